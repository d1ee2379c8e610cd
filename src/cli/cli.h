#pragma once
// orva-cli: the wine files, the forecast and the environment file on the
// command line. Every command takes the arguments after the program name
// (starting with the command's own name), writes UTF-8 to `out` and its
// messages to `err`, and returns the exit code: 0 done, 1 a file could not be
// read or written, 2 a bad command line.

#include "wine/wine_class.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace orva::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFileError = 1;
inline constexpr int kExitUsage = 2;

// Runs a whole command line; `environmentFile` is the built-in path of the
// environment file.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const std::filesystem::path& environmentFile);

// The commands.
int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const std::filesystem::path& environmentFile);
int RunForecastCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       const std::filesystem::path& environmentFile);
int RunEnvironmentCommand(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err, const std::filesystem::path& environmentFile);
int RunExampleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunSweepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunCalibrateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// One line per usage, for the help texts.
extern const char* const kReportUsage;
extern const char* const kForecastUsage;
extern const char* const kEnvironmentUsage;
extern const char* const kExampleUsage;
extern const char* const kSweepUsage;
extern const char* const kCalibrateUsage;

// The message for a file that cannot be read.
std::string ReadErrorMessage(int error);

// One CSV field: the text as it is, in double quotes (inner quotes doubled)
// only when it holds a comma, a double quote or a line break.
std::string CsvField(std::string_view text);

// The CSV of a wine: a heading and one line per treatment number 0 to 10,
// each ending in a line feed; the cells as they are, in UTF-8.
std::string ForecastCsv(const wine::TWineClass& wine);

// The example wines laid down by `orva-cli example`.
std::vector<std::string> ExampleNames();

} // namespace orva::cli
