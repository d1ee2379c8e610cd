/*
 * Reads a whole lab CSV file in one pass. A missing header or a missing required column stops at
 * once with the problem recorded. Every other non-blank record goes through ReadWine into wines or
 * refused, while reader failures keep only their line and the reader's reason.
 */
#include "lab/analyses_file.h"

namespace orva::lab {

AnalysesFile ReadAnalysesFile(std::istream& in, bool estimateMissing, std::size_t maxRows) {
    AnalysesFile file;
    CsvReader reader(in);
    CsvRecord header;
    if (!reader.readHeader(header)) {
        file.headerProblem = "the file holds no header line";
        return file;
    }
    const ColumnMap columns = MapColumns(header, estimateMissing);
    if (!columns.missingRequired.empty()) {
        file.missingColumn = columns.missingRequired;
        file.headerProblem = "line " + std::to_string(header.line) +
                             ": the header names no column " + columns.missingRequired;
        return file;
    }
    file.unknownColumns = columns.unknown;

    std::size_t rows = 0;
    for (CsvRecord record;;) {
        const CsvStatus status = reader.next(record);
        if (status == CsvStatus::End)
            break;
        if (status == CsvStatus::Record && record.empty())
            continue;
        // The count is checked before a row is handled, so with maxRows 2 the third non-blank row
        // sets truncated and is itself not read; reader failures count as rows, while blank lines
        // do not.
        if (rows++ == maxRows) {
            file.truncated = true;
            break;
        }
        if (status != CsvStatus::Record) {
            RefusedRow row;
            row.refusal.line = record.line;
            row.reader =
                status == CsvStatus::TooLong ? FileRefusal::TooLong : FileRefusal::BadQuote;
            file.refused.push_back(std::move(row));
            continue;
        }
        RowResult result = ReadWine(record, columns, reader.separator(), estimateMissing);
        if (result.wine)
            file.wines.push_back(std::move(*result.wine));
        else
            file.refused.push_back({std::move(result.refusal), FileRefusal::None});
    }
    return file;
}

} // namespace orva::lab
