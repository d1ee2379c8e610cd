// Tartaric/K+ estimate: the worked example of the calculator and its edge
// cases, through the dialog check and the real computation.

#include "calculators/tartaric_k_estimate.h"

#include <gtest/gtest.h>

#include <string>

namespace orva::calculators {
namespace {

// Checks the Tartaric/K+ estimate at three levels: EstimateTartaricK's intermediate values for the
// worked wine, the seven lines TartaricKCalc prints, and lines three and four across edge cases.
// Dashes repeats one filler byte to build the rule under the two column headings. That rule is 26
// wide under the data and 18 under the estimates.
std::string Dashes(int count) {
    return std::string(static_cast<std::size_t>(count), '\x97');
}

TEST(TartaricKEstimate, WorkedExampleStepByStep) {
    const TartaricKValues v = EstimateTartaricK({"3.50", "6.50", "2.00", "13.0", "50.0"});
    EXPECT_NEAR(v.gamma1, 0.8169, 5e-5);
    EXPECT_NEAR(v.gamma2, 0.4453, 5e-5);
    EXPECT_NEAR(v.malicPK1, 3.6996, 5e-5);
    EXPECT_NEAR(v.malicPK2, 5.3622, 5e-5);
    EXPECT_NEAR(v.malicF0, 0.5579, 5e-5);
    EXPECT_NEAR(v.malicF1, 0.4313, 5e-5);
    EXPECT_NEAR(v.malicF2, 0.0109, 5e-5);
    // TAm, TAeq, H, R and R8 are checked to six decimals, hence the tighter tolerance.
    EXPECT_NEAR(v.TAm, 0.023090, 5e-7);
    EXPECT_NEAR(v.TAeq, 0.086667, 5e-7);
    EXPECT_NEAR(v.H, 0.000316, 5e-7);
    EXPECT_NEAR(v.R, 0.063261, 5e-7);
    EXPECT_NEAR(v.R8, 0.050609, 5e-7);
    EXPECT_NEAR(v.tartaricPK1, 3.2788, 5e-5);
    EXPECT_NEAR(v.tartaricPK2, 4.6336, 5e-5);
    EXPECT_NEAR(v.tartaricF0, 0.3020, 5e-5);
    EXPECT_NEAR(v.tartaricF1, 0.6151, 5e-5);
    EXPECT_NEAR(v.tartaricF2, 0.0830, 5e-5);
    // From the rounded fractions, 2·0.3020 + 0.6151 = 1.2191, which agrees with 1.21899 within
    // their rounding.
    EXPECT_NEAR(2 * v.tartaricF0 + v.tartaricF1, 1.21899, 5e-6);
    EXPECT_NEAR(v.T, 6.2275, 5e-5);
    // 6.2275 / 0.8 = 7.7844, but the printed Tartaric line shows T itself as 6.23, and K 1.8321
    // prints as 1.83.
    EXPECT_NEAR(v.T / 0.8, 7.7844, 5e-5);
    EXPECT_NEAR(v.K, 1.8321, 5e-5);
}

TEST(TartaricKEstimate, WorkedExampleLines) {
    // Raw typed text; TartaricKCalc rewrites it through the dialog check first, so the lines show
    // 3.50, 6.50, 2.00, 13.0 and 50.0.
    TartaricKData data{"3.5", "6.5", "2", "13", "50"};
    const CalculationResult result = TartaricKCalc(data);
    ASSERT_EQ(result.Error, "");
    const std::vector<std::string> expected = {
        "          Data Entered            Estimates",
        "  " + Dashes(26) + "  " + Dashes(18),
        "              pH: 3.50        Tartaric: 6.23 g/L",
        "              TA: 6.50 g/L           K: 1.83 g/L",
        "           Malic: 2.00 g/L",
        "         Alcohol: 13.0 % v/v",
        "  Ionic Strength: 50.0 mM",
    };
    // Compares the whole vector, so any added, dropped or shifted line fails.
    EXPECT_EQ(result.Lines, expected);
}

// tartaric and potassium are the exact texts expected after "Tartaric: " and "K: ", sign and width
// included.
struct EstimateCase {
    const char* name;
    TartaricKData data;
    const char* tartaric;
    const char* potassium;
};

class TartaricKEstimateCases : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(TartaricKEstimateCases, LinesThreeAndFour) {
    TartaricKData data = GetParam().data;
    const CalculationResult result = TartaricKCalc(data);
    ASSERT_EQ(result.Error, "");
    ASSERT_EQ(result.Lines.size(), 7u);
    // data.pH and data.TA are read after the call, so they are the rewritten box texts.
    EXPECT_EQ(result.Lines[2],
              "              pH: " + data.pH + "        Tartaric: " + GetParam().tartaric + " g/L");
    EXPECT_EQ(result.Lines[3], "              TA: " + data.TA +
                                   " g/L           K: " + GetParam().potassium + " g/L");
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, TartaricKEstimateCases,
    ::testing::Values(
        EstimateCase{"WorkedExample", {"3.50", "6.50", "2.00", "13.0", "50.0"}, "6.23", "1.83"},
        // No alcohol, no ionic strength: pK values as they stand, activities 1.
        EstimateCase{"NoAlcoholNoIons", {"3.30", "7.00", "1.00", "0.0", "0.0"}, "7.45", "1.78"},
        // Hydrogen ion and malic acid explain more than the TA: a negative
        // tartaric estimate, printed with its sign.
        EstimateCase{"NegativeTartaric", {"3.80", "3.00", "4.00", "13.0", "50.0"}, "-0.06", "0.73"},
        // Ten or more takes five characters and pushes " g/L" right.
        EstimateCase{"WideTartaric", {"3.00", "12.00", "1.00", "13.0", "50.0"}, "11.04", "1.52"}),
    [](const auto& info) { return std::string(info.param.name); });

// With alcohol and ionic strength both zero, the pK constants come back unchanged and the activity
// coefficients are exactly 1, so exact equality holds.
TEST(TartaricKEstimate, NoAlcoholNoIonsKeepsTheModelConstants) {
    const TartaricKValues v = EstimateTartaricK({"3.30", "7.00", "1.00", "0.0", "0.0"});
    EXPECT_EQ(v.gamma1, 1.0);
    EXPECT_EQ(v.gamma2, 1.0);
    EXPECT_EQ(v.malicPK1, 3.48);
    EXPECT_EQ(v.malicPK2, 5.1);
    EXPECT_EQ(v.tartaricPK1, 3.07);
    EXPECT_EQ(v.tartaricPK2, 4.39);
}

} // namespace
} // namespace orva::calculators
