// The shared solver steps on the worked wine: pH 3.50, tartaric acid 3.00 g/L,
// potassium 1.20 g/L, buffer capacity 40.0 mM/pH, 13 % alcohol, 50 mM.

#include "chemistry/solver_steps.h"

#include <gtest/gtest.h>

namespace {

using namespace orva::chemistry;

// Tartaric pK values and activity coefficients for the worked wine, corrected once in the
// constructor so every test starts from the same constants.
struct WorkedWine {
    double pK1 = kTartaricPK1, pK2 = kTartaricPK2, g1 = 1, g2 = 1;
    WorkedWine() {
        CorrectPKForAlcohol(pK1, pK2, 10.44);
        ActivityCoefficients(g1, g2, 50);
    }
};

TEST(SearchpH, TartaricAdditionOfOneOverPointSeven) {
    const WorkedWine w;
    // 1/0.7 is computed in long double and narrowed once, the same way the demand below is
    // computed.
    const double A = static_cast<double>(1.0L / 0.7L);
    // The search passes each trial pH as text. The callback returns the acid demand at that pH
    // from the corrected diprotic fractions.
    const auto found = SearchpH(3.50, 40.0, [&](std::string_view text) {
        double F0 = 0, F1 = 0, F2 = 0;
        CorrectedDiproticFractions(F0, F1, F2, text, w.pK1, w.pK2, w.g1, w.g2);
        return static_cast<double>(A / 150.0L * (2.0L * F2 + F1));
    });
    EXPECT_EQ(found.steps, 165);
    EXPECT_EQ(FixedPoint(found.pH, 0, 4), "3.3355");
    EXPECT_FALSE(found.bounded);
}

// With zero demand the search stops after one step, which moves the pH from 3.50 to 3.4995.
TEST(SearchpH, NoDemandStopsAfterTheFirstStep) {
    const auto found = SearchpH(3.50, 40.0, [](std::string_view) { return 0.0; });
    EXPECT_EQ(found.steps, 1);
    EXPECT_EQ(FixedPoint(found.pH, 0, 4), "3.4995");
}

// A zero or negative W never balances a positive demand, so the search must stop at its bound
// within 3502 steps.
TEST(SearchpH, ABufferThatTakesNothingUpEndsOnTheBound) {
    for (double W : {0.0, -40.0}) {
        const auto found = SearchpH(3.50, W, [](std::string_view) { return 0.01; });
        EXPECT_TRUE(found.bounded);
        EXPECT_LE(found.steps, 3502);
    }
    // A start so large that a step of 0.001 no longer moves it could only
    // walk to the bound: the search ends at once.
    const auto huge = SearchpH(9e99, 40.0, [](std::string_view) { return 0.01; });
    EXPECT_TRUE(huge.bounded);
    EXPECT_EQ(huge.steps, 0);
}

// One goal: a potassium or an acidity target, the expected P and re-equilibration step count, and
// the final pH text.
struct PrecipitationCase {
    const char* name;
    bool potassiumTarget;
    double target;
    double P;
    long reequilibrationSteps;
    const char* pH; // five decimals
};

class PrecipitateBitartrateTest : public ::testing::TestWithParam<PrecipitationCase> {};

TEST_P(PrecipitateBitartrateTest, StopsAtTheGoal) {
    const auto& c = GetParam();
    const WorkedWine w;
    // The pools start as 3.00 split by the corrected fractions at pH 3.50.
    TartratePools pools;
    CorrectedDiproticFractions(pools.F0, pools.F1, pools.F2, "3.50", w.pK1, w.pK2, w.g1, w.g2);
    pools.H2T = static_cast<double>(3.00L * pools.F0);
    pools.HT = static_cast<double>(3.00L * pools.F1);
    pools.T2 = static_cast<double>(3.00L * pools.F2);
    pools.pH = 3.50;
    PrecipitationConstants k{40.0, w.pK1, w.pK2, w.g1, w.g2, 3.00, 1.20};
    double K = 1.20, TA = 6.00;
    PrecipitationResult r;
    if (c.potassiumTarget) {
        r = PrecipitateBitartrate(
            pools, k,
            [&](double, const TartratePools&) {
                // The run continues while K is more than 0.00005 tartaric units, scaled by
                // kPotassiumPerTartaric, above the target. The second callback updates K from each
                // new P.
                return static_cast<long double>(K) - c.target > 0.00005L * kPotassiumPerTartaric;
            },
            [&](double P) { K = static_cast<double>(1.20L - kPotassiumPerTartaric * P); });
    } else {
        r = PrecipitateBitartrate(
            pools, k,
            [&](double, const TartratePools&) {
                // The acidity goal stops within 0.00005 of TA; TA drops by P/2 as P grows.
                return static_cast<long double>(TA) - c.target > 0.00005L;
            },
            [&](double P) { TA = static_cast<double>(6.00L - static_cast<long double>(P) / 2); });
    }
    // P is compared as four-decimal text, so differences below rounding at four decimals do not
    // fail.
    EXPECT_EQ(FixedPoint(r.P, 0, 4), std::string(FixedPoint(c.P, 0, 4)));
    EXPECT_EQ(r.reequilibrationSteps, c.reequilibrationSteps);
    EXPECT_EQ(FixedPoint(pools.pH, 0, 5), c.pH);
    EXPECT_EQ(r.passes, 1);
    EXPECT_FALSE(r.bounded);
    EXPECT_EQ(pools.text.size(), 16u);
}

INSTANTIATE_TEST_SUITE_P(
    Goals, PrecipitateBitartrateTest,
    ::testing::Values(PrecipitationCase{"PotassiumTarget", true, 1.00, 0.7673, 7230, "3.47680"},
                      PrecipitationCase{"AcidityTarget", false, 5.50, 1.0000, 9435, "3.46928"}),
    [](const auto& info) { return std::string(info.param.name); });

// W = 0 must end on the bound instead of looping; the total step count stays within
// kMaxPrecipitationSteps.
TEST(PrecipitateBitartrate, NoBufferEndsWithoutHanging) {
    const WorkedWine w;
    TartratePools pools;
    CorrectedDiproticFractions(pools.F0, pools.F1, pools.F2, "3.50", w.pK1, w.pK2, w.g1, w.g2);
    pools.H2T = 3 * pools.F0;
    pools.HT = 3 * pools.F1;
    pools.T2 = 3 * pools.F2;
    pools.pH = 3.5;
    PrecipitationConstants k{0.0, w.pK1, w.pK2, w.g1, w.g2, 3.00, 1.20};
    const auto r = PrecipitateBitartrate(
        pools, k, [](double, const TartratePools&) { return true; }, [](double) {});
    EXPECT_TRUE(r.bounded);
    EXPECT_LE(r.precipitationSteps + r.reequilibrationSteps, kMaxPrecipitationSteps);
}

} // namespace
