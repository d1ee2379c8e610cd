// The loops' safety bounds must not cut short what the model computes. A
// chain of treatments that the dialogs admit can leave a row far outside the
// ranges of the initial data (a pH below 0, tens of g/L of malic acid, a
// titratable acidity below 0); the next treatment still has one exact
// answer, and the row must show it rather than the row before.

#include "solver_case.h"

#include "chemistry/solver_steps.h"
#include "wine/wine_class.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace orva;
using forecast_test::Row;

struct FarCase {
    const char* name;
    Row before;
    const char* etoh;
    const char* ionic;
    std::uint8_t code;
    const char* targetName;
    const char* targetValue;
    Row after;
    const char* amount; // "" where the treatment writes none
    long minSteps;      // search or precipitation steps the case needs at least
};

void PrintTo(const FarCase& c, std::ostream* os) {
    *os << c.name;
}

const FarCase kCases[] = {
    // A pH below 0 before the addition: the search walks on below 0 until
    // the buffer has taken up the acid.
    {"TartaricSearchBelowPHZero",
     {"-0.5", "2.91", "7.03", "2.89", "16.9", "4.14"},
     "17.5",
     "193",
     wine::kTartaricAddition,
     "TA",
     "12.8",
     {"-1.2", "16.1", "7.03", "2.43", "16.9", "16.4"},
     "14.1",
     2},
    // 30 and 40 g/L of malic acid on the lowest working buffer: the first
    // estimate lies above pH 190 and the search walks down about 224 000 and
    // 299 000 steps.
    {"MalolacticFromFarAbove",
     {"4.50", "20.0", "30.0", "1.20", "10.0", "3.00"},
     "13.0",
     "50",
     wine::kMalolactic,
     "MA",
     "0.00",
     {"31.4", "3.21", "0.00", "1.20", "5.00", "3.00"},
     "",
     200000},
    {"MalolacticFromFurtherAbove",
     {"4.80", "20.0", "40.0", "1.20", "10.0", "3.00"},
     "13.0",
     "50",
     wine::kMalolactic,
     "MA",
     "0.00",
     {"98.5", "-2.3", "0.00", "1.20", "5.00", "3.00"},
     "",
     200000},
};

class FarRows : public ::testing::TestWithParam<FarCase> {};

TEST_P(FarRows, AreForecastToTheEnd) {
    const FarCase& c = GetParam();
    const int n = 3;
    auto w = forecast_test::CaseWine(c.before, 0, c.ionic, c.code, c.targetName, c.targetValue, n);
    wine::SetAlcohol(w, c.etoh);
    forecast::Calculate(w);
    const forecast::SolverTrace trace = forecast::LastSolverTrace();
    EXPECT_FALSE(trace.bounded);
    EXPECT_FALSE(trace.unchanged);
    EXPECT_GE(trace.searchSteps + trace.precipitationSteps + trace.reequilibrationSteps,
              c.minSteps);
    forecast_test::ExpectRow(w, n, c.after);
    if (*c.amount) {
        EXPECT_EQ(w.AddQuant[n], c.amount);
    }
}

INSTANTIATE_TEST_SUITE_P(Solvers, FarRows, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FarRows, APrecipitationBeyondTheStepBoundShowsTheRowBefore) {
    // A titratable acidity of -71 makes an addition of 116 g/L whose
    // precipitation would take 2.4 million steps: beyond the bound, so the
    // row is the row before, re-formatted, with nothing added.
    const int n = 3;
    auto w = forecast_test::CaseWine({"8.37", "-71.", "0.41", "42.8", "169.", "16.2"}, 0, "79",
                                     wine::kTartaricAddition, "TA", "10.3", n);
    wine::SetAlcohol(w, "6.7");
    forecast::Calculate(w);
    const forecast::SolverTrace trace = forecast::LastSolverTrace();
    EXPECT_TRUE(trace.bounded);
    EXPECT_TRUE(trace.unchanged);
    EXPECT_EQ(trace.precipitationSteps + trace.reequilibrationSteps,
              chemistry::kMaxPrecipitationSteps);
    forecast_test::ExpectRow(w, n, {"8.37", "-71.", "0.41", "42.8", "169.", "16.2"});
    EXPECT_EQ(w.AddQuant[n], "0.00");
}

TEST(SearchpH, WalksBelowPHZeroAndStopsOnlyFarBelow) {
    // The uptake reaches the demand at pH -0.5005: 1 000 steps from 0.5.
    const auto found = chemistry::SearchpH(0.5, 10.0, [](std::string_view trial) {
        return chemistry::NumberTextValue(trial) <= -0.5 ? 0.0 : 1.0;
    });
    EXPECT_FALSE(found.bounded);
    EXPECT_EQ(chemistry::FixedPoint(found.pH, 0, 4), "-0.4995");
    // A demand that no trial pH satisfies ends at the first trial pH below
    // the lowest trial pH (the result is half a step above it).
    const auto never = chemistry::SearchpH(0.5, 10.0, [](std::string_view) { return 1.0; });
    EXPECT_TRUE(never.bounded);
    EXPECT_NEAR(never.pH, chemistry::kLowestTrialPH + 0.0005, 0.0006);
    EXPECT_LE(never.steps, 20502);
}

} // namespace
