// A wine file of any length, from reading to saving: the record is read
// (current or legacy layout), copied into a wine, recalculated, reported,
// built back into a record and read again.
//
// Properties checked:
// - nothing crashes, hangs or leaks, whatever the bytes;
// - the recalculation writes only the rows of the treatments it walks, and no
//   cell it writes holds an infinity or not-a-number ("INF", "NAN", in any
//   letter case); no cell is longer than its capacity;
// - recalculating again changes nothing, byte for byte;
// - the report has its 17 lines and redraws identically;
// - the record built from the wine reads back into the same cells, and
//   building it again gives the same bytes.
//
// A byte after the first 993 (when the file has one) picks the report's
// DisplayFlags, so every header line is reached.
//
// The bytes after the record are also read as the block of wine details:
// - a block that reads passes the checks of the details unchanged, and the
//   file written with it reads back the same details; anything else leaves
//   the details empty with a warning, and a file of 993 bytes or less has none;
// - the cellar plan of the wine with those details is built without fault.

#include "fuzz_check.h"

#include "forecast/calculate.h"
#include "plan/cellar_plan.h"
#include "plan/details_block.h"
#include "report/wine_report.h"
#include "wine/wine_file.h"

#include <cctype>
#include <cstdint>
#include <span>
#include <string_view>

namespace {

using namespace orva;
using wine::TWineClass;

template <std::size_t N> void checkCapacity(const wine::Cell<N>& c) {
    FUZZ_CHECK(c.size() <= N, "a cell longer than its capacity");
}

bool holdsNonNumberWord(std::string_view text) {
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        const char a = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
        const char b = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 2])));
        if ((a == 'i' && b == 'n' && c == 'f') || (a == 'n' && b == 'a' && c == 'n'))
            return true;
    }
    return false;
}

// A file may itself carry the letters "nan" or "inf" in a cell, which the
// solvers then copy as text. They read as no number, as any other letters
// would; the letter n is replaced so that whatever such a word appears after
// the recalculation can only come from its arithmetic.
template <std::size_t N> void scrub(wine::Cell<N>& c) {
    if (!holdsNonNumberWord(c.view()))
        return;
    std::string text(c.view());
    for (char& ch : text)
        if (ch == 'n' || ch == 'N')
            ch = '_';
    c = text;
}

template <class F> void forEachAnalysisCell(TWineClass& w, int n, F&& f) {
    f(w.pH[n]);
    f(w.TA[n]);
    f(w.MA[n]);
    f(w.K[n]);
    f(w.BC[n]);
    f(w.Tartaric[n]);
    f(w.IonStr[n]);
    f(w.TargetValues[n]);
    f(w.AddQuant[n]);
}

bool sameRow(const TWineClass& a, const TWineClass& b, int n) {
    return a.TreatmentType[n] == b.TreatmentType[n] && a.TreatmentName[n] == b.TreatmentName[n] &&
           a.pH[n] == b.pH[n] && a.TA[n] == b.TA[n] && a.MA[n] == b.MA[n] && a.K[n] == b.K[n] &&
           a.BC[n] == b.BC[n] && a.Tartaric[n] == b.Tartaric[n] && a.IonStr[n] == b.IonStr[n] &&
           a.TargetNames[n] == b.TargetNames[n] && a.TargetValues[n] == b.TargetValues[n] &&
           a.AddQuant[n] == b.AddQuant[n];
}

bool sameWine(const TWineClass& a, const TWineClass& b) {
    if (!(a.WineName == b.WineName) || !(a.EtOH == b.EtOH))
        return false;
    for (int n = 0; n < wine::kTreatmentNumbers; ++n)
        if (!sameRow(a, b, n))
            return false;
    return true;
}

// The treatment numbers the recalculation walks: 1 up to the first free one.
int lastWalked(const TWineClass& w) {
    int n = 1;
    while (n < wine::kTreatmentNumbers && w.TreatmentType[n] != wine::kFree)
        ++n;
    return n - 1;
}

