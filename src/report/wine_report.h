#pragma once
// The wine report: 17 fixed-width lines (Windows-1252 bytes) showing the
// header, the column heading, the rule and treatment numbers 0 to 6.

#include "wine/wine_class.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orva::report {

inline constexpr int kReportLines = 17;

// The header line for a DisplayFlags value (bit 0 alcohol, bit 1 tartaric,
// bit 2 ionic strength; a value above 7 shows none of them).
std::string HeaderLine(const wine::TWineClass& wine, std::uint16_t displayFlags);

// The rule line under the column heading (em dashes, byte 0x97).
std::string RuleLine();

// The row of treatment number n.
std::string TreatmentRow(const wine::TWineClass& wine, int n);

// All 17 lines of the report.
std::vector<std::string> FillLinesPro(const wine::TWineClass& wine, std::uint16_t displayFlags);

} // namespace orva::report
