// Malic and L-malic acid additions through Calculate: the worked
// rows and intermediate values of the description's edge cases.

#include "solver_case.h"

#include <string>

namespace {

using namespace orva;
using namespace orva::forecast_test;

// The analysis row shared by every malic case, in the cell order the expected rows use: pH, TA,
// MA, K, BC, Tartaric. Its TA of 6.00 and MA of 2.00 are the bases from which the worked amounts
// below are counted.
const Row kWine{"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"};

// One worked row: the wine before, the two correction inputs handed to CaseWine, the target, the
// row expected after, and the values the solver's trace must hold. The cases with wwEtOH 0 and
// ionic "0" are the ones named WithoutCorrections. Check itself skips only searchSteps, and only
// when it is negative.
struct Case {
    const char* name;
    bool malic; // type code 3 (true) or 4 (false)
    Row before;
    double wwEtOH;
    const char* ionic;
    const char* targetName;
    const char* targetValue;
    Row after;
    // The text expected in AddQuant: the amount with two decimals, then cut to the cell's four
    // characters. So −0.978581 shows as "-0.9" and −0.893333 as "-0.8", not as rounded values.
    const char* added;
    const char* amount;   // 6 decimals ("" where not given)
    // BC after is BC before plus dB, shown in four characters. For example, 40.0 + 11.238912 =
    // 51.24 gives "51.2", and 40.0 + 3.782675 = 43.78 gives "43.8".
    const char* dB;       // 6 decimals
    // The search walks down from the pH before in steps of 0.001 and returns half a step above the
    // last trial. So 3.50 − 73 × 0.001 + 0.0005 = 3.4275, and 3.50 − 306 × 0.001 + 0.0005 =
    // 3.1945. The row's pH is this value with two decimals. The pH-target cases give none and
    // expect 0 steps, since their pH is the target itself.
    const char* searchPH; // 4 decimals: the pH the search returned
    long searchSteps;     // −1 where not given
};

// Each worked case runs twice, once with the addition at number 1 and once at number 3.
class MalicAdditionTest : public ::testing::TestWithParam<Case> {};

// Builds the wine with the case's row at number n − 1 and the addition at number n, runs the whole
// forecast, then compares the row, the written amount and the solver's trace. IonStr[n] must stay
// empty. bounded and unchanged must both be false, so each worked row is a computed answer rather
// than the row before carried over.
void Check(const Case& c, int n) {
    auto w = CaseWine(c.before, c.wwEtOH, c.ionic,
                      c.malic ? wine::kMalicAddition : wine::kLMalicAddition, c.targetName,
                      c.targetValue, n);
    forecast::Calculate(w);
    const auto& t = forecast::LastSolverTrace();
    ExpectRow(w, n, c.after);
    EXPECT_EQ(w.AddQuant[n], c.added);
    EXPECT_TRUE(w.IonStr[n].empty());
    ORVA_EXPECT_FIXED(t.amount, 6, c.amount);
    ORVA_EXPECT_FIXED(t.dB, 6, c.dB);
    ORVA_EXPECT_FIXED(t.pH, 4, c.searchPH);
    if (c.searchSteps >= 0) {
        EXPECT_EQ(t.searchSteps, c.searchSteps);
    }
    EXPECT_FALSE(t.bounded);
    EXPECT_FALSE(t.unchanged);
}

// With n = 1 the analysis is row 0, directly before the addition.
TEST_P(MalicAdditionTest, ForecastsTheRow) {
    Check(GetParam(), 1);
}

// With the addition at number 3, numbers 1 and 2 carry the initial-data code and row 2 holds the
// analysis. Getting the same expected values as at number 1 shows that only row n − 1 is read.
TEST_P(MalicAdditionTest, ReadsOnlyRowNMinusOne) {
    Check(GetParam(), 3);
}

// With A the amount, TA after = TA before + A × 150/134, and MA after = MA before + A/2 for malic
// or + A for L-malic. MalicPHTarget: 6.00 + 2.960195 × 150/134 = 9.314 ("9.31") and 2.00 + 1.480 =
// "3.48". LMalicPHTarget: 2.00 + 2.964251 = "4.96". A TA target fixes A = (target − 6.00) ×
// 134/150, so 7.00 gives 0.893333 and 12.0 gives 5.36 for both acids. MA after is then 2.45 or
// 2.89, and 4.68 or 7.36.
INSTANTIATE_TEST_SUITE_P(WorkedRows, MalicAdditionTest,
                         ::testing::Values(Case{"MalicPHTarget",
                                                true,
                                                kWine,
                                                10.44,
                                                "50",
                                                "pH",
                                                "3.30",
                                                {"3.30", "9.31", "3.48", "1.20", "51.2", "3.00"},
                                                "2.96",
                                                "2.960195",
                                                "11.238912",
                                                "",
                                                0},
                                           Case{"LMalicPHTarget",
                                                false,
                                                kWine,
                                                10.44,
                                                "50",
                                                "pH",
                                                "3.30",
                                                {"3.30", "9.32", "4.96", "1.20", "51.2", "3.00"},
                                                "2.96",
                                                "2.964251",
                                                "11.234969",
                                                "",
                                                0},
                                           Case{"MalicAcidityTarget",
                                                true,
                                                kWine,
                                                10.44,
                                                "50",
                                                "TA",
                                                "7.00",
                                                {"3.43", "7.00", "2.45", "1.20", "43.8", "3.00"},
                                                "0.89",
                                                "0.893333",
                                                "3.782675",
                                                "3.4275",
                                                73},
                                           Case{"LMalicAcidityTarget",
                                                false,
                                                kWine,
                                                10.44,
                                                "50",
                                                "TA",
                                                "7.00",
                                                {"3.43", "7.00", "2.89", "1.20", "43.8", "3.00"},
                                                "0.89",
                                                "0.893333",
                                                "3.774045",
                                                "3.4275",
                                                73},
                                           Case{"MalicHighAcidityTarget",
                                                true,
                                                kWine,
                                                10.44,
                                                "50",
                                                "TA",
                                                "12.0",
                                                {"3.19", "12.0", "4.68", "1.20", "58.1", "3.00"},
                                                "5.36",
                                                "5.360000",
                                                "",
                                                "3.1945",
                                                306},
                                           Case{"LMalicHighAcidityTarget",
                                                false,
                                                kWine,
                                                10.44,
                                                "50",
                                                "TA",
                                                "12.0",
                                                {"3.19", "12.0", "7.36", "1.20", "58.0", "3.00"},
                                                "5.36",
                                                "5.360000",
                                                "",
                                                "3.1945",
                                                306},
                                           Case{"MalicPHTargetWithoutCorrections",
                                                true,
                                                kWine,
                                                0,
                                                "0",
                                                "pH",
                                                "3.30",
                                                {"3.30", "8.94", "3.31", "1.20", "51.5", "3.00"},
                                                "2.63",
                                                "2.625194",
                                                "",
                                                "",
                                                0},
                                           Case{"LMalicAcidityTargetWithoutCorrections",
                                                false,
                                                kWine,
                                                0,
                                                "0",
                                                "TA",
                                                "7.00",
                                                {"3.42", "7.00", "2.89", "1.20", "44.1", "3.00"},
                                                "0.89",
                                                "",
                                                "",
                                                "3.4195",
                                                81},
                                           Case{"MalicAcidityTargetEqualToTheWine",
                                                true,
                                                kWine,
                                                10.44,
                                                "50",
                                                "TA",
                                                "6.00",
                                                {"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"},
                                                "0.00",
                                                "0.000000",
                                                "0.000000",
                                                "",
                                                0},
                                           Case{"LMalicAcidityTargetEqualToTheWine",
                                                false,
                                                kWine,
                                                10.44,
                                                "50",
                                                "TA",
                                                "6.00",
                                                {"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"},
                                                "0.00",
                                                "0.000000",
                                                "0.000000",
                                                "",
                                                0},
                                           Case{"MalicPHTargetAboveTheWine",
                                                true,
                                                kWine,
                                                10.44,
                                                "50",
                                                "pH",
                                                "3.60",
                                                {"3.60", "4.90", "1.51", "1.20", "35.5", "3.00"},
                                                "-0.9",
                                                "-0.978581",
                                                "",
                                                "",
                                                0},
                                           Case{"MalicAcidityTargetBelowTheWine",
                                                true,
                                                kWine,
                                                10.44,
                                                "50",
                                                "TA",
                                                "5.00",
                                                {"3.50", "5.00", "1.55", "1.20", "36.0", "3.00"},
                                                "-0.8",
                                                "",
                                                "",
                                                "3.4995",
                                                1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pH cell takes the target text as written, so "3.3" stays "3.3" instead of becoming "3.30".
// The amount is the same 2.96 as for the target "3.30".
TEST(MalicAddition, PHOfTheRowIsTheTargetTextItself) {
    auto w = CaseWine(kWine, 10.44, "50", wine::kMalicAddition, "pH", "3.3");
    forecast::Calculate(w);
    EXPECT_EQ(w.pH[1], "3.3");
    EXPECT_EQ(w.AddQuant[1], "2.96");
}

// The wine is given as short texts to show which cells are rewritten. With a target equal to the
// TA of 6, nothing is added.
TEST(MalicAddition, PotassiumAndTartaricAreCopiedAsText) {
    auto w = CaseWine({"3.5", "6", "2", "1.2", "40", "3"}, 10.44, "50", wine::kLMalicAddition, "TA",
                      "6.00");
    forecast::Calculate(w);
    // A = 0: the computed cells are re-formatted, K and Tartaric stay texts.
    ExpectRow(w, 1, {"3.50", "6.00", "2.00", "1.2", "40.0", "3"});
    EXPECT_EQ(w.AddQuant[1], "0.00");
}

// Only the exact name "pH" selects the pH target. The lower-case "ph", an empty or blank name and
// "MA" all give the row of MalicAcidityTarget, so the name comparison is case-sensitive and every
// other name falls to the acidity target.
TEST(MalicAddition, AnyNameButPHIsTheAcidityTarget) {
    for (const char* name : {"TA", "", "  ", "ph", "MA"}) {
        auto w = CaseWine(kWine, 10.44, "50", wine::kMalicAddition, name, "7.00");
        forecast::Calculate(w);
        ExpectRow(w, 1, {"3.43", "7.00", "2.45", "1.20", "43.8", "3.00"});
    }
}

// MA0 + A/2 evaluated in extended precision: A = (3.75 − 3.00) · 134/150 is
// held as the double just above 0.67, so 2.00 + A/2 lies just above 2.335
// and prints 2.34 (a double sum would round to just below and print 2.33).
TEST(MalicAddition, HalfTheAmountIsAddedInExtendedPrecision) {
    auto w = CaseWine({"3.50", "3.00", "2.00", "1.20", "40.0", "3.00"}, 10.44, "50",
                      wine::kMalicAddition, "TA", "3.75");
    forecast::Calculate(w);
    EXPECT_EQ(w.MA[1], "2.34");
    EXPECT_EQ(w.TA[1], "3.75");
}

} // namespace
