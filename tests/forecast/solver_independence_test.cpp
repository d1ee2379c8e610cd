// Each solver decides from its own run alone: a solver called right after
// another one that ended on its loop bound forecasts its row as it would in
// a fresh recalculation, and its trace reaches the caller through the
// optional out-parameter.

#include "solver_case.h"

namespace {

using namespace orva;
using namespace orva::forecast_test;

// A precipitation at a buffer capacity of 0: the pH is no number after the
// first step and the run ends on its bound.
forecast::SolverTrace BoundedPrecipitation() {
    auto w = CaseWine({"3.50", "6.00", "2.00", "1.20", "0", "3.00"}, 10.44, "50",
                      wine::kBitartratePrecipitation, "TA", "5.50");
    forecast::SolverTrace trace;
    forecast::CalcKHTaPrecipitation(w, 1, &trace);
    EXPECT_TRUE(trace.bounded);
    EXPECT_TRUE(trace.unchanged);
    return trace;
}

TEST(SolverIndependence, MalicAdditionAfterABoundedRunIsForecast) {
    BoundedPrecipitation();
    auto w = CaseWine({"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"}, 10.44, "50",
                      wine::kMalicAddition, "pH", "3.30");
    forecast::CalcMalicAddition(w, 1, true);
    EXPECT_EQ(w.pH[1], "3.30");
    EXPECT_EQ(w.TA[1], "9.31");
    EXPECT_EQ(w.AddQuant[1], "2.96");
    ExpectRow(w, 1, {"3.30", "9.31", "3.48", "1.20", "51.2", "3.00"});
    EXPECT_FALSE(forecast::LastSolverTrace().bounded);
    EXPECT_FALSE(forecast::LastSolverTrace().unchanged);
}

TEST(SolverIndependence, MalolacticWithoutChangeAfterABoundedRunIsForecast) {
    // A final malic acid equal to the one before: no search runs, and the
    // malic acid cell takes the target text as it stands.
    BoundedPrecipitation();
    auto w = CaseWine({"3.30", "7.50", "3.00", "1.20", "45.0", "4.00"}, 10.44, "50",
                      wine::kMalolactic, "MA", "3.0");
    forecast::SolverTrace trace;
    forecast::CalcMalolactic(w, 1, &trace);
    EXPECT_FALSE(trace.bounded);
    EXPECT_FALSE(trace.unchanged);
    EXPECT_EQ(w.MA[1], "3.0");
    ExpectRow(w, 1, {"3.30", "7.50", "3.0", "1.20", "45.0", "4.00"});
}

TEST(SolverIndependence, DirectCallsGiveTheCellsOfARecalculation) {
    // Every solver, each called directly right after a bounded run, writes
    // what a fresh recalculation writes, and hands the caller the record
    // that the thread's last trace keeps.
    struct Step {
        std::uint8_t code;
        const char* targetName;
        const char* targetValue;
    };
    const Step steps[] = {
        {wine::kTartaricAddition, "pH", "3.30"},
        {wine::kTartaricAddition, "TA", "7.00"},
        {wine::kMalicAddition, "pH", "3.30"},
        {wine::kLMalicAddition, "TA", "7.00"},
        {wine::kMalolactic, "MA", "0.10"},
        {wine::kBitartratePrecipitation, "K+", "1.00"},
        {wine::kCaCO3DoubleSalt, "TA", "5.00"},
        {wine::kCaCO3SingleSalt, "pH", "3.70"},
        {wine::kPotassiumCarbonate, "pH", "3.70"},
        {wine::kHydratedPotassiumCarbonate, "TA", "5.00"},
    };
    for (const Step& s : steps) {
        const auto fresh = [&] {
            return CaseWine({"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"}, 10.44, "50", s.code,
                            s.targetName, s.targetValue);
        };
        auto expected = fresh();
        forecast::Calculate(expected);

        BoundedPrecipitation();
        auto w = fresh();
        forecast::SolverTrace trace;
        switch (s.code) {
        case wine::kTartaricAddition:
            forecast::CalcTartaricAddition(w, 1, &trace);
            break;
        case wine::kMalicAddition:
        case wine::kLMalicAddition:
            forecast::CalcMalicAddition(w, 1, s.code == wine::kMalicAddition, &trace);
            break;
        case wine::kMalolactic:
            forecast::CalcMalolactic(w, 1, &trace);
            break;
        case wine::kBitartratePrecipitation:
            forecast::CalcKHTaPrecipitation(w, 1, &trace);
            break;
        case wine::kCaCO3DoubleSalt:
            forecast::CalcCaCO3DoubleSalt(w, 1, &trace);
            break;
        case wine::kCaCO3SingleSalt:
            forecast::CalcCaCO3SingleSalt(w, 1, &trace);
            break;
        default:
            forecast::CalcPotassiumCarbonate(w, 1, s.code == wine::kHydratedPotassiumCarbonate,
                                             &trace);
            break;
        }
        const std::string name = std::to_string(s.code) + " " + s.targetName;
        EXPECT_EQ(w.pH[1], expected.pH[1]) << name;
        EXPECT_EQ(w.TA[1], expected.TA[1]) << name;
        EXPECT_EQ(w.MA[1], expected.MA[1]) << name;
        EXPECT_EQ(w.K[1], expected.K[1]) << name;
        EXPECT_EQ(w.BC[1], expected.BC[1]) << name;
        EXPECT_EQ(w.Tartaric[1], expected.Tartaric[1]) << name;
        EXPECT_EQ(w.AddQuant[1], expected.AddQuant[1]) << name;
        EXPECT_FALSE(trace.unchanged) << name;
        EXPECT_FALSE(trace.bounded) << name;
        const auto& last = forecast::LastSolverTrace();
        EXPECT_EQ(last.pH, trace.pH) << name;
        EXPECT_EQ(last.amount, trace.amount) << name;
        EXPECT_EQ(last.searchSteps, trace.searchSteps) << name;
    }
}

} // namespace
