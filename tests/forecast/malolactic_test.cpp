// Malolactic fermentation through Calculate: the worked rows and
// intermediate values of the description's edge cases.

#include "solver_case.h"

#include <string>

namespace {

using namespace orva;
using namespace orva::forecast_test;

// The wine of most fermentation cases. Its MA of 3.00 lies above the targets 0.10 and 0.00, so
// malic acid is consumed and TA falls.
const Row kWine{"3.30", "7.50", "3.00", "1.20", "45.0", "4.00"};
const Row kFloors{"3.50", "6.00", "6.00", "1.50", "12.0", "3.00"};
// kWine with MA 1.00, used with the target 2.00 above it. c = 1.00 − 2.00 = −1, so TA rises to
// 7.50 + 0.5 × 150/134 = 8.06, and the pH drops to 3.24.
const Row kLowMalic{"3.30", "7.50", "1.00", "1.20", "45.0", "4.00"};

// One worked fermentation: the wine before, the correction inputs, the malic target, the expected
// row and the trace values. TA after is TA before − c/2 × 150/134, with c the malic acid consumed.
// For example, 7.50 − (3.00 − 0.10)/2 × 1.1194 = 5.877 gives "5.88", and the target 0.00 gives
// 5.82.
struct Case {
    const char* name;
    Row before;
    double wwEtOH;
    const char* ionic;
    const char* target;
    Row after;
    // Intermediate values as the description prints them ("" / −1: not given).
    const char* Bm;       // 3 decimals
    const char* Bl;       // 3 decimals
    const char* BC;       // 3 decimals
    // In WithoutCorrections the values fit W = 45.0 − Bm = 45.0 − 12.660 = 32.340, and BC = W + Bl
    // = 32.340 + 8.106 = 40.446, written "40.4".
    const char* W;        // 3 decimals
    // The pH the search starts from. It walks down 0.001 per step and returns half a step above
    // the last trial: 3.5729 − 166 × 0.001 + 0.0005 = 3.4074, and 25.0758 − 21 140 × 0.001 +
    // 0.0005 = 3.9363.
    const char* E;        // 4 decimals
    const char* searchPH; // 4 decimals
    long searchSteps;
};

class MalolacticTest : public ::testing::TestWithParam<Case> {};

// AddQuant[n] is preset to "keep" so the test can see that the fermentation leaves the amount cell
// untouched. IonStr[n] must stay empty, and the trace must be neither bounded nor unchanged.
void Check(const Case& c, int n) {
    auto w = CaseWine(c.before, c.wwEtOH, c.ionic, wine::kMalolactic, "MA", c.target, n);
    w.AddQuant[n] = "keep";
    forecast::Calculate(w);
    const auto& t = forecast::LastSolverTrace();
    ExpectRow(w, n, c.after);
    EXPECT_EQ(w.AddQuant[n], "keep"); // the fermentation adds nothing
    EXPECT_TRUE(w.IonStr[n].empty());
    ORVA_EXPECT_FIXED(t.Bm, 3, c.Bm);
    ORVA_EXPECT_FIXED(t.Bl, 3, c.Bl);
    ORVA_EXPECT_FIXED(t.BC, 3, c.BC);
    ORVA_EXPECT_FIXED(t.W, 3, c.W);
    ORVA_EXPECT_FIXED(t.E, 4, c.E);
    ORVA_EXPECT_FIXED(t.pH, 4, c.searchPH);
    if (c.searchSteps >= 0) {
        EXPECT_EQ(t.searchSteps, c.searchSteps);
    }
    EXPECT_FALSE(t.bounded);
    EXPECT_FALSE(t.unchanged);
}

TEST_P(MalolacticTest, ForecastsTheRow) {
    Check(GetParam(), 1);
}

TEST_P(MalolacticTest, ReadsOnlyRowNMinusOne) {
    // Number 5: rows 1 to 4 carry the initial-data code and row 4 holds the analysis. The row must
    // match the one forecast at number 1.
    Check(GetParam(), 5);
}

INSTANTIATE_TEST_SUITE_P(WorkedRows, MalolacticTest,
                         ::testing::Values(Case{"WithoutCorrections",
                                                kWine,
                                                0,
                                                "0",
                                                "0.10",
                                                {"3.41", "5.88", "0.10", "1.20", "40.4", "4.00"},
                                                "12.660",
                                                "8.106",
                                                "40.446",
                                                "32.340",
                                                "3.5729",
                                                "3.4074",
                                                166},
                                           Case{"ThirteenPercentAndFiftyMillimolar",
                                                kWine,
                                                10.44,
                                                "50",
                                                "0.10",
                                                {"3.40", "5.88", "0.10", "1.20", "40.1", "4.00"},
                                                "",
                                                "",
                                                "40.164",
                                                "",
                                                "3.5301",
                                                "",
                                                132},
                                           Case{"TargetZero",
                                                kWine,
                                                10.44,
                                                "50",
                                                "0.00",
                                                {"3.40", "5.82", "0.00", "1.20", "40.0", "4.00"},
                                                "",
                                                "",
                                                "",
                                                "",
                                                "",
                                                "",
                                                -1},
                                           Case{"Floors",
                                                kFloors,
                                                10.44,
                                                "50",
                                                "0.00",
                                                {"3.94", "2.64", "0.00", "1.50", "5.00", "3.00"},
                                                "26.466",
                                                "17.164",
                                                "5.000",
                                                "1.000",
                                                "25.0758",
                                                "3.9363",
                                                21140},
                                           Case{"TargetAboveTheMalicBefore",
                                                kLowMalic,
                                                10.44,
                                                "50",
                                                "2.00",
                                                {"3.24", "8.06", "2.00", "1.20", "46.6", "4.00"},
                                                "",
                                                "",
                                                "46.668",
                                                "",
                                                "3.2447",
                                                "",
                                                1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Malolactic, ThirteenPercentCorrections) {
    // pKm1 ≈ 3.6542, pKm2 ≈ 5.3081, pKl ≈ 4.0728, γ1 ≈ 0.8169, γ2 ≈ 0.4453:
    // the buffer capacity 40.164 is cut, not rounded, to 40.1.
    auto w = CaseWine(kWine, 10.44, "50", wine::kMalolactic, "MA", "0.10");
    forecast::Calculate(w);
    EXPECT_EQ(Fixed(forecast::LastSolverTrace().BC, 3), "40.164");
    EXPECT_EQ(w.BC[1], "40.1");
}

// The target 3.00 equals the malic acid before, so nothing is consumed and the row is only
// rewritten.
TEST(Malolactic, NothingConsumedRewritesTheRowWithoutASearch) {
    auto w = CaseWine({"3.3", "7.5", "3.00", "1.2", "45", "4"}, 10.44, "50", wine::kMalolactic,
                      "MA", "3.00");
    forecast::Calculate(w);
    const auto& t = forecast::LastSolverTrace();
    // pH, TA and BC re-formatted (BC too with two decimals, cut to four
    // characters), MA the target text, K and Tartaric copied as texts.
    ExpectRow(w, 1, {"3.30", "7.50", "3.00", "1.2", "45.0", "4"});
    EXPECT_EQ(t.searchSteps, 0);
    EXPECT_EQ(t.pH, 3.3); // E = pH[n−1], without the half step
}

// The malic cell takes the target text ".1" as written, while TA is computed as for "0.10", giving
// 5.88.
TEST(Malolactic, MalicCellIsTheTargetText) {
    auto w = CaseWine(kWine, 10.44, "50", wine::kMalolactic, "MA", ".1");
    forecast::Calculate(w);
    EXPECT_EQ(w.MA[1], ".1");
    EXPECT_EQ(w.TA[1], "5.88");
}

// BC is formatted with two decimals and then cut to four characters. So 5.000 gives "5.00", while
// 40.164 gives "40.16", cut to "40.1".
TEST(Malolactic, BufferCapacityIsWrittenWithTwoDecimals) {
    auto w = CaseWine(kFloors, 10.44, "50", wine::kMalolactic, "MA", "0.00");
    forecast::Calculate(w);
    EXPECT_EQ(w.BC[1], "5.00");
}

// TA − c/2 × 1.1194029850746268657 in extended precision: c = 1.02 − 0.35 is
// a little above 0.67, so the acidity lost is a little above 0.375 and
// 6.00 − it prints 5.62 (the same formula in doubles prints 5.63).
TEST(Malolactic, AcidityLostInExtendedPrecision) {
    auto w = CaseWine({"3.30", "6.00", "1.02", "1.20", "45.0", "4.00"}, 10.44, "50",
                      wine::kMalolactic, "MA", "0.35");
    forecast::Calculate(w);
    EXPECT_EQ(w.TA[1], "5.62");
}

} // namespace
