#pragma once
// A whole laboratory CSV file read at once into its wines and its refused
// rows, for a program that shows them to a person before anything is done
// with them (the desktop program's import). A batch run streams instead.

#include "lab/analyses.h"

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace orva::lab {

// A row the reader itself could not take apart.
enum class FileRefusal { None, TooLong, BadQuote };

struct RefusedRow {
    RowRefusal refusal;                     // line, and the row's reason when `reader` is None
    FileRefusal reader = FileRefusal::None; // the reader's reason, when not None
};

struct AnalysesFile {
    // Not empty: the file cannot be read as a lab file at all (no header, a
    // column no row can do without); nothing else is filled in then.
    std::string headerProblem;
    std::string missingColumn; // the column the header lacks, when that is the problem
    std::vector<std::string> unknownColumns;
    std::vector<LabWine> wines;
    std::vector<RefusedRow> refused;
    bool truncated = false; // more than `maxRows` rows: the rest was not read
};

// Reads every row of the file (up to `maxRows` of them). Empty lines are
// skipped without a word, as in a batch run.
AnalysesFile ReadAnalysesFile(std::istream& in, bool estimateMissing, std::size_t maxRows = 10000);

} // namespace orva::lab
