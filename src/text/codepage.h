#pragma once
// Conversion between the single-byte Windows-1252 texts of wines and files
// and the UTF-8 of the screen and the command line.

#include <string>
#include <string_view>

namespace orva::wine {

std::string Cp1252ToUtf8(std::string_view text);

// Characters that Windows-1252 cannot hold become '?'.
std::string Utf8ToCp1252(std::string_view text);

} // namespace orva::wine
