#pragma once
// A forecast wine as output rows: CSV lines or a JSON object, every cell as
// it is stored, in UTF-8.

#include "findings/findings.h"
#include "lab/analyses.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orva::lab {

// One CSV field: in double quotes (inner quotes doubled) only when it holds a
// comma, a double quote or a line break.
std::string CsvQuoted(std::string_view text);

// One line per treatment number from 0 to the last treatment. With
// `findings`, each line ends in one more field: the findings of its treatment
// number (those about no treatment on the line of number 0).
std::string WineCsvRows(const LabWine& wine,
                        const std::vector<findings::Finding>* findings = nullptr);

// The findings of one treatment number as one CSV cell's text:
// "warning: sentence; note: sentence", or empty.
std::string FindingsText(const std::vector<findings::Finding>& findings, int treatment);

// The wine as one JSON object (see docs/json-output.md); with `findings`, a
// "findings" array at its end.
std::string WineJson(const LabWine& wine, const std::vector<findings::Finding>* findings = nullptr);

// A wine of a file as one JSON object: name, alcohol and the rows of
// treatment numbers 0 to `last` (see docs/json-output.md).
std::string WineFileJson(const wine::TWineClass& wine, int last);

// Named texts as one JSON object of cells: {"name": {"text": ..., "value": ...}}.
std::string FieldsJson(const std::vector<std::pair<std::string, std::string>>& fields);

// Named cells and named lists of cells as one JSON object, in the order
// given: a single cell is {"text": ..., "value": ...}, a list an array of them.
struct JsonCells {
    std::string name;
    std::vector<std::string> cells;
    bool list = false;
};
std::string CellsJson(const std::vector<JsonCells>& entries);

} // namespace orva::lab
