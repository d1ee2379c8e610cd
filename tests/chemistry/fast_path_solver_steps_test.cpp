// The loops of the solver steps on the fast path against the reference path:
// a search whose demand reads the trial text and one whose demand takes the
// value read from it, and the bitartrate precipitation on both number-text
// paths, must take the same steps to the same bits.

#include "chemistry/solver_steps.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace orva::chemistry;

bool SameBits(double a, double b) {
    // The bits themselves are the point: -0.0 against 0.0, one NaN against another.
    return std::memcmp(&a, &b, sizeof a) == 0; // NOLINT(bugprone-suspicious-memory-comparison)
}

// The worked wine: 13 % alcohol (wwEtOH 10.44), 50 mM.
struct Constants {
    double tK1 = kTartaricPK1, tK2 = kTartaricPK2;
    double mK1 = kMalicPK1, mK2 = kMalicPK2;
    double lK = kLacticPK, unused = 1.0;
    double g1 = 1, g2 = 1;
    Constants() {
        CorrectPKForAlcohol(tK1, tK2, 10.44);
        CorrectPKForAlcohol(mK1, mK2, 10.44);
        CorrectPKForAlcohol(lK, unused, 10.44);
        ActivityCoefficients(g1, g2, 50);
    }
};

struct SearchCase {
    const char* name;
    double S, W, amount;
    int acid; // 0 tartaric, 1 malic, 2 lactic (monoprotic, dissociated share)
};

class SearchBothWays : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchBothWays, TextAndValueDemandsAgree) {
    const auto& c = GetParam();
    const Constants k;
    const DiproticConstants tartaric = DiproticConstantsFor(k.tK1, k.tK2);
    const DiproticConstants malic = DiproticConstantsFor(k.mK1, k.mK2);
    const MonoproticConstant lactic = MonoproticConstantFor(k.lK);
    // The demand as the solvers write it from the text, with the pK values
    // themselves; and from the value, with their powers taken once.
    auto fromText = [&](std::string_view text) {
        double f0 = 0, f1 = 0, f2 = 0;
        if (c.acid == 2) {
            MonoproticFractions(f0, f1, text, k.lK);
            return static_cast<double>(c.amount * f1);
        }
        if (c.acid == 0)
            CorrectedDiproticFractions(f0, f1, f2, text, k.tK1, k.tK2, k.g1, k.g2);
        else
            CorrectedDiproticFractions(f0, f1, f2, text, k.mK1, k.mK2, k.g1, k.g2);
        return static_cast<double>(c.amount * (2.0L * f2 + f1));
    };
    auto fromValue = [&](ReadPH pH) {
        double f0 = 0, f1 = 0, f2 = 0;
        if (c.acid == 2) {
            MonoproticFractions(f0, f1, pH, lactic);
            return static_cast<double>(c.amount * f1);
        }
        CorrectedDiproticFractions(f0, f1, f2, pH, c.acid == 0 ? tartaric : malic, k.g1, k.g2);
        return static_cast<double>(c.amount * (2.0L * f2 + f1));
    };
    const SearchResult text = SearchpH(c.S, c.W, fromText);
    const SearchResult value = SearchpH(c.S, c.W, fromValue);
    SetNumberTextPath(NumberTextPath::Reference);
    const SearchResult reference = SearchpH(c.S, c.W, fromText);
    const SearchResult referenceValue = SearchpH(c.S, c.W, fromValue);
    SetNumberTextPath(NumberTextPath::Fast);
    for (const SearchResult* r : {&value, &reference, &referenceValue}) {
        EXPECT_EQ(r->steps, text.steps);
        EXPECT_TRUE(SameBits(r->pH, text.pH)) << FixedPoint(r->pH, 0, 17);
        EXPECT_EQ(r->bounded, text.bounded);
    }
    EXPECT_GT(text.steps, 0);
}

INSTANTIATE_TEST_SUITE_P(Demands, SearchBothWays,
                         ::testing::Values(
                             // The worked tartaric search: 165 steps to 3.3355.
                             SearchCase{"tartaric", 3.50, 40.0,
                                        static_cast<double>(1.0L / 0.7L / 150.0L), 0},
                             SearchCase{"malic", 3.50, 40.0, 5.36 / 134.0, 1},
                             // The malolactic floors: a start pH near 25 and a floor buffer of 1.
                             SearchCase{"lactic", 25.08, 1.0, 6.0 / 134.0, 2},
                             SearchCase{"negative demand", 3.50, 40.0, -0.01, 0},
                             // A buffer that takes next to nothing up ends on the pH
                             // bound (with none at all the search does not start).
                             SearchCase{"no buffer", 3.50, 1e-9, 0.01, 1}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (ch == ' ')
                                     ch = '_';
                             return n;
                         });

struct PrecipitationRun {
    TartratePools pools;
    PrecipitationResult result;
};

// The worked wine (pH 3.50, tartaric 3.00, K 1.20, BC W) precipitated to
// the potassium target.
PrecipitationRun Precipitate(NumberTextPath path, double W, double target, double startPH) {
    const Constants k;
    SetNumberTextPath(path);
    PrecipitationRun run;
    TartratePools& pools = run.pools;
    const std::string text = FixedPoint(startPH, 0, 2);
    CorrectedDiproticFractions(pools.F0, pools.F1, pools.F2, text, k.tK1, k.tK2, k.g1, k.g2);
    pools.H2T = static_cast<double>(3.00L * pools.F0);
    pools.HT = static_cast<double>(3.00L * pools.F1);
    pools.T2 = static_cast<double>(3.00L * pools.F2);
    pools.pH = startPH;
    const PrecipitationConstants c{W, k.tK1, k.tK2, k.g1, k.g2, 3.00, 1.20};
    double K = 1.20;
    run.result = PrecipitateBitartrate(
        pools, c,
        [&](double, const TartratePools&) {
            return static_cast<long double>(K) - target > 0.00005L * kPotassiumPerTartaric;
        },
        [&](double P) { K = static_cast<double>(1.20L - kPotassiumPerTartaric * P); });
    SetNumberTextPath(NumberTextPath::Fast);
    return run;
}

TEST(PrecipitateBitartrateBothWays, SameStepsPoolsAndText) {
    struct Case {
        double W, target, pH;
    };
    // The worked potassium target, the tartaric floor, a weak buffer whose
    // pH runs far, and a wine at pH 10.5 whose trial texts carry 16 digits.
    for (const Case& c : {Case{40.0, 1.00, 3.50}, Case{40.0, 0.05, 3.50}, Case{10.0, 0.05, 3.50},
                          Case{40.0, 0.90, 10.50}}) {
        const PrecipitationRun fast = Precipitate(NumberTextPath::Fast, c.W, c.target, c.pH);
        const PrecipitationRun ref = Precipitate(NumberTextPath::Reference, c.W, c.target, c.pH);
        EXPECT_EQ(fast.result.precipitationSteps, ref.result.precipitationSteps);
        EXPECT_EQ(fast.result.reequilibrationSteps, ref.result.reequilibrationSteps);
        EXPECT_EQ(fast.result.passes, ref.result.passes);
        EXPECT_TRUE(SameBits(fast.result.P, ref.result.P));
        for (auto member :
             {&TartratePools::H2T, &TartratePools::HT, &TartratePools::T2, &TartratePools::F0,
              &TartratePools::F1, &TartratePools::F2, &TartratePools::pH})
            EXPECT_TRUE(SameBits(fast.pools.*member, ref.pools.*member));
        EXPECT_EQ(fast.pools.text, ref.pools.text);
        EXPECT_GT(fast.result.reequilibrationSteps, 0);
    }
}

} // namespace
