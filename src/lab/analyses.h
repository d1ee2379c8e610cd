#pragma once
// The wines of a laboratory CSV file: the header's columns and each row made
// into a wine exactly as the Initial Data dialog would make it from the same
// values, with the buffer capacity, tartaric acid and potassium estimated
// where asked for.

#include "lab/csv_reader.h"
#include "wine/wine_class.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace orva::lab {

// The columns a lab file may hold, in the order of the output.
enum class Column { Name, pH, TA, Malic, Tartaric, K, BC, Alcohol, IonicStrength, Volume };
inline constexpr std::size_t kColumnCount = 10;

// The column's name in a header ("ionic_strength"); matched ignoring case.
const char* ColumnName(Column column);

// Where each known column stands in the file, and what else the header holds.
struct ColumnMap {
    std::array<std::optional<std::size_t>, kColumnCount> index;
    std::vector<std::string> unknown; // header names no column takes, in order
    std::string missingRequired;      // not empty: a column no row can do without
    std::size_t width = 0;            // the number of fields of the header
};

// Reads the header. Name, pH, TA, malic, alcohol and ionic strength are
// required; tartaric, K and BC may be left out when they are to be estimated.
ColumnMap MapColumns(const CsvRecord& header, bool estimateMissing);

// One wine of the file, ready for its treatments.
struct LabWine {
    std::size_t line = 0;
    wine::TWineClass wine; // as the Initial Data dialog makes it
    bool estimatedTartaric = false, estimatedK = false, estimatedBC = false;
    std::string volume; // as given, may be empty
};

// Why a row cannot become a wine.
enum class RefusalKind {
    None,
    RowEndsEarly,  // the row ends before `column`
    TooManyFields, // the row has more fields than the header
    NoValue,       // `column` is empty and is not to be estimated
    NoEstimate,    // `column` cannot be estimated: `sentence` is the estimate's message
    OutOfRange     // `sentence` is the Initial Data dialog's own message about `column`
};

// A row that cannot become a wine: one message naming line, column and value,
// and the same in parts for a program that words it itself.
struct RowRefusal {
    std::size_t line = 0;
    std::string message;
    RefusalKind kind = RefusalKind::None;
    std::string column;   // the column's name in a header; empty for the whole row
    std::string value;    // the value as the file holds it
    std::string sentence; // the check's own message, in English
    std::size_t fields = 0, headerFields = 0; // TooManyFields
};

struct RowResult {
    std::optional<LabWine> wine;
    RowRefusal refusal;
};

// Makes a wine from one record. In a semicolon file a decimal comma is read as
// a point. Empty tartaric, K or BC cells are estimated when `estimateMissing`,
// and refused otherwise.
RowResult ReadWine(const CsvRecord& record, const ColumnMap& columns, char separator,
                   bool estimateMissing);

} // namespace orva::lab
