/*
 * Builds the messages and exit codes that the commands share, reads the display flags of the
 * environment file, loads a wine file into a wine object, and writes Windows-1252 report lines as
 * UTF-8.
 */
#include "command_support.h"

#include "cli.h"
#include "text/codepage.h"
#include "wine/environment_file.h"
#include "wine/wine_file.h"

#include <ostream>

namespace orva::cli {

std::string ReadErrorMessage(int error) {
    return "I/O Error type " + std::to_string(error) + " occurred while reading file.";
}

int UsageError(std::ostream& err, std::string_view problem, std::string_view usage) {
    err << "orva-cli: " << problem << "\nusage: " << usage << '\n';
    return kExitUsage;
}

int ShowHelp(std::ostream& out, std::string_view usage, std::string_view text) {
    out << "usage: " << usage << "\n\n" << text;
    return kExitOk;
}

std::uint16_t EnvironmentDisplayFlags(const std::filesystem::path& environmentFile) {
    wine::TEnvironmentRec env;
    // Any read error of the environment file gives 0, the same value as a file with no display
    // option set.
    if (wine::ReadDataFileForViewing(environmentFile, env) != 0)
        return 0;
    return env.DisplayFlags();
}

bool ReadWine(const std::filesystem::path& name, wine::TWineClass& wine, std::ostream& err) {
    const wine::WineReadResult read = wine::OrvaFileOpen(name);
    // FillData runs only after a read that returns error 0, so `wine` is left untouched when the
    // file cannot be read.
    if (read.error != 0) {
        err << ReadErrorMessage(read.error) << '\n';
        return false;
    }
    wine::FillData(wine, read.rec);
    return true;
}

void PrintLines(std::ostream& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        out << wine::Cp1252ToUtf8(line) << '\n';
}

} // namespace orva::cli
