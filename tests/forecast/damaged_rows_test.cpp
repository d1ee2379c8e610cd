// Rows that only a damaged wine file can bring: the bitartrate precipitation,
// the malic and L-malic additions, the malolactic fermentation and the
// calcium and potassium carbonate additions must return, leave no NAN or INF
// text in a cell, and give the same cells when run again.
//
// hostile_solvers_test runs every solver on damaged cells as well. The two
// overlap on purpose: this file varies the damaged row (a table of rows, each
// with every target name and value, and a chain of treatments from it) and
// pins the exact cells of the damages that leave a treatment unchanged;
// hostile_solvers_test varies the treatment (one damaged cell at a time) and
// bounds the steps each loop takes through the solver trace.

#include "solver_case.h"

#include <ostream>
#include <string>

namespace {

using namespace orva;
using namespace orva::forecast_test;

struct Damaged {
    const char* name;
    Row row;
    double wwEtOH;
    const char* ionic;
};

void PrintTo(const Damaged& d, std::ostream* os) {
    *os << d.name;
}

const Damaged kDamaged[] = {
    {"Huge", {"9e99", "9e99", "9e99", "9e99", "9e99", "9e99"}, 0.81 * 9e99, "9e99"},
    {"HugeNegative", {"-9e9", "-9e9", "-9e9", "-9e9", "-9e9", "-9e9"}, -9e9, "-9e9"},
    {"Text", {"abc", "x", "pH", "K+", "BC", "?"}, 10.44, "abc"},
    {"Empty", {"", "", "", "", "", ""}, -0.09, ""},
    {"ZeroBuffer", {"3.50", "6.00", "2.00", "1.20", "0", "3.00"}, 10.44, "50"},
    {"NegativeBuffer", {"3.50", "6.00", "2.00", "1.20", "-10", "3.00"}, 10.44, "50"},
    {"TinyBuffer", {"3.50", "6.00", "2.00", "1.20", "1e-9", "3.00"}, 10.44, "50"},
    {"HugeBuffer", {"3.50", "6.00", "2.00", "1.20", "9e99", "3.00"}, 10.44, "50"},
    {"NegativePH", {"-999", "6.00", "2.00", "1.20", "40.0", "3.00"}, 10.44, "50"},
    {"HugePH", {"9e99", "6.00", "2.00", "1.20", "40.0", "3.00"}, 10.44, "50"},
    {"HugePotassiumAndTartaric", {"3.50", "6.00", "2.00", "9e99", "40.0", "9e99"}, 10.44, "50"},
    {"NegativeAcids", {"3.50", "-6", "-2", "-1.2", "40.0", "-3"}, 10.44, "50"},
    {"NegativeIonicStrength", {"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"}, 10.44, "-50"},
    {"HugeAlcohol", {"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"}, 0.81 * 9e99, "50"},
    {"NegativeAlcohol", {"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"}, -9e9, "50"},
};

const std::uint8_t kCodes[] = {wine::kMalicAddition,      wine::kLMalicAddition,
                               wine::kMalolactic,         wine::kBitartratePrecipitation,
                               wine::kCaCO3DoubleSalt,    wine::kCaCO3SingleSalt,
                               wine::kPotassiumCarbonate, wine::kHydratedPotassiumCarbonate};

const char* const kTargetNames[] = {"pH", "TA", "K+", "MA"};
const char* const kTargetValues[] = {"3.30", "9e99", "-9e9", "abc", ""};

class DamagedRowTest : public ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedRowTest, EverySolverEndsWithNumbersInItsCells) {
    const Damaged& d = GetParam();
    for (const auto code : kCodes) {
        for (const char* name : kTargetNames) {
            for (const char* value : kTargetValues) {
                SCOPED_TRACE(std::string("code ") + std::to_string(code) + " target " + name +
                             " \"" + value + "\"");
                auto w = CaseWine(d.row, d.wwEtOH, d.ionic, code, name, value, 2);
                forecast::Calculate(w);
                EXPECT_TRUE(NoNonNumberCells(w));
                const auto once = w;
                forecast::Calculate(w);
                EXPECT_EQ(w.pH[2], once.pH[2]);
                EXPECT_EQ(w.TA[2], once.TA[2]);
                EXPECT_EQ(w.MA[2], once.MA[2]);
                EXPECT_EQ(w.K[2], once.K[2]);
                EXPECT_EQ(w.BC[2], once.BC[2]);
                EXPECT_EQ(w.Tartaric[2], once.Tartaric[2]);
                EXPECT_EQ(w.AddQuant[2], once.AddQuant[2]);
            }
        }
    }
}

