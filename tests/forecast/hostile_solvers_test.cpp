// Wine files carry no checksum: any 993 bytes are a wine, and any cell may
// hold a buffer capacity of 0 or below, 9e99, text where a number belongs, a
// pH of 0 or 14. Whatever the cells hold, every solver ends after few steps,
// writes no infinity or not-a-number into a cell, changes no other row and
// gives the same cells when run again. (damaged_rows_test covers the same
// ground from the other side: a table of damaged rows, each run through every
// target; see its head comment.)

#include "solver_case.h"

#include "chemistry/solver_steps.h"

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using namespace orva;
using forecast::LastSolverTrace;

// No damaged cell may make a treatment take more steps than the longest pH
// search a wine within the dialogs' ranges can need (a malolactic
// fermentation of 20 g/L of malic acid on the lowest buffer: about 150 000),
// nor drive a loop to its safety bound: a damage that leaves the arithmetic
// nothing to work with is recognised at once, not walked to the bound.
constexpr long kQuickSteps = 200000;

struct Treatment {
    const char* name;
    std::uint8_t code;
    const char* targetName;
    const char* targetValue;
};

void PrintTo(const Treatment& t, std::ostream* os) {
    *os << t.name;
}

const Treatment kTreatments[] = {
    {"TartaricToPH", wine::kTartaricAddition, "pH", "3.30"},
    {"TartaricToTA", wine::kTartaricAddition, "TA", "7.00"},
    {"MalicToPH", wine::kMalicAddition, "pH", "3.30"},
    {"MalicToTA", wine::kMalicAddition, "TA", "7.00"},
    {"LMalicToPH", wine::kLMalicAddition, "pH", "3.30"},
    {"LMalicToTA", wine::kLMalicAddition, "TA", "7.00"},
    {"Malolactic", wine::kMalolactic, "MA", "0.10"},
    {"BitartrateToK", wine::kBitartratePrecipitation, "K+", "1.00"},
    {"BitartrateToTA", wine::kBitartratePrecipitation, "TA", "5.50"},
    {"DoubleSaltToPH", wine::kCaCO3DoubleSalt, "pH", "3.60"},
    {"DoubleSaltToTA", wine::kCaCO3DoubleSalt, "TA", "5.50"},
    {"SingleSaltToPH", wine::kCaCO3SingleSalt, "pH", "3.60"},
    {"SingleSaltToTA", wine::kCaCO3SingleSalt, "TA", "5.50"},
    {"K2CO3ToPH", wine::kPotassiumCarbonate, "pH", "3.70"},
    {"K2CO3ToTA", wine::kPotassiumCarbonate, "TA", "5.00"},
    {"HydratedK2CO3ToPH", wine::kHydratedPotassiumCarbonate, "pH", "3.70"},
    {"HydratedK2CO3ToTA", wine::kHydratedPotassiumCarbonate, "TA", "5.00"},
};

// Where a damaged text is put: a cell of the row before the treatment, the
// wine's alcohol or ionic strength, or the treatment's target value.
enum class Place { PH, TA, MA, K, BC, Tartaric, IonStr, Alcohol, Target };
const Place kPlaces[] = {Place::PH,       Place::TA,     Place::MA,      Place::K,     Place::BC,
                         Place::Tartaric, Place::IonStr, Place::Alcohol, Place::Target};

const char* placeName(Place p) {
    switch (p) {
    case Place::PH:
        return "pH";
    case Place::TA:
        return "TA";
    case Place::MA:
        return "MA";
    case Place::K:
        return "K";
    case Place::BC:
        return "BC";
    case Place::Tartaric:
        return "Tartaric";
    case Place::IonStr:
        return "IonStr";
    case Place::Alcohol:
        return "EtOH";
    case Place::Target:
        return "target";
    }
    return "?";
}

// The damaged texts. A cell keeps 4 characters: 1e999 is stored as 1e99.
// "0" and "-1" in the buffer capacity are the capacity of 0 or below; in the
// pH, "0" and "14" are the ends of the scale.
const char* const kDamagedTexts[] = {"0", "-1", "-40.", "9e99", "-9e99", "1e999", "abc", "", "14"};

