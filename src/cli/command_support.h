#pragma once
// What the commands of orva-cli share: messages, the display options and
// reading a wine.

#include "wine/wine_class.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva::cli {

// Writes "orva-cli: <problem>" and the usage line to `err`; returns 2.
int UsageError(std::ostream& err, std::string_view problem, std::string_view usage);

// Writes the help of a command to `out`; returns 0.
int ShowHelp(std::ostream& out, std::string_view usage, std::string_view text);

// DisplayFlags of the environment file, or 0 when it cannot be read.
std::uint16_t EnvironmentDisplayFlags(const std::filesystem::path& environmentFile);

// Reads a wine file into `wine` as a wine window does after Open. On failure
// writes the read error message to `err` and returns false.
bool ReadWine(const std::filesystem::path& name, wine::TWineClass& wine, std::ostream& err);

// Writes report lines (Windows-1252) as UTF-8, one per line.
void PrintLines(std::ostream& out, const std::vector<std::string>& lines);

} // namespace orva::cli
