// The laboratory's CSV files: the reader on any bytes, then each record made
// into a wine with the Initial Data checks (and the estimates), the first few
// forecast under a short plan.
//
// Properties checked:
// - the reader ends on any input and never hands out more fields or bytes per
//   record than its bounds allow;
// - line numbers never go backwards;
// - a row becomes a wine or one refusal message naming its line, never both;
// - a wine made from a row holds cells of at most four characters that pass
//   the Initial Data check again unchanged.

#include "fuzz_check.h"

#include "lab/analyses.h"
#include "lab/csv_reader.h"
#include "lab/plan.h"
#include "rules/initial_data_check.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

using namespace orva::lab;

const Plan& shortPlan() {
    static const Plan plan = [] {
        std::string error;
        return Plan{*ParseTreatment("tartaric pH 3.40", error)};
    }();
    return plan;
}

void checkWine(const LabWine& lab) {
    const auto& w = lab.wine;
    orva::app::InitialDataFields again{w.WineName.str(),  w.EtOH.str(),  w.Tartaric[0].str(),
                                       w.IonStr[0].str(), w.pH[0].str(), w.TA[0].str(),
                                       w.MA[0].str(),     w.K[0].str(),  w.BC[0].str()};
    const orva::app::InitialDataFields before = again;
    // A cell cut to four characters may read differently ("150." is 150), but
    // it is still a number within the dialog's bounds.
    FUZZ_CHECK(orva::app::InitialDataRangeCheck(again).empty(),
               "a wine of the file fails the Initial Data check");
    FUZZ_CHECK(before.WineName == again.WineName, "the name changed on a second check");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool estimate = size > 0 && (data[0] & 1) != 0;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    CsvReader reader(in);
    CsvRecord header;
    if (!reader.readHeader(header))
        return 0;
    FUZZ_CHECK(header.fields.size() <= kMaxFields, "a header beyond the field bound");
    const ColumnMap columns = MapColumns(header, estimate);
    std::size_t lastLine = header.line;
    int forecast = 0;
    for (std::size_t records = 0; records < 100000; ++records) {
        CsvRecord record;
        const CsvStatus status = reader.next(record);
        if (status == CsvStatus::End)
            break;
        FUZZ_CHECK(record.line > lastLine, "line numbers went backwards");
        lastLine = record.line;
        if (status != CsvStatus::Record)
            continue;
        std::size_t bytes = 0;
        for (const std::string& f : record.fields)
            bytes += f.size();
        FUZZ_CHECK(record.fields.size() <= kMaxFields && bytes <= kMaxRecordBytes,
                   "a record beyond the bounds");
        if (!columns.missingRequired.empty() || record.empty())
            continue;
        RowResult row = ReadWine(record, columns, reader.separator(), estimate);
        FUZZ_CHECK(row.wine.has_value() == row.refusal.message.empty(),
                   "a row is both a wine and a refusal, or neither");
        if (!row.wine) {
            FUZZ_CHECK(row.refusal.message.rfind("line " + std::to_string(record.line), 0) == 0,
                       "a refusal that does not name its line");
            continue;
        }
        checkWine(*row.wine);
        if (forecast++ < 2)
            (void)ApplyPlan(row.wine->wine, shortPlan());
    }
    return 0;
}
