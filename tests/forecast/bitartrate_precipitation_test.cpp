// Potassium bitartrate precipitation through Calculate: the worked
// rows and intermediate values of the description's edge cases.

#include "solver_case.h"

#include <string>

namespace {

using namespace orva;
using namespace orva::forecast_test;

// The base wine of most cases. As the cases here and in the calcium carbonate file use them, a Row
// lists pH, TA, malic, K+, buffer capacity and tartaric in that order.
const Row kWine{"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"};
// kWine with K+ at 0.30, so a K+ target of 0.05 runs into the potassium floor: K+ ends at 0.10,
// not 0.05.
const Row kLowPotassium{"3.50", "6.00", "2.00", "0.30", "40.0", "3.00"};
// A wine at pH 3.80, where precipitating to TA 4.50 raises the pH to 3.81 instead of lowering it
// as it does at 3.50.
const Row kHigherPH{"3.80", "5.00", "2.00", "1.50", "50.0", "2.50"};

// One worked row: the wine before, the alcohol and ionic strength given to CaseWine, the target,
// the expected row after, and the trace values the solver reports.
struct Case {
    const char* name;
    Row before;
    // Alcohol given to CaseWine. Together with an ionic strength of "0", a value of 0 turns the
    // corrections off: for kWine's K+ target the row stays the same, but the trace pH moves from
    // 3.476800 to 3.479552.
    double wwEtOH;
    const char* ionic;
    const char* targetName;
    const char* targetValue;
    Row after;
    // Intermediate values as the description prints them ("" or −1: not given).
    const char* P;  // 4 decimals
    const char* pH; // 6 decimals
    // Loop counts from the trace. In each case that gives both P and precipitationSteps, the steps
    // are P × 10000; for example, 0.7673 gives 7673.
    long precipitationSteps;
    long reequilibrationSteps;
    // Passes: 4 in the floor cases, 1 for the ordinary and above-the-wine targets, 0 for a target
    // equal to the wine.
    long passes;
};

class BitartratePrecipitationTest : public ::testing::TestWithParam<Case> {};

// Runs one case with the treatment in row n. The quantity is preset to "keep", then Calculate
// runs, then the row, the untouched quantity and ionic strength, and each given trace value are
// checked.
void Check(const Case& c, int n) {
    auto w = CaseWine(c.before, c.wwEtOH, c.ionic, wine::kBitartratePrecipitation, c.targetName,
                      c.targetValue, n);
    w.AddQuant[n] = "keep";
    forecast::Calculate(w);
    const auto& t = forecast::LastSolverTrace();
    ExpectRow(w, n, c.after);
    EXPECT_EQ(w.AddQuant[n], "keep"); // the precipitation writes no amount
    // The precipitation also leaves row n's ionic strength empty.
    EXPECT_TRUE(w.IonStr[n].empty());
    ORVA_EXPECT_FIXED(t.P, 4, c.P);
    ORVA_EXPECT_FIXED(t.pH, 6, c.pH);
    // An expected count of −1 skips that check; the floor cases, for example, fix only the number
    // of passes.
    if (c.precipitationSteps >= 0) {
        EXPECT_EQ(t.precipitationSteps, c.precipitationSteps);
    }
    if (c.reequilibrationSteps >= 0) {
        EXPECT_EQ(t.reequilibrationSteps, c.reequilibrationSteps);
    }
    if (c.passes >= 0) {
        EXPECT_EQ(t.passes, c.passes);
    }
    // No case here reaches the bound or is reported unchanged. That includes the targets equal to
    // or above the wine, whose rows still come out the same as the wine.
    EXPECT_FALSE(t.bounded);
    EXPECT_FALSE(t.unchanged);
}

TEST_P(BitartratePrecipitationTest, ForecastsTheRow) {
    Check(GetParam(), 1);
}

// The same cases with the treatment in row 4 must give the same row and trace as in row 1.
TEST_P(BitartratePrecipitationTest, ReadsOnlyRowNMinusOne) {
    Check(GetParam(), 4);
}

// From kWine (K+ 1.20, TA 6.00, tartaric 3.00), tartaric falls by P. The K+ target 1.00 gives P =
// 0.7673, so tartaric is 3.00 − 0.7673 = 2.23, with TA 5.62. The TA target 5.50 needs P = 1.0000,
// giving tartaric 2.00. Both floor cases stop at tartaric 0.10, so P = 3.00 − 0.10 = 2.90 whatever
// the target below it. Targets equal to the wine give P = 0 and no steps. Targets above it take
// one step of 0.0001 and still print the wine's row.
INSTANTIATE_TEST_SUITE_P(WorkedRows, BitartratePrecipitationTest,
                         ::testing::Values(Case{"PotassiumTarget",
                                                kWine,
                                                10.44,
                                                "50",
                                                "K+",
                                                "1.00",
                                                {"3.48", "5.62", "2.00", "1.00", "36.4", "2.23"},
                                                "0.7673",
                                                "3.476800",
                                                7673,
                                                7230,
                                                1},
                                           Case{"PotassiumTargetWithoutCorrections",
                                                kWine,
                                                0,
                                                "0",
                                                "K+",
                                                "1.00",
                                                {"3.48", "5.62", "2.00", "1.00", "36.4", "2.23"},
                                                "0.7673",
                                                "3.479552",
                                                -1,
                                                -1,
                                                -1},
                                           Case{"AcidityTarget",
                                                kWine,
                                                10.44,
                                                "50",
                                                "TA",
                                                "5.50",
                                                {"3.47", "5.50", "2.00", "0.94", "35.3", "2.00"},
                                                "1.0000",
                                                "3.469279",
                                                10000,
                                                9435,
                                                1},
                                           Case{"PotassiumTargetBelowTheTartaricFloor",
                                                kWine,
                                                10.44,
                                                "50",
                                                "K+",
                                                "0.05",
                                                {"3.40", "4.55", "2.00", "0.44", "26.4", "0.10"},
                                                "2.9000",
                                                "3.397329",
                                                -1,
                                                -1,
                                                4},
                                           Case{"AcidityTargetBelowTheTartaricFloor",
                                                kWine,
                                                10.44,
                                                "50",
                                                "TA",
                                                "3.00",
                                                {"3.40", "4.55", "2.00", "0.44", "26.4", "0.10"},
                                                "2.9000",
                                                "3.397329",
                                                -1,
                                                -1,
                                                4},
                                           Case{"PotassiumFloor",
                                                kLowPotassium,
                                                10.44,
                                                "50",
                                                "K+",
                                                "0.05",
                                                {"3.48", "5.62", "2.00", "0.10", "36.4", "2.23"},
                                                "0.7673",
                                                "",
                                                -1,
                                                -1,
                                                -1},
                                           Case{"HigherPHRises",
                                                kHigherPH,
                                                10.44,
                                                "50",
                                                "TA",
                                                "4.50",
                                                {"3.81", "4.50", "2.00", "1.24", "45.4", "1.50"},
                                                "1.0000",
                                                "3.807295",
                                                -1,
                                                -1,
                                                -1},
                                           Case{"AcidityTargetEqualToTheWine",
                                                kWine,
                                                10.44,
                                                "50",
                                                "TA",
                                                "6.00",
                                                {"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"},
                                                "0.0000",
                                                "3.500000",
                                                0,
                                                0,
                                                0},
                                           Case{"PotassiumTargetEqualToTheWine",
                                                kWine,
                                                10.44,
                                                "50",
                                                "K+",
                                                "1.20",
                                                {"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"},
                                                "0.0000",
                                                "3.500000",
                                                0,
                                                0,
                                                0},
                                           Case{"AcidityTargetAboveTheWine",
                                                kWine,
                                                10.44,
                                                "50",
                                                "TA",
                                                "6.50",
                                                {"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"},
                                                "0.0001",
                                                "",
                                                1,
                                                -1,
                                                1},
                                           Case{"PotassiumTargetAboveTheWine",
                                                kWine,
                                                10.44,
                                                "50",
                                                "K+",
                                                "1.30",
                                                {"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"},
                                                "0.0001",
                                                "",
                                                1,
                                                -1,
                                                1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The unrounded trace behind the PotassiumTarget row: TA 5.61635 prints 5.62, and K+ ends at
// 0.99999, just under the 1.00 target, yet prints 1.00.
TEST(BitartratePrecipitation, IntermediateValuesOfThePotassiumTarget) {
    auto w = CaseWine(kWine, 10.44, "50", wine::kBitartratePrecipitation, "K+", "1.00");
    forecast::Calculate(w);
    const auto& t = forecast::LastSolverTrace();
    EXPECT_EQ(Fixed(t.TA, 5), "5.61635");
    EXPECT_EQ(Fixed(t.potassium, 5), "0.99999");
}

// With a target below the floor, K+ stops at 0.09999, just under 0.10, and the row prints 0.10.
TEST(BitartratePrecipitation, PotassiumFloorStopsJustAboveIt) {
    auto w = CaseWine(kLowPotassium, 10.44, "50", wine::kBitartratePrecipitation, "K+", "0.05");
    forecast::Calculate(w);
    EXPECT_EQ(Fixed(forecast::LastSolverTrace().potassium, 5), "0.09999");
}

TEST(BitartratePrecipitation, EqualTargetRewritesTheRowAndCopiesMalicAsText) {
    // "row n repeats row n−1 re-formatted"; MA is a text copy in every case.
    auto w = CaseWine({"3.5", "6", "2", "1.2", "40", "3"}, 10.44, "50",
                      wine::kBitartratePrecipitation, "TA", "6.00");
    forecast::Calculate(w);
    // Computed cells come back with two decimals (BC with one), while MA stays "2" as it was
    // typed.
    ExpectRow(w, 1, {"3.50", "6.00", "2", "1.20", "40.0", "3.00"});
}

TEST(BitartratePrecipitation, AnyNameButKPlusIsTheAcidityTarget) {
    // Only the exact text "K+" selects the potassium target. Lower case, a bare K, blanks and the
    // empty name all give AcidityTarget's TA 5.50 row.
    for (const char* name : {"TA", "  ", "", "k+", "K"}) {
        auto w = CaseWine(kWine, 10.44, "50", wine::kBitartratePrecipitation, name, "5.50");
        forecast::Calculate(w);
        ExpectRow(w, 1, {"3.47", "5.50", "2.00", "0.94", "35.3", "2.00"});
    }
}

} // namespace