// The wine of the worked cases: 3.50, 6.00, 2.00, 1.20, 40.0, 3.00; 13 %
// alcohol, 50 mM; the treatment at number n, with numbers 1 … n − 1 carrying
// the initial-data code (skipped by the walk) and row n − 1 the analysis.
wine::TWineClass WineWith(const Treatment& t, Place place, const char* text, int n) {
    auto w = forecast_test::CaseWine({"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"}, 0, "50",
                                     t.code, t.targetName, t.targetValue, n);
    wine::SetAlcohol(w, "13.0");
    switch (place) {
    case Place::PH:
        w.pH[n - 1] = text;
        break;
    case Place::TA:
        w.TA[n - 1] = text;
        break;
    case Place::MA:
        w.MA[n - 1] = text;
        break;
    case Place::K:
        w.K[n - 1] = text;
        break;
    case Place::BC:
        w.BC[n - 1] = text;
        break;
    case Place::Tartaric:
        w.Tartaric[n - 1] = text;
        break;
    case Place::IonStr:
        w.IonStr[0] = text;
        break;
    case Place::Alcohol:
        wine::SetAlcohol(w, text);
        break;
    case Place::Target:
        w.TargetValues[n] = text;
        break;
    }
    return w;
}

bool holdsNonNumberWord(std::string_view cell) {
    std::string lower(cell);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

// Every cell of treatment number n as written: within its capacity (4), and
// no word of a value that is no number, in any letter case.
void ExpectSoundRow(const wine::TWineClass& w, int n) {
    const struct {
        const char* name;
        const wine::Cell4& cell;
    } cells[] = {{"pH", w.pH[n]},         {"TA", w.TA[n]},
                 {"MA", w.MA[n]},         {"K", w.K[n]},
                 {"BC", w.BC[n]},         {"Tartaric", w.Tartaric[n]},
                 {"IonStr", w.IonStr[n]}, {"AddQuant", w.AddQuant[n]}};
    for (const auto& c : cells) {
        EXPECT_LE(c.cell.size(), wine::Cell4::kCapacity) << c.name;
        EXPECT_FALSE(holdsNonNumberWord(c.cell.view()))
            << c.name << " of number " << n << " holds \"" << c.cell.view() << '"';
    }
}

bool SameRow(const wine::TWineClass& a, const wine::TWineClass& b, int n) {
    return a.TreatmentType[n] == b.TreatmentType[n] && a.TreatmentName[n] == b.TreatmentName[n] &&
           a.pH[n] == b.pH[n] && a.TA[n] == b.TA[n] && a.MA[n] == b.MA[n] && a.K[n] == b.K[n] &&
           a.BC[n] == b.BC[n] && a.Tartaric[n] == b.Tartaric[n] && a.IonStr[n] == b.IonStr[n] &&
           a.TargetNames[n] == b.TargetNames[n] && a.TargetValues[n] == b.TargetValues[n] &&
           a.AddQuant[n] == b.AddQuant[n];
}

long TotalSteps(const forecast::SolverTrace& t) {
    return t.searchSteps + t.precipitationSteps + t.reequilibrationSteps;
}

class HostileCell : public ::testing::TestWithParam<Treatment> {};

// The treatment at number 1 and at number 10 (the last the walk reaches).
TEST_P(HostileCell, EverySolverEndsSoonWithSoundCells) {
    const Treatment& t = GetParam();
    for (const int n : {1, 10}) {
        for (const Place place : kPlaces) {
            for (const char* text : kDamagedTexts) {
                SCOPED_TRACE(std::string("number ") + std::to_string(n) + ", " + placeName(place) +
                             " \"" + text + '"');
                auto w = WineWith(t, place, text, n);
                const auto before = w;
                forecast::Calculate(w);

                const forecast::SolverTrace trace = LastSolverTrace();
                EXPECT_LT(trace.searchSteps, chemistry::kMaxSearchSteps);
                EXPECT_LT(trace.precipitationSteps + trace.reequilibrationSteps,
                          chemistry::kMaxPrecipitationSteps);
                EXPECT_LE(TotalSteps(trace), kQuickSteps);

                ExpectSoundRow(w, n);
                EXPECT_FALSE(w.pH[n].empty()) << "no pH written";
                for (int m = 0; m < wine::kTreatmentNumbers; ++m)
                    if (m != n) {
                        EXPECT_TRUE(SameRow(w, before, m)) << "row " << m << " changed";
                    }
                EXPECT_EQ(w.TargetValues[n], before.TargetValues[n]);

                auto again = w;
                forecast::Calculate(again);
                EXPECT_TRUE(SameRow(again, w, n)) << "a second recalculation changed the row";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Treatments, HostileCell, ::testing::ValuesIn(kTreatments),
                         [](const auto& info) { return std::string(info.param.name); });

// Ten treatments, every kind, recalculated from a damaged initial row: each
// number 1 to 10 reads the row that the damage has already gone through.
TEST(HostileWine, TenTreatmentsFromADamagedRowAllEnd) {
    const Treatment chain[] = {kTreatments[0],  kTreatments[3],  kTreatments[4],  kTreatments[6],
                               kTreatments[7],  kTreatments[10], kTreatments[11], kTreatments[13],
                               kTreatments[16], kTreatments[8]};
    for (const Place place : kPlaces) {
        for (const char* text : kDamagedTexts) {
            SCOPED_TRACE(std::string(placeName(place)) + " \"" + text + '"');
            auto w = WineWith(chain[0], place, text, 1);
            for (int n = 2; n <= 10; ++n) {
                const Treatment& t = chain[n - 1];
                w.TreatmentType[n] = t.code;
                w.TargetNames[n] = t.targetName;
                w.TargetValues[n] = t.targetValue;
            }
            forecast::Calculate(w);
            for (int n = 1; n <= 10; ++n) {
                ExpectSoundRow(w, n);
                EXPECT_FALSE(w.pH[n].empty()) << "number " << n;
                EXPECT_FALSE(w.BC[n].empty()) << "number " << n;
            }
            auto again = w;
            forecast::Calculate(again);
            for (int n = 1; n <= 10; ++n)
                EXPECT_TRUE(SameRow(again, w, n)) << "number " << n << " changed on a rerun";
        }
    }
}

// A wine without tartaric acid (the dialogs admit 0.00): the precipitation
// takes its one step and there is no tartaric acid left to share out, so the
// re-equilibration ends at once instead of running to its bound; the
// treatment is forecast as usual.
struct NoTartaricCase {
    const char* name;
    std::uint8_t code;
    const char *targetName, *targetValue;
    forecast_test::Row after;
    const char* amount;
};

void PrintTo(const NoTartaricCase& c, std::ostream* os) {
    *os << c.name;
}

class WithoutTartaricAcid : public ::testing::TestWithParam<NoTartaricCase> {};

TEST_P(WithoutTartaricAcid, IsForecastAfterOneStep) {
    const auto& c = GetParam();
    auto w = forecast_test::CaseWine({"3.50", "6.00", "2.00", "1.20", "40.0", "0.00"}, 0, "50",
                                     c.code, c.targetName, c.targetValue);
    wine::SetAlcohol(w, "13.0");
    forecast::Calculate(w);
    const auto& t = LastSolverTrace();
    EXPECT_FALSE(t.bounded);
    EXPECT_EQ(t.precipitationSteps, 1);
    EXPECT_EQ(t.reequilibrationSteps, 1);
    forecast_test::ExpectRow(w, 1, c.after);
    EXPECT_EQ(w.AddQuant[1], c.amount);
}

INSTANTIATE_TEST_SUITE_P(
    Treatments, WithoutTartaricAcid,
    ::testing::Values(
        // r = 1/150/1.3 × 138.21 = 0.7088; E = 3.50 + 2r/138.21/0.040 = 3.7564;
        // TA = 6 − 150r/138.21 − 0.00005; K = 1.20 + 2r/138.21 × 39.1.
        NoTartaricCase{"K2CO3ToTA",
                       wine::kPotassiumCarbonate,
                       "TA",
                       "5.00",
                       {"3.76", "5.23", "2.00", "1.60", "40.0", "0.00"},
                       "0.71"},
        NoTartaricCase{"BitartrateToK",
                       wine::kBitartratePrecipitation,
                       "K+",
                       "1.00",
                       {"3.50", "6.00", "2.00", "1.20", "40.0", "0.00"},
                       "    "}),
    [](const auto& info) { return std::string(info.param.name); });

// A cell holds four characters: the target 1e999 (no double holds it) is
// stored as 1e99 and read as that number, as any file would bring it.
TEST(HostileWine, ATargetOf1e999IsStoredAs1e99) {
    auto w = WineWith(kTreatments[1], Place::Target, "1e999", 1);
    EXPECT_EQ(w.TargetValues[1], "1e99");
    forecast::Calculate(w);
    ExpectSoundRow(w, 1);
    EXPECT_EQ(w.TargetValues[1], "1e99");
}

} // namespace
