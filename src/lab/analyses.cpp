/*
 * Turns a lab CSV header into a ColumnMap and each record into a wine. MapColumns matches header
 * names while ignoring case and surrounding blanks, gives each column to the first field that
 * matches it, and reports the first required column still absent. ReadWine takes the mapped fields
 * and reads decimal commas in semicolon files. It refuses rows of the wrong length, fills in
 * tartaric and potassium and then buffer capacity from the estimate calculators, runs the Initial
 * Data range check, and builds the wine through MakeWine, BuildWineRec and FillData. Every refusal
 * fills both a one-line message and its parts: kind, column, value and sentence.
 */
#include "lab/analyses.h"

#include "calculators/bc_ta_estimate.h"
#include "calculators/tartaric_k_estimate.h"
#include "chemistry/number_text.h"
#include "rules/initial_data_check.h"
#include "text/codepage.h"
#include "wine/wine_file.h"

#include <algorithm>
#include <cctype>

namespace orva::lab {

namespace {

// Indexed by Column's value through at(), so the order has to follow the enum.
constexpr const char* kColumnNames[kColumnCount] = {
    "name", "pH", "TA", "malic", "tartaric", "K", "BC", "alcohol", "ionic_strength", "volume"};

// Equal length and byte-by-byte equality ignoring ASCII case; the cast to unsigned char keeps
// bytes above 127 valid arguments for std::tolower.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Only spaces and tabs are cut, from both ends; "  pH\t" gives "pH" and an all-blank text gives an
// empty one.
std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return std::string(s.substr(first, last - first + 1));
}

std::size_t at(Column c) {
    return static_cast<std::size_t>(c);
}

// A value as a text for the display: control characters shown as '?', cut to
// 40 characters.
std::string shown(std::string_view value) {
    std::string s;
    for (char c : value.substr(0, 40))
        s += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    if (value.size() > 40)
        s += "...";
    return s;
}

std::string where(std::size_t line, Column column) {
    return "line " + std::to_string(line) + ", column " + ColumnName(column);
}

// The column of the Initial Data check's messages.
Column columnOfMessage(std::string_view message) {
    struct Start {
        std::string_view text;
        Column column;
    };
    constexpr Start starts[] = {
        {"Wine Name", Column::Name},
        {"Alcohol", Column::Alcohol},
        {"Tartaric", Column::Tartaric},
        {"Ionic Strength", Column::IonicStrength},
        {"pH", Column::pH},
        {"TA", Column::TA},
        {"Malic", Column::Malic},
        {"K+", Column::K},
        {"Buf Cpy", Column::BC},
    };
    // The first listed prefix that the message starts with picks the column; a message that
    // matches no prefix falls back to the name column.
    for (const Start& s : starts)
        if (message.starts_with(s.text))
            return s.column;
    return Column::Name;
}

} // namespace

const char* ColumnName(Column column) {
    return kColumnNames[at(column)];
}

ColumnMap MapColumns(const CsvRecord& header, bool estimateMissing) {
    ColumnMap map;
    map.width = header.fields.size();
    // Each header field takes the first column whose name it matches and that no earlier field has
    // taken; in a header "pH,PH" the second field goes to unknown.
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string name = trimmed(header.fields[i]);
        bool known = false;
        for (std::size_t c = 0; c < kColumnCount; ++c) {
            if (sameName(name, kColumnNames[c]) && !map.index[c]) {
                map.index[c] = i;
                known = true;
                break;
            }
        }
        if (!known)
            map.unknown.push_back(name);
    }
    // Only the first missing column in this order is reported; volume is never required, and
    // tartaric, K and BC are required only without estimateMissing.
    for (Column c : {Column::Name, Column::pH, Column::TA, Column::Malic, Column::Alcohol,
                     Column::IonicStrength, Column::Tartaric, Column::K, Column::BC}) {
        const bool estimable = c == Column::Tartaric || c == Column::K || c == Column::BC;
        if (!map.index[at(c)] && !(estimable && estimateMissing)) {
            map.missingRequired = ColumnName(c);
            break;
        }
    }
    return map;
}

