// Reference values: the worked values of the acid–base model (rounded to six
// decimals where the table gives them so).

#include "chemistry/primitives.h"
#include "chemistry/solver_steps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace orva::chemistry;

// Allowed error of half a unit in the sixth decimal, so a result matches the table value rounded
// to six decimals.
constexpr double kSix = 0.5e-6; // half a unit of the sixth decimal

// Inputs, the third argument x, and the expected pK values. An expected2 of 0 leaves pK2
// unchecked.
struct PKCase {
    double pK1, pK2, x, expected1, expected2;
};

class CorrectPKForAlcoholTest : public ::testing::TestWithParam<PKCase> {};

TEST_P(CorrectPKForAlcoholTest, ShiftsBothValues) {
    const auto& c = GetParam();
    double pK1 = c.pK1, pK2 = c.pK2;
    CorrectPKForAlcohol(pK1, pK2, c.x);
    EXPECT_NEAR(pK1, c.expected1, kSix);
    if (c.expected2 != 0) {
        EXPECT_NEAR(pK2, c.expected2, kSix);
    }
}

INSTANTIATE_TEST_SUITE_P(Acids, CorrectPKForAlcoholTest,
                         ::testing::Values(PKCase{3.07, 4.39, 10.44, 3.235691, 4.583237},
                                           PKCase{3.48, 5.1, 10.44, 3.654247, 5.308053},
                                           PKCase{3.48, 5.08, 10.44, 3.654247, 5.287636},
                                           PKCase{3.89, 1.0, 10.44, 4.072803, 0},
                                           PKCase{3.07, 4.39, 20, 3.402430, 4.777697}));

// Exact equality: a zero third argument must leave both values untouched to the last bit, not just
// within kSix.
TEST(CorrectPKForAlcohol, NoAlcoholLeavesTheValuesExactly) {
    double pK1 = 3.07, pK2 = 4.39;
    CorrectPKForAlcohol(pK1, pK2, 0);
    EXPECT_EQ(pK1, 3.07);
    EXPECT_EQ(pK2, 4.39);
}

struct GammaCase {
    double I, g1, g2;
};

class ActivityCoefficientsTest : public ::testing::TestWithParam<GammaCase> {};

TEST_P(ActivityCoefficientsTest, DaviesEquation) {
    const auto& c = GetParam();
    double g1 = 0, g2 = 0;
    ActivityCoefficients(g1, g2, c.I);
    EXPECT_NEAR(g1, c.g1, kSix);
    EXPECT_NEAR(g2, c.g2, kSix);
}

INSTANTIATE_TEST_SUITE_P(IonicStrengths, ActivityCoefficientsTest,
                         ::testing::Values(GammaCase{50, 0.816883, 0.445286},
                                           GammaCase{100, 0.772683, 0.356455},
                                           GammaCase{300, 0.708855, 0.252481}));

// Zero ionic strength must give exactly 1.0, so an uncorrected wine is not shifted by rounding.
TEST(ActivityCoefficients, ZeroIonicStrengthGivesExactlyOne) {
    double g1 = 0, g2 = 0;
    ActivityCoefficients(g1, g2, 0);
    EXPECT_EQ(g1, 1.0);
    EXPECT_EQ(g2, 1.0);
}

// The pH is passed as text. The two fractions must sum to 1 within 1e-15.
TEST(Fractions, MonoproticAtPH350) {
    double u = 0, d = 0;
    MonoproticFractions(u, d, "3.50", 3.89);
    EXPECT_NEAR(u, 0.710540, kSix);
    EXPECT_NEAR(d, 0.289460, kSix);
    EXPECT_NEAR(u + d, 1.0, 1e-15);
}

// A leading blank and a single decimal (" 3.5") must give the same fractions as "3.50".
TEST(Fractions, DiproticAtPH350WithOrWithoutLeadingBlank) {
    for (const char* text : {"3.50", " 3.5"}) {
        double F0 = 0, F1 = 0, F2 = 0;
        DiproticFractions(F0, F1, F2, text, 3.07, 4.39);
        EXPECT_NEAR(F0, 0.247631, kSix) << text;
        EXPECT_NEAR(F1, 0.666507, kSix) << text;
        EXPECT_NEAR(F2, 0.085863, kSix) << text;
        EXPECT_NEAR(F0 + F1 + F2, 1.0, 1e-15);
    }
}

// The corrected pK values and coefficients feed CorrectedDiproticFractions in the same order the
// solver steps use them.
TEST(Fractions, CorrectedForActivity) {
    // pK values of 13 % alcohol and the coefficients of 50 mM, as computed.
    double pK1 = 3.07, pK2 = 4.39, g1 = 0, g2 = 0;
    CorrectPKForAlcohol(pK1, pK2, 10.44);
    ActivityCoefficients(g1, g2, 50);
    double F0 = 0, F1 = 0, F2 = 0;
    CorrectedDiproticFractions(F0, F1, F2, "3.50", pK1, pK2, g1, g2);
    EXPECT_NEAR(F0, 0.278507, kSix);
    EXPECT_NEAR(F1, 0.626593, kSix);
    EXPECT_NEAR(F2, 0.094901, kSix);
    EXPECT_NEAR(F0 + F1 + F2, 1.0, 1e-15);
}

TEST(BufferCapacity, MonoproticAndDiprotic) {
    EXPECT_NEAR(MonoproticBufferCapacity("3.50", 3.89, 0.01), 4.735794, kSix);
    EXPECT_NEAR(DiproticBufferCapacity("3.50", 3.07, 4.39, 0.02), 14.152816, kSix);
}

// Zero acid gives exactly 0, even when the pH text is empty.
TEST(BufferCapacity, NoAcidGivesZeroAtAnyPH) {
    EXPECT_EQ(DiproticBufferCapacity("3.50", 3.07, 4.39, 0.0), 0.0);
    EXPECT_EQ(DiproticBufferCapacity("", 3.07, 4.39, 0.0), 0.0);
}

// Only the first 4 points are used; the tail, including 1e9, must not affect the fit. Worked: mean
// x 3.75, mean y 30.25, Sxy 50.25, Sxx 1.25, so slope = 40.2 and intercept = 30.25 − 40.2 × 3.75 =
// −120.5.
TEST(LinearRegression, FourPointsAndIgnoredTail) {
    double slope = 0, intercept = 0, r = 0;
    ASSERT_TRUE(LinearRegression(slope, intercept, r, {3.0, 3.5, 4.0, 4.5, 9, 9, 9, 9},
                                 {0, 20, 41, 60, -5, 7, 1e9, 3}, 4));
    EXPECT_NEAR(slope, 40.2, 1e-12);
    EXPECT_NEAR(intercept, -120.5, 1e-11);
    EXPECT_NEAR(r, 0.999827, kSix);
}

// No points, all x equal, or all y equal: the slope or r would divide by zero. Each call returns
// false and leaves all three outputs as they were.
TEST(LinearRegression, UndefinedLinesAreRefused) {
    double slope = 7, intercept = 8, r = 9;
    EXPECT_FALSE(LinearRegression(slope, intercept, r, {}, {}, 0));
    EXPECT_FALSE(LinearRegression(slope, intercept, r, {3, 3, 3, 3}, {1, 2, 3, 4}, 4));
    EXPECT_FALSE(LinearRegression(slope, intercept, r, {3, 4, 5, 6}, {2, 2, 2, 2}, 4));
    EXPECT_EQ(slope, 7);
    EXPECT_EQ(intercept, 8);
    EXPECT_EQ(r, 9);
}

} // namespace
