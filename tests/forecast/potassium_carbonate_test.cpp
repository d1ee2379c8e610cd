// Potassium carbonate additions, anhydrous and hydrated, through
// Calculate: the worked rows, the intermediate values, and the choices the
// description leaves open (the pH of the buffer term for a TA target, a
// buffer capacity that is not positive).

#include "solver_case.h"

#include "chemistry/primitives.h"
#include "chemistry/solver_steps.h"

#include <string>

namespace {

using namespace orva;
using namespace orva::forecast_test;

// The row before treatment n, in the `Row` field order pH, TA, MA, K, BC, Tartaric. Every case
// uses it except LowPotassium.
const Row kWine{"3.10", "9.00", "2.00", "1.00", "50.0", "4.00"};
// The same wine with K lowered from 1.00 to 0.30. With a TA target of 7.00 it needs more carbonate
// (1.42) and finishes in a single pass.
const Row kLowPotassium{"3.10", "9.00", "2.00", "0.30", "50.0", "4.00"};

// One worked row. Each expected value is the printed text of a cell or the fixed-point text of a
// trace value. For `r`, `P` and `dB`, an empty string skips the check, because `ORVA_EXPECT_FIXED`
// only compares non-empty text.
struct Case {
    const char* name;
    // Selects `kHydratedPotassiumCarbonate` instead of `kPotassiumCarbonate` as the treatment code
    // in `Check`.
    bool hydrated;
    Row before;
    // Wine-wide alcohol figure; 10.44 is what `AlcoholByWeight` gives for "13.0". Together with
    // `ionic`, a value of 0 and "0" turns both corrections off in the last worked row.
    double wwEtOH;
    const char* ionic;
    const char* targetName;
    const char* targetValue;
    Row after;
    const char* added;
    const char* r;  // 4 decimals
    const char* P;  // 4 decimals
    long passes;    // −1 where not given
    const char* dB; // 2 decimals
};

class PotassiumCarbonateTest : public ::testing::TestWithParam<Case> {};

// Builds the wine so that treatment n reads row n − 1 and runs the whole recalculation. It then
// compares row n cell by cell, the added amount, and the trace values at the decimals the rows
// print. It also requires that the ionic strength cell of row n stays empty, and that the run
// neither ended on its bound nor was treated as unchanged.
void Check(const Case& c, int n) {
    auto w = CaseWine(c.before, c.wwEtOH, c.ionic,
                      c.hydrated ? wine::kHydratedPotassiumCarbonate : wine::kPotassiumCarbonate,
                      c.targetName, c.targetValue, n);
    forecast::Calculate(w);
    // The trace is the one left by the last solver run, so it must be read after `Calculate` and
    // before any further run.
    const auto& t = forecast::LastSolverTrace();
    ExpectRow(w, n, c.after);
    EXPECT_EQ(w.AddQuant[n], c.added);
    EXPECT_TRUE(w.IonStr[n].empty());
    // `amount` is the unrounded addition. In PHTarget, 0.7916 prints as the `AddQuant` text 0.79.
    ORVA_EXPECT_FIXED(t.amount, 4, c.r);
    ORVA_EXPECT_FIXED(t.P, 4, c.P);
    ORVA_EXPECT_FIXED(t.dB, 2, c.dB);
    // A negative `passes` value means the case gives no pass count, so the check is skipped.
    if (c.passes >= 0) {
        EXPECT_EQ(t.passes, c.passes);
    }
    EXPECT_FALSE(t.bounded);
    EXPECT_FALSE(t.unchanged);
}

// For n = 1, row n − 1 is the initial data itself.
TEST_P(PotassiumCarbonateTest, ForecastsTheRow) {
    Check(GetParam(), 1);
}

// For n = 6, row 0 holds a different wine and numbers 1 to 5 are skipped. A solver that read any
// row other than 5 would print different cells.
TEST_P(PotassiumCarbonateTest, ReadsOnlyRowNMinusOne) {
    Check(GetParam(), 6);
}

// The hydrated rows share every cell, P, dB and pass count with their anhydrous twins; only the
// added amount grows by 165.24/138.21 (about 1.1956), so 0.7916 becomes 0.946, printed 0.95, and
// 0.7088 becomes 0.847, printed 0.85. A TA target equal to the wine's 9.00 adds 0.00 with zero
// passes yet is still not flagged unchanged. Dropping the alcohol and ionic corrections moves the
// pH target's row to 3.28 and 0.76.
INSTANTIATE_TEST_SUITE_P(WorkedRows, PotassiumCarbonateTest,
                         ::testing::Values(Case{"PHTarget",
                                                false,
                                                kWine,
                                                10.44,
                                                "50",
                                                "pH",
                                                "3.30",
                                                {"3.29", "7.58", "2.00", "1.16", "44.9", "2.89"},
                                                "0.79",
                                                "0.7916",
                                                "1.1122",
                                                9,
                                                "5.10"},
                                           Case{"HydratedPHTarget",
                                                true,
                                                kWine,
                                                10.44,
                                                "50",
                                                "pH",
                                                "3.30",
                                                {"3.29", "7.58", "2.00", "1.16", "44.9", "2.89"},
                                                "0.95",
                                                "",
                                                "1.1122",
                                                9,
                                                "5.10"},
                                           Case{"AcidityTarget",
                                                false,
                                                kWine,
                                                10.44,
                                                "50",
                                                "TA",
                                                "8.00",
                                                {"3.26", "7.73", "2.00", "1.14", "45.4", "2.99"},
                                                "0.71",
                                                "0.7088",
                                                "1.0090",
                                                -1,
                                                ""},
                                           Case{"HydratedAcidityTarget",
                                                true,
                                                kWine,
                                                10.44,
                                                "50",
                                                "TA",
                                                "8.00",
                                                {"3.26", "7.73", "2.00", "1.14", "45.4", "2.99"},
                                                "0.85",
                                                "",
                                                "1.0090",
                                                -1,
                                                ""},
                                           Case{"AcidityTargetEqualToTheWine",
                                                false,
                                                kWine,
                                                10.44,
                                                "50",
                                                "TA",
                                                "9.00",
                                                {"3.10", "9.00", "2.00", "1.00", "50.0", "4.00"},
                                                "0.00",
                                                "0.0000",
                                                "0.0000",
                                                0,
                                                "0.00"},
                                           Case{"LowPotassium",
                                                false,
                                                kLowPotassium,
                                                10.44,
                                                "50",
                                                "TA",
                                                "7.00",
                                                {"3.49", "7.08", "2.00", "0.90", "46.4", "3.23"},
                                                "1.42",
                                                "1.4175",
                                                "0.7673",
                                                1,
                                                ""},
                                           Case{"PHTargetWithoutCorrections",
                                                false,
                                                kWine,
                                                0,
                                                "0",
                                                "pH",
                                                "3.30",
                                                {"3.28", "7.65", "2.00", "1.16", "45.0", "2.95"},
                                                "0.76",
                                                "0.7604",
                                                "1.0524",
                                                -1,
                                                ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PotassiumCarbonate, IntermediateValuesOfThePHTarget) {
    auto w = CaseWine(kWine, 10.44, "50", wine::kPotassiumCarbonate, "pH", "3.30");
    forecast::Calculate(w);
    const auto& t = forecast::LastSolverTrace();
    // Q0 is another intermediate value of the pH target run, checked to four decimals.
    EXPECT_EQ(Fixed(t.Q0, 4), "1.8376");
    // About eleven thousand precipitation steps and ten thousand
    // re-equilibration steps in nine cycles.
    EXPECT_EQ(t.precipitationSteps, 11122);
    EXPECT_EQ(t.reequilibrationSteps, 9695);
    // The same nine passes the PHTarget row reports.
    EXPECT_EQ(t.passes, 9);
}

// For each pH target, both salts must print identical row 1 cells. Their amounts must differ only
// by the constant factor, to within 1e-12.
TEST(PotassiumCarbonate, BothSaltsGiveTheSameForecast) {
    for (const char* target : {"3.20", "3.30", "3.50"}) {
        auto a = CaseWine(kWine, 10.44, "50", wine::kPotassiumCarbonate, "pH", target);
        auto h = CaseWine(kWine, 10.44, "50", wine::kHydratedPotassiumCarbonate, "pH", target);
        forecast::Calculate(a);
        // The amount is taken right after its own run, because the next `Calculate` replaces the
        // last trace.
        const double ra = forecast::LastSolverTrace().amount;
        forecast::Calculate(h);
        const double rh = forecast::LastSolverTrace().amount;
        EXPECT_EQ(a.pH[1], h.pH[1]);
        EXPECT_EQ(a.TA[1], h.TA[1]);
        EXPECT_EQ(a.K[1], h.K[1]);
        EXPECT_EQ(a.BC[1], h.BC[1]);
        EXPECT_EQ(a.Tartaric[1], h.Tartaric[1]);
        EXPECT_NEAR(rh / ra, 165.24 / 138.21, 1e-12);
    }
}

// Choice: for a TA target the buffer capacity lost with the precipitated
// tartaric acid is evaluated at the pH the wine ends at, as the row shows it
// (the pH cell, 2 decimals) — the counterpart of the pH target, which uses the
// target pH text, the pH the wine is meant to end at.
TEST(PotassiumCarbonate, AcidityTargetEvaluatesTheBufferTermAtTheForecastPH) {
    auto w = CaseWine(kWine, 10.44, "50", wine::kPotassiumCarbonate, "TA", "8.00");
    forecast::Calculate(w);
    const auto& t = forecast::LastSolverTrace();
    // The pK values receive the same alcohol correction as the wine, 10.44, so the expected value
    // is formed the way the solver forms it.
    double pK1 = chemistry::kTartaricPK1, pK2 = chemistry::kTartaricPK2;
    chemistry::CorrectPKForAlcohol(pK1, pK2, 10.44);
    // The capacity is taken at the printed pH (3.26, not an unrounded value) with P/150 as the
    // acid concentration. The division is done in long double before narrowing, so the exact
    // equality below holds only if the solver follows the same path.
    const double expected =
        chemistry::DiproticBufferCapacity(w.pH[1], pK1, pK2, static_cast<double>(t.P / 150.0L));
    EXPECT_EQ(w.pH[1], "3.26");
    EXPECT_EQ(t.dB, expected);
    // The resulting buffer term, 4.5728, lowers BC from 50.0 to the printed 45.4.
    EXPECT_EQ(Fixed(t.dB, 4), "4.5728");
    EXPECT_EQ(w.BC[1], "45.4");
}

// Only the exact text "pH" selects a pH target. Empty, blank, lower-case and other names all give
// the AcidityTarget row.
TEST(PotassiumCarbonate, AnyNameButPHIsAnAcidityTarget) {
    for (const char* name : {"TA", "", "  ", "ph", "K+"}) {
        auto w = CaseWine(kWine, 10.44, "50", wine::kPotassiumCarbonate, name, "8.00");
        forecast::Calculate(w);
        ExpectRow(w, 1, {"3.26", "7.73", "2.00", "1.14", "45.4", "2.99"});
    }
}

// MA passes through the treatment as its text "2", not reformatted to "2.00" as the other numeric
// cells are.
TEST(PotassiumCarbonate, MalicIsCopiedAsText) {
    auto w = CaseWine({"3.10", "9.00", "2", "1.00", "50.0", "4.00"}, 10.44, "50",
                      wine::kPotassiumCarbonate, "pH", "3.30");
    forecast::Calculate(w);
    EXPECT_EQ(w.MA[1], "2");
}

// A buffer capacity of zero: the quantity (pH target), the first pH estimate
// and the re-equilibration all divide by it. The row is row n − 1
// re-formatted with nothing added, as for a target equal to the wine.
TEST(PotassiumCarbonate, BufferCapacityZeroLeavesTheWineUnchanged) {
    // Each BC cell and the text that row 1 shows for it. Zero, negative zero and the non-number
    // "x" all print as " 0.0" with a leading blank.
    struct {
        const char *cell, *rewritten;
    } const kCells[] = {{"0", " 0.0"}, {"-0.0", " 0.0"}, {"x", " 0.0"}};
    for (const auto& bc : kCells) {
        for (auto code : {wine::kPotassiumCarbonate, wine::kHydratedPotassiumCarbonate}) {
            for (const char* name : {"pH", "TA"}) {
                // The first letter picks the target: 3.30 for "pH", 8.00 for "TA".
                auto w = CaseWine({"3.1", "9", "2", "1", bc.cell, "4"}, 10.44, "50", code, name,
                                  name[0] == 'p' ? "3.30" : "8.00");
                forecast::Calculate(w);
                // The other cells are re-formatted ("3.1" to "3.10", "9" to "9.00"), while MA
                // stays "2".
                ExpectRow(w, 1, {"3.10", "9.00", "2", "1.00", bc.rewritten, "4.00"});
                EXPECT_EQ(w.AddQuant[1], "0.00");
                // Unlike a TA target equal to the wine, this path sets the trace's unchanged flag.
                EXPECT_TRUE(forecast::LastSolverTrace().unchanged);
                // No division by the zero capacity may leave NAN or INF in any cell of rows 0 to
                // 10.
                EXPECT_TRUE(NoNonNumberCells(w));
            }
        }
    }
}

// A negative buffer capacity (left by an earlier treatment) is forecast with
// the usual formulas, the precipitation included.
TEST(PotassiumCarbonate, NegativeBufferCapacityIsForecast) {
    // −25 is taken as a number, not as zero. Both salts and both target kinds must add a non-zero
    // amount after a precipitation of at least one step.
    for (auto code : {wine::kPotassiumCarbonate, wine::kHydratedPotassiumCarbonate}) {
        for (const char* name : {"pH", "TA"}) {
            auto w = CaseWine({"3.1", "9", "2", "1", "-25", "4"}, 10.44, "50", code, name,
                              name[0] == 'p' ? "3.30" : "8.00");
            forecast::Calculate(w);
            EXPECT_FALSE(forecast::LastSolverTrace().unchanged) << name;
            EXPECT_FALSE(forecast::LastSolverTrace().bounded) << name;
            EXPECT_GT(forecast::LastSolverTrace().precipitationSteps, 0) << name;
            EXPECT_NE(w.AddQuant[1], "0.00") << name;
            EXPECT_TRUE(NoNonNumberCells(w));
        }
    }
}

} // namespace