// A damaged initial row carried through a chain of nine treatments, one of
// each of these solvers' codes plus a second precipitation.
TEST_P(DamagedRowTest, AChainOfTreatmentsEnds) {
    const Damaged& d = GetParam();
    auto w = CaseWine(d.row, d.wwEtOH, d.ionic, wine::kMalicAddition, "TA", "8.00");
    const struct {
        std::uint8_t code;
        const char *name, *value;
    } chain[] = {{wine::kLMalicAddition, "pH", "3.20"},
                 {wine::kMalolactic, "MA", "0.10"},
                 {wine::kBitartratePrecipitation, "K+", "0.80"},
                 {wine::kCaCO3DoubleSalt, "TA", "6.00"},
                 {wine::kCaCO3SingleSalt, "pH", "3.40"},
                 {wine::kPotassiumCarbonate, "pH", "3.60"},
                 {wine::kHydratedPotassiumCarbonate, "TA", "4.00"},
                 {wine::kBitartratePrecipitation, "TA", "3.50"},
                 {wine::kMalicAddition, "pH", "3.30"}};
    int n = 2;
    for (const auto& t : chain) {
        w.TreatmentType[n] = t.code;
        w.TargetNames[n] = t.name;
        w.TargetValues[n] = t.value;
        ++n;
    }
    forecast::Calculate(w);
    EXPECT_TRUE(NoNonNumberCells(w));
    for (int m = 1; m <= 10; ++m) {
        EXPECT_FALSE(w.pH[m].empty()) << m;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedRowTest, ::testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

// What the damaged rows give: where the formulas break down the row is row
// n − 1 unchanged (computed cells re-formatted, the rest copied as texts).
TEST(DamagedRows, NegativeIonicStrengthLeavesThePrecipitationUnchanged) {
    // √(negative) is no number: every fraction and so the pH is none.
    auto w = CaseWine({"3.5", "6.00", "2", "1.20", "40.0", "3.00"}, 10.44, "-50",
                      wine::kBitartratePrecipitation, "K+", "1.00");
    forecast::Calculate(w);
    ExpectRow(w, 1, {"3.50", "6.00", "2", "1.20", "40.0", "3.00"});
    EXPECT_TRUE(forecast::LastSolverTrace().unchanged);
}

TEST(DamagedRows, ZeroBufferLeavesThePrecipitationUnchanged) {
    // The re-equilibration moves the pH by protons / (W / 1000): with W = 0
    // the pH is no number after the first step.
    auto w = CaseWine({"3.50", "6.00", "2.00", "1.20", "0", "3.00"}, 10.44, "50",
                      wine::kBitartratePrecipitation, "TA", "5.50");
    forecast::Calculate(w);
    ExpectRow(w, 1, {"3.50", "6.00", "2.00", "1.20", " 0.0", "3.00"});
    EXPECT_TRUE(forecast::LastSolverTrace().unchanged);
}

TEST(DamagedRows, MalicAcidityTargetWithoutABufferEndsAtTheFirstStep) {
    // Without a positive buffer capacity the uptake never grows: an acid
    // addition's search cannot end, and is given up after its first step.
    for (const char* bc : {"0", "-10"}) {
        auto w = CaseWine({"3.50", "6.00", "2.00", "1.20", bc, "3.00"}, 10.44, "50",
                          wine::kMalicAddition, "TA", "7.00");
        forecast::Calculate(w);
        EXPECT_EQ(w.pH[1], "3.50");
        EXPECT_EQ(w.TA[1], "6.00");
        EXPECT_EQ(w.MA[1], "2.00");
        EXPECT_EQ(w.AddQuant[1], "0.00");
        EXPECT_EQ(forecast::LastSolverTrace().searchSteps, 1);
        EXPECT_TRUE(forecast::LastSolverTrace().unchanged);
    }
    // A negative amount makes a negative demand, which a negative buffer's
    // first step already covers: the search ends there, as the model says.
    auto w = CaseWine({"3.50", "6.00", "2.00", "1.20", "-10", "3.00"}, 10.44, "50",
                      wine::kMalicAddition, "TA", "5.00");
    forecast::Calculate(w);
    EXPECT_EQ(forecast::LastSolverTrace().searchSteps, 1);
    EXPECT_FALSE(forecast::LastSolverTrace().unchanged);
    EXPECT_EQ(w.pH[1], "3.50"); // 3.4995
    EXPECT_EQ(w.TA[1], "5.00");
    EXPECT_EQ(w.AddQuant[1], "-0.8");
}

TEST(DamagedRows, MalolacticFloorsCoverAZeroBuffer) {
    // The malolactic fermentation has its own guards: BC at least 5.0, W at least 1.0.
    auto w = CaseWine({"3.50", "6.00", "2.00", "1.20", "0", "3.00"}, 10.44, "50", wine::kMalolactic,
                      "MA", "0.10");
    forecast::Calculate(w);
    EXPECT_EQ(w.BC[1], "5.00");
    EXPECT_FALSE(forecast::LastSolverTrace().unchanged);
    EXPECT_EQ(forecast::LastSolverTrace().W, 1.0);
}

TEST(DamagedRows, AHugeDemandEndsTheSearchOnItsBound) {
    // An acidity target of 9e99 g/L: no pH above 0 takes up the acid; the
    // search ends on its bound and the wine is shown unchanged.
    auto w = CaseWine({"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"}, 10.44, "50",
                      wine::kMalicAddition, "TA", "9e99");
    forecast::Calculate(w);
    EXPECT_TRUE(forecast::LastSolverTrace().bounded);
    EXPECT_TRUE(forecast::LastSolverTrace().unchanged);
    ExpectRow(w, 1, {"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"});
    EXPECT_EQ(w.AddQuant[1], "0.00");
}

TEST(DamagedRows, ASearchThatCannotMoveIsNotRun) {
    // pH 9e99: a step of 0.001 is lost in the rounding, the trial pH never
    // moves; the solver does not start the search at all.
    auto w = CaseWine({"9e99", "6.00", "2.00", "1.20", "40.0", "3.00"}, 10.44, "50",
                      wine::kMalicAddition, "TA", "7.00");
    forecast::Calculate(w);
    EXPECT_EQ(forecast::LastSolverTrace().searchSteps, 0);
    EXPECT_TRUE(forecast::LastSolverTrace().unchanged);
    EXPECT_EQ(w.pH[1], "8999"); // 9e99 re-formatted and cut to four characters
    auto m = CaseWine({"3.50", "6.00", "9e99", "1.20", "40.0", "3.00"}, 10.44, "50",
                      wine::kMalolactic, "MA", "0.10");
    forecast::Calculate(m);
    EXPECT_EQ(forecast::LastSolverTrace().searchSteps, 0);
    EXPECT_TRUE(forecast::LastSolverTrace().unchanged);
    EXPECT_EQ(m.MA[1], "9e99");
}

} // namespace
