// Tartaric additions computed through Calculate on a wine built for each case:
// the worked rows and intermediate values of the tartaric addition.

#include "solver_case.h"

#include "chemistry/number_text.h"
#include "forecast/calculate.h"
#include "forecast/solver_trace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace orva;
using chemistry::FixedPoint;
using forecast_test::Row;

// A wine whose treatment 1 is a tartaric addition started from `before`.
wine::TWineClass TartaricWine(Row before, double wwEtOH, const char* ionic, const char* targetName,
                              const char* targetValue) {
    // CaseWine builds the wine with treatment 1 as a tartaric addition toward the given target,
    // and the treatment name is written only after it returns, so the name set here is the one
    // that Calculate sees.
    wine::TWineClass w = forecast_test::CaseWine(before, wwEtOH, ionic, wine::kTartaricAddition,
                                                 targetName, targetValue);
    w.TreatmentName[1] = wine::kTartaricName;
    return w;
}

// One worked row: the starting wine, the corrections (wwEtOH and ionic), the target, and the
// expected texts of treatment 1. It also holds solver trace values that are checked only when
// given: an empty string or -1 means that trace value is not checked.
struct Case {
    const char* name;
    Row before;
    double wwEtOH;
    const char* ionic;
    const char* targetName;
    const char* targetValue;
    Row after;
    const char* added;
    // Intermediate values, six decimals ("" where the case gives none).
    const char* amount;
    const char* prePrecipitationPH;
    // Checked against the trace P printed to four decimals. In the two cases where the wine
    // already meets its target, it is expected to be "0.0000".
    const char* P;           // four decimals
    // A negative count means the case gives no expected value. A zero count is a real expectation,
    // as in the two cases where the target equals the wine.
    long precipitationSteps; // -1 where not given
    long passes;             // -1 where not given
    long searchSteps;        // -1 where not given
};

// The starting row shared by most cases. When the target equals the wine's own pH (3.50) or TA
// (6.00), the expected after-row is this same row and the addition is "0.00".
const Row kWine{"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"};

class TartaricAdditionTest : public ::testing::TestWithParam<Case> {};

// Every check compares texts, not doubles, so a case fails on a change of width or rounding as
// well as a change of value.
TEST_P(TartaricAdditionTest, ForecastsTheRow) {
    const Case& c = GetParam();
    auto w = TartaricWine(c.before, c.wwEtOH, c.ionic, c.targetName, c.targetValue);
    // The trace is read straight after Calculate. Each check below assumes it describes this
    // wine's solve.
    forecast::Calculate(w);
    const auto& t = forecast::LastSolverTrace();
    // Only row 1 is checked. Row 0 holds the wine as entered, and TartaricWine put the addition in
    // treatment 1.
    EXPECT_EQ(w.pH[1], c.after.pH);
    EXPECT_EQ(w.TA[1], c.after.TA);
    EXPECT_EQ(w.MA[1], c.after.MA);
    EXPECT_EQ(w.K[1], c.after.K);
    EXPECT_EQ(w.BC[1], c.after.BC);
    // Tartaric rises with a positive addition and falls with a negative one. In
    // PHTargetAboveTheWine it goes from 3.00 to 2.41 for an addition of -0.589826.
    EXPECT_EQ(w.Tartaric[1], c.after.Tartaric);
    // The added text keeps four characters and is not rounded. So -0.589826 shows as "-0.5" and
    // -1.428571 as "-1.4", while 1.530884 shows as "1.53".
    EXPECT_EQ(w.AddQuant[1], c.added);
    // The first character of an empty string is the terminating null, so an empty expectation
    // skips the comparison.
    if (*c.amount) {
        // The amount follows the TA change linearly in these rows. A rise of 1.00 (6.00 to 7.00)
        // gives 1.428571, and a fall of 1.00 (to 5.00) gives -1.428571.
        EXPECT_EQ(FixedPoint(t.amount, 0, 6), c.amount);
    }
    if (*c.prePrecipitationPH) {
        EXPECT_EQ(FixedPoint(t.prePrecipitationPH, 0, 6), c.prePrecipitationPH);
    }
    if (*c.P) {
        EXPECT_EQ(FixedPoint(t.P, 0, 4), c.P);
    }
    // The count checks use -1 as "not given" because 0 is a meaningful expectation for a wine that
    // already meets its target.
    if (c.precipitationSteps >= 0) {
        EXPECT_EQ(t.precipitationSteps, c.precipitationSteps);
    }
    if (c.passes >= 0) {
        EXPECT_EQ(t.passes, c.passes);
    }
    if (c.searchSteps >= 0) {
        // Only the TA-target cases give searchSteps: 165 for a rise to 7.00, 1 for a fall to 5.00,
        // and 0 when the target equals the wine.
        EXPECT_EQ(t.searchSteps, c.searchSteps);
    }
    // No case in this suite, including the negative additions, is expected to set the trace's
    // bounded flag.
    EXPECT_FALSE(t.bounded);
}

