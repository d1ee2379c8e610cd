#pragma once
// A forecast wine as output rows: CSV lines or a JSON object, every cell as
// it is stored, in UTF-8.

#include "lab/analyses.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orva::lab {

// One CSV field: in double quotes (inner quotes doubled) only when it holds a
// comma, a double quote or a line break.
std::string CsvQuoted(std::string_view text);

// One line per treatment number from 0 to the last treatment.
std::string WineCsvRows(const LabWine& wine);

// The wine as one JSON object (see docs/json-output.md).
std::string WineJson(const LabWine& wine);

// A wine of a file as one JSON object: name, alcohol and the rows of
// treatment numbers 0 to `last` (see docs/json-output.md).
std::string WineFileJson(const wine::TWineClass& wine, int last);

// Named texts as one JSON object of cells: {"name": {"text": ..., "value": ...}}.
std::string FieldsJson(const std::vector<std::pair<std::string, std::string>>& fields);

} // namespace orva::lab
