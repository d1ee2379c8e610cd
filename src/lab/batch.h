#pragma once
// A batch run: every wine of a laboratory CSV file given the same plan and
// forecast, on a pool of threads. Input and output are streamed in blocks of
// rows, so memory stays flat however long the file is, and the output is the
// same byte for byte whatever the number of threads.

#include "findings/findings.h"
#include "lab/plan.h"

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace orva::lab {

enum class OutputFormat { Csv, Json };

struct BatchOptions {
    Plan plan;
    OutputFormat format = OutputFormat::Csv;
    unsigned threads = 1;
    bool estimateMissing = false;
    std::filesystem::path saveDir; // empty: no wine files
    // The findings of each forecast wine, against this profile: a last
    // column of the CSV output, a "findings" array of each JSON wine.
    bool findings = false;
    findings::LegalProfile profile = findings::NoProfile();
};

struct BatchSummary {
    bool unreadable = false;    // the file could not be read; nothing else was done
    std::size_t wines = 0;      // rows done
    std::size_t refused = 0;    // rows refused
    std::size_t saved = 0;      // wine files written
    std::size_t saveErrors = 0; // wine files that could not be written
};

// Runs the batch over `in`, which must be seekable (a file). Results go to
// `out`, messages (one per refused row, the unknown columns once) to `err`.
BatchSummary RunBatch(std::istream& in, std::ostream& out, std::ostream& err,
                      const BatchOptions& options);

// The heading of the CSV output, and of the CSV output with findings.
extern const char* const kBatchCsvHeading;
extern const char* const kBatchCsvHeadingWithFindings;

} // namespace orva::lab