// The lambda turns each Case name into the test's suffix. googletest accepts only letters, digits
// and underscores there, and a repeated name would fail the suite, so each name must be unique.
INSTANTIATE_TEST_SUITE_P(WorkedRows, TartaricAdditionTest,
                         ::testing::Values(Case{"PHTarget",
                                                kWine,
                                                10.44,
                                                "50",
                                                "pH",
                                                "3.30",
                                                {"3.30", "7.22", "2.00", "1.04", "44.2", "3.91"},
                                                "1.53",
                                                "1.530884",
                                                "3.326087",
                                                "0.6180",
                                                6180,
                                                8,
                                                -1},
                                           Case{"PHTargetWithoutCorrections",
                                                kWine,
                                                0,
                                                "0",
                                                "pH",
                                                "3.30",
                                                {"3.30", "7.15", "2.00", "1.04", "44.0", "3.85"},
                                                "1.46",
                                                "1.460106",
                                                "",
                                                "0.6121",
                                                -1,
                                                -1,
                                                -1},
                                           Case{"AcidityTarget",
                                                kWine,
                                                10.44,
                                                "50",
                                                "TA",
                                                "7.00",
                                                {"3.31", "7.14", "2.00", "1.05", "43.9", "3.85"},
                                                "1.43",
                                                "1.428571",
                                                "3.335500",
                                                "0.5832",
                                                -1,
                                                -1,
                                                165},
                                           Case{"PHTargetEqualToTheWine",
                                                kWine,
                                                10.44,
                                                "50",
                                                "pH",
                                                "3.50",
                                                {"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"},
                                                "0.00",
                                                "0.000000",
                                                "",
                                                "0.0000",
                                                0,
                                                0,
                                                -1},
                                           Case{"AcidityTargetEqualToTheWine",
                                                kWine,
                                                10.44,
                                                "50",
                                                "TA",
                                                "6.00",
                                                {"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"},
                                                "0.00",
                                                "0.000000",
                                                "",
                                                "0.0000",
                                                0,
                                                0,
                                                0},
                                           Case{"PHTargetAboveTheWine",
                                                kWine,
                                                10.44,
                                                "50",
                                                "pH",
                                                "3.60",
                                                {"3.59", "5.41", "2.00", "1.20", "37.3", "2.41"},
                                                "-0.5",
                                                "-0.589826",
                                                "3.586957",
                                                "0.0001",
                                                1,
                                                1,
                                                -1},
                                           Case{"AcidityTargetBelowTheWine",
                                                kWine,
                                                10.44,
                                                "50",
                                                "TA",
                                                "5.00",
                                                {"3.50", "4.57", "2.00", "1.20", "33.3", "1.57"},
                                                "-1.4",
                                                "-1.428571",
                                                "3.499500",
                                                "",
                                                -1,
                                                -1,
                                                1},
                                           Case{"LowPotassium",
                                                {"3.50", "6.00", "2.00", "0.30", "40.0", "3.00"},
                                                10.44,
                                                "50",
                                                "pH",
                                                "3.30",
                                                {"3.32", "7.41", "2.00", "0.23", "45.9", "4.28"},
                                                "1.53",
                                                "",
                                                "",
                                                "0.2514",
                                                -1,
                                                -1,
                                                -1},
                                           Case{"AcidityCutToFourCharacters",
                                                {"3.00", "9.00", "2.00", "0.80", "40.0", "3.00"},
                                                10.44,
                                                "50",
                                                "pH",
                                                "2.90",
                                                {"2.89", "10.1", "2.00", "0.71", "43.4", "3.97"},
                                                "1.33",
                                                "",
                                                "",
                                                "",
                                                -1,
                                                -1,
                                                -1},
                                           Case{"BufferCapacityCutToFourCharacters",
                                                {"3.50", "6.00", "2.00", "1.20", "120.", "3.00"},
                                                10.44,
                                                "50",
                                                "TA",
                                                "7.00",
                                                {"3.43", "7.06", "2.00", "1.01", "123.", "3.69"},
                                                "1.43",
                                                "",
                                                "",
                                                "",
                                                -1,
                                                -1,
                                                -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The solver's own pH, 3.298399, lands just below the target. It still prints as the "3.30" text
// that PHTarget expects for row 1.
TEST(TartaricAddition, IntermediateValuesOfThePHTarget) {
    auto w = TartaricWine(kWine, 10.44, "50", "pH", "3.30");
    forecast::Calculate(w);
    const auto& t = forecast::LastSolverTrace();
    EXPECT_EQ(FixedPoint(t.Q0, 0, 6), "2.255734");
    EXPECT_EQ(FixedPoint(t.pH, 0, 6), "3.298399");
    EXPECT_EQ(FixedPoint(t.potassium, 0, 6), "1.038908");
    EXPECT_EQ(FixedPoint(t.dB, 0, 6), "4.181697");
}

// With a TA target the pH is an outcome, not the goal. Here 3.309768 is the value that the
// AcidityTarget row prints as "3.31".
TEST(TartaricAddition, AcidityTargetPrecipitatesToThePH) {
    auto w = TartaricWine(kWine, 10.44, "50", "TA", "7.00");
    forecast::Calculate(w);
    EXPECT_EQ(FixedPoint(forecast::LastSolverTrace().pH, 0, 6), "3.309768");
}

// Calculate is run again on its own output. Every treatment row, row 0 included, must keep the
// same texts, so a second run does not compound the addition.
TEST(TartaricAddition, RecalculatingTwiceChangesNothing) {
    auto w = TartaricWine(kWine, 10.44, "50", "pH", "3.30");
    forecast::Calculate(w);
    // A full copy taken after the first run, so the second run cannot change what it is compared
    // with.
    const auto once = w;
    forecast::Calculate(w);
    for (int n = 0; n < wine::kTreatmentNumbers; ++n) {
        EXPECT_EQ(w.pH[n], once.pH[n]);
        EXPECT_EQ(w.TA[n], once.TA[n]);
        EXPECT_EQ(w.K[n], once.K[n]);
        EXPECT_EQ(w.BC[n], once.BC[n]);
        EXPECT_EQ(w.Tartaric[n], once.Tartaric[n]);
        EXPECT_EQ(w.AddQuant[n], once.AddQuant[n]);
    }
}

} // namespace
