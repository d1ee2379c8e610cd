// The floors of the bitartrate precipitation compare in extended precision:
// the tartaric base of an addition, T0 + A, enters unrounded, so a base that
// lies a few units of the 64-bit significand above P + 0.1 lets one more step
// run than the same base rounded to a double.

#include "chemistry/solver_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace orva::chemistry;

TEST(PrecipitateBitartrate, TartaricFloorComparesTheUnroundedBase) {
    double pK1 = kTartaricPK1, pK2 = kTartaricPK2, g1 = 1, g2 = 1;
    CorrectPKForAlcohol(pK1, pK2, 10.44);
    ActivityCoefficients(g1, g2, 50);

    // P after k held steps of 0.0001, and a base just above P + 0.1 in
    // extended precision whose nearest double lies at or below P + 0.1: the
    // first three such k from 1500.
    struct Case {
        long steps;
        long double base;
    };
    std::vector<Case> cases;
    double P = 0;
    for (long k = 1; k <= 5000 && cases.size() < 3; ++k) {
        P = static_cast<double>(P + 0.0001L);
        const long double base = std::nextafter(static_cast<long double>(P) + 0.1L, 1.0L);
        if (k >= 1500 && base - P > 0.1L &&
            !(static_cast<long double>(static_cast<double>(base)) - P > 0.1L))
            cases.push_back({k, base});
    }
    ASSERT_EQ(cases.size(), 3u);

    for (const auto& [steps, base] : cases) {
        SCOPED_TRACE(steps);
        auto run = [&](long double Tb) {
            TartratePools pools;
            CorrectedDiproticFractions(pools.F0, pools.F1, pools.F2, "3.50", pK1, pK2, g1, g2);
            pools.H2T = static_cast<double>(3.0L * pools.F0);
            pools.HT = static_cast<double>(3.0L * pools.F1);
            pools.T2 = static_cast<double>(3.0L * pools.F2);
            pools.pH = 3.50;
            PrecipitationConstants c;
            c.W = 40.0;
            c.pK1 = pK1;
            c.pK2 = pK2;
            c.gamma1 = g1;
            c.gamma2 = g2;
            c.Tb = Tb;
            c.Kb = 10.0;
            return PrecipitateBitartrate(
                pools, c, [](double, const TartratePools&) { return true; }, [](double) {});
        };
        // The floor stops the run at the first P with Tb − P ≤ 0.1.
        const auto unrounded = run(base);
        EXPECT_FALSE(unrounded.bounded);
        EXPECT_EQ(unrounded.precipitationSteps, steps + 1);
        const auto rounded = run(static_cast<double>(base));
        EXPECT_EQ(rounded.precipitationSteps, steps);
    }
}

} // namespace