void checkDetails(std::span<const std::uint8_t> file, const TWineClass& w) {
    const plan::DetailsReadResult details = plan::DetailsFromFileBytes(file);
    if (file.size() <= wine::kWineRecSize)
        FUZZ_CHECK(details.status == plan::DetailsStatus::None && details.warning.empty(),
                   "a file without a tail has details");
    if (details.status == plan::DetailsStatus::Read) {
        plan::WineDetails checked;
        FUZZ_CHECK(!plan::CheckWineDetails(details.details, checked) && checked == details.details,
                   "stored details fail their checks");
        const auto bytes = plan::WineFileBytes(w, details.details);
        const plan::DetailsReadResult again = plan::DetailsFromFileBytes(bytes);
        FUZZ_CHECK(again.status == plan::DetailsStatus::Read && again.details == details.details &&
                       again.warning.empty(),
                   "the details do not read back");
        FUZZ_CHECK(plan::WineFileBytes(w, again.details) == bytes,
                   "the block is not written the same");
    } else {
        FUZZ_CHECK(details.details.empty(), "ignored details were kept");
        FUZZ_CHECK(details.status == plan::DetailsStatus::None || !details.warning.empty(),
                   "ignored details without a warning");
    }
    for (const auto rate : {plan::RateUnit::GramsPerLitre, plan::RateUnit::PoundsPer1000Gallons}) {
        const plan::CellarPlan cellar =
            plan::BuildCellarPlan(w, details.details, {rate, plan::MassUnit::Automatic});
        FUZZ_CHECK(cellar.lines.size() >= 3, "the cellar plan is too short");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const wine::TWineRec rec = wine::WineRecFromBytes({data, size});
    TWineClass w;
    wine::FillData(w, rec);
    for (int n = 0; n < wine::kTreatmentNumbers; ++n)
        forEachAnalysisCell(w, n, [](auto& c) { scrub(c); });
    scrub(w.EtOH);

    const TWineClass before = w;
    forecast::Calculate(w);

    const int last = lastWalked(w);
    FUZZ_CHECK(sameRow(w, before, 0), "the initial data changed");
    for (int n = last + 1; n < wine::kTreatmentNumbers; ++n)
        FUZZ_CHECK(sameRow(w, before, n), "a row after the last treatment changed");
    FUZZ_CHECK(w.WineName == before.WineName && w.EtOH == before.EtOH && w.wwEtOH == before.wwEtOH,
               "the wine-wide values changed");
    for (int n = 1; n <= last; ++n) {
        FUZZ_CHECK(w.TreatmentType[n] == before.TreatmentType[n] &&
                       w.TreatmentName[n] == before.TreatmentName[n] &&
                       w.TargetNames[n] == before.TargetNames[n] &&
                       w.TargetValues[n] == before.TargetValues[n] &&
                       w.IonStr[n] == before.IonStr[n],
                   "a solver changed the inputs of its treatment");
        forEachAnalysisCell(w, n, [](auto& c) {
            checkCapacity(c);
            FUZZ_CHECK(!holdsNonNumberWord(c.view()), "a cell holds an infinity or not-a-number");
        });
    }

    TWineClass again = w;
    forecast::Calculate(again);
    FUZZ_CHECK(sameWine(again, w), "recalculating again changed a cell");

    const std::uint16_t flags =
        size > wine::kWineRecSize ? static_cast<std::uint16_t>(data[wine::kWineRecSize] % 10) : 7;
    const auto lines = report::FillLinesPro(w, flags);
    FUZZ_CHECK(lines.size() == static_cast<std::size_t>(report::kReportLines),
               "the report is not 17 lines");
    FUZZ_CHECK(report::FillLinesPro(w, flags) == lines, "redrawing changed the report");

    const wine::TWineRec saved = wine::BuildWineRec(w);
    TWineClass read;
    wine::FillData(read, saved);
    FUZZ_CHECK(sameWine(read, w), "the saved record reads back into other cells");
    FUZZ_CHECK(read.wwEtOH == w.wwEtOH, "the alcohol reads back differently");
    FUZZ_CHECK(wine::BuildWineRec(read).bytes == saved.bytes, "the record is not built the same");

    checkDetails({data, size}, w);
    return 0;
}