RowResult ReadWine(const CsvRecord& record, const ColumnMap& columns, char separator,
                   bool estimateMissing) {
    RowResult result;
    result.refusal.line = record.line;
    // Each refusal sets its message and returns a copy of result as it stands, with the line
    // already set.
    const auto refuse = [&](std::string message) {
        result.refusal.message = std::move(message);
        return result;
    };

    std::array<std::string, kColumnCount> text;
    // An unmapped column keeps an empty text, so a left-out tartaric, K or BC column reaches the
    // estimates below as an empty cell.
    for (std::size_t c = 0; c < kColumnCount; ++c) {
        if (!columns.index[c])
            continue;
        const std::size_t i = *columns.index[c];
        // A short row is refused at the first mapped column, in Column order, that its fields do
        // not reach.
        if (i >= record.fields.size()) {
            result.refusal.kind = RefusalKind::RowEndsEarly;
            result.refusal.column = ColumnName(static_cast<Column>(c));
            return refuse(where(record.line, static_cast<Column>(c)) +
                          ": the row ends before this column");
        }
        text[c] = record.fields[i];
        // In a semicolon file "3,45" becomes "3.45" in every column but the name, volume included.
        if (separator == ';' && c != at(Column::Name))
            std::replace(text[c].begin(), text[c].end(), ',', '.');
    }
    // Fewer fields than the header are accepted as long as every mapped column is reached; more
    // fields are refused.
    if (record.fields.size() > columns.width) {
        result.refusal.kind = RefusalKind::TooManyFields;
        result.refusal.fields = record.fields.size();
        result.refusal.headerFields = columns.width;
        return refuse("line " + std::to_string(record.line) + ": the row has " +
                      std::to_string(record.fields.size()) + " fields, the header " +
                      std::to_string(columns.width));
    }

    LabWine lab;
    lab.line = record.line;
    lab.volume = text[at(Column::Volume)];

    // Estimates for what the laboratory did not measure.
    const auto missing = [&](Column c) { return trimmed(text[at(c)]).empty(); };
    for (Column c : {Column::Tartaric, Column::K, Column::BC})
        if (missing(c) && !estimateMissing) {
            result.refusal.kind = RefusalKind::NoValue;
            result.refusal.column = ColumnName(c);
            return refuse(where(record.line, c) + ": no value (--estimate-missing estimates it)");
        }
    // One estimate gives both values; it runs when either is missing, and a measured value is kept
    // as given.
    if (missing(Column::Tartaric) || missing(Column::K)) {
        calculators::TartaricKData data{text[at(Column::pH)], text[at(Column::TA)],
                                        text[at(Column::Malic)], text[at(Column::Alcohol)],
                                        text[at(Column::IonicStrength)]};
        const calculators::CalculationResult r = calculators::TartaricKCalc(data);
        if (!r.Error.empty()) {
            result.refusal.kind = RefusalKind::NoEstimate;
            // The refusal names tartaric when it is missing, and K only when tartaric was given.
            result.refusal.column =
                ColumnName(missing(Column::Tartaric) ? Column::Tartaric : Column::K);
            result.refusal.sentence = r.Error;
            return refuse("line " + std::to_string(record.line) +
                          ": tartaric acid and potassium cannot be estimated: " + r.Error);
        }
        const calculators::TartaricKValues v = calculators::EstimateTartaricK(data);
        if (missing(Column::Tartaric)) {
            // The estimate is written back as trimmed text, so it goes through the same range
            // check as a measured value.
            text[at(Column::Tartaric)] = trimmed(chemistry::FixedPoint(v.T, 4, 2));
            lab.estimatedTartaric = true;
        }
        if (missing(Column::K)) {
            text[at(Column::K)] = trimmed(chemistry::FixedPoint(v.K, 4, 2));
            lab.estimatedK = true;
        }
    }
    // This runs after tartaric is filled in, so the buffer-capacity estimate uses an estimated
    // tartaric value when there is one.
    if (missing(Column::BC)) {
        calculators::BCTAData data{text[at(Column::pH)],       text[at(Column::TA)],
                                   text[at(Column::Tartaric)], text[at(Column::Malic)],
                                   text[at(Column::Alcohol)],  text[at(Column::IonicStrength)]};
        const calculators::CalculationResult r = calculators::BCTACalc(data);
        if (!r.Error.empty()) {
            result.refusal.kind = RefusalKind::NoEstimate;
            result.refusal.column = ColumnName(Column::BC);
            result.refusal.sentence = r.Error;
            return refuse("line " + std::to_string(record.line) +
                          ": the buffer capacity cannot be estimated: " + r.Error);
        }
        text[at(Column::BC)] =
            trimmed(chemistry::FixedPoint(calculators::EstimateBCTA(data).BC, 4, 1));
        lab.estimatedBC = true;
    }

    // The Initial Data dialog's check, on the texts as the dialog would hold
    // them (the name in the program's single-byte code page).
    app::InitialDataFields f{wine::Utf8ToCp1252(text[at(Column::Name)]),
                             text[at(Column::Alcohol)],
                             text[at(Column::Tartaric)],
                             text[at(Column::IonicStrength)],
                             text[at(Column::pH)],
                             text[at(Column::TA)],
                             text[at(Column::Malic)],
                             text[at(Column::K)],
                             text[at(Column::BC)]};
    if (const std::string message = app::InitialDataRangeCheck(f); !message.empty()) {
        const Column c = columnOfMessage(message);
        const auto index = columns.index[at(c)];
        // The value reported is the file's own field, before any decimal-comma change; for an
        // unmapped column it is the working text, either an estimate or empty.
        const std::string value = index ? record.fields[*index] : text[at(c)];
        result.refusal.kind = RefusalKind::OutOfRange;
        result.refusal.column = ColumnName(c);
        result.refusal.value = value;
        result.refusal.sentence = message;
        return refuse(where(record.line, c) + ", value \"" + shown(value) + "\": " + message);
    }
    // Built from the same fields the range check passed, with the name in the single-byte code
    // page.
    const wine::TWineClass made = wine::MakeWine(
        {f.WineName, f.Alcohol, f.Tartaric, f.IonicStrength, f.pH, f.TA, f.Malic, f.K, f.BufCpy});
    wine::FillData(lab.wine, wine::BuildWineRec(made));
    result.wine = std::move(lab);
    return result;
}

} // namespace orva::lab
