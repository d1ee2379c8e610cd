// BC/TA estimate: the worked example of the calculator and its edge cases,
// through the dialog check and the real computation.

#include "calculators/bc_ta_estimate.h"
#include "chemistry/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace orva::calculators {
namespace {

std::string Dashes(int count) {
    return std::string(static_cast<std::size_t>(count), '\x97');
}

BCTAData WorkedExample() {
    return {"3.50", "6.50", "2.50", "2.00", "13.0", "50.0"};
}

TEST(BCTAEstimate, WorkedExampleStepByStep) {
    const BCTAValues v = EstimateBCTA(WorkedExample());
    EXPECT_NEAR(v.gamma1, 0.8169, 5e-5);
    EXPECT_NEAR(v.gamma2, 0.4453, 5e-5);
    EXPECT_NEAR(v.malicPK1, 3.6996, 5e-5);
    EXPECT_NEAR(v.malicPK2, 5.3622, 5e-5);
    EXPECT_NEAR(v.malicF0, 0.5579, 5e-5);
    EXPECT_NEAR(v.malicF1, 0.4313, 5e-5);
    EXPECT_NEAR(v.malicF2, 0.0109, 5e-5);
    EXPECT_NEAR(v.TAm, 0.023090, 5e-7);
    EXPECT_NEAR(v.BCm, 8.581, 5e-4);
    EXPECT_NEAR(v.tartaricPK1, 3.2788, 5e-5);
    EXPECT_NEAR(v.tartaricPK2, 4.6336, 5e-5);
    EXPECT_NEAR(v.tartaricF0, 0.3020, 5e-5);
    EXPECT_NEAR(v.tartaricF1, 0.6151, 5e-5);
    EXPECT_NEAR(v.tartaricF2, 0.0830, 5e-5);
    EXPECT_NEAR(v.TAt, 0.020316, 5e-7);
    EXPECT_NEAR(v.H, 0.000316, 5e-7);
    EXPECT_NEAR(v.E, 0.043722, 5e-7);
    EXPECT_NEAR(v.TAest, 3.279, 5e-4);
    EXPECT_NEAR(v.BCt, 11.651, 5e-4);
    EXPECT_TRUE(v.scaled);
    EXPECT_NEAR(v.BC, 40.10, 5e-3);
}

TEST(BCTAEstimate, WorkedExampleLines) {
    BCTAData data{"3.5", "6.5", "2.5", "2", "13", "50"};
    const CalculationResult result = BCTACalc(data);
    ASSERT_EQ(result.Error, "");
    const std::vector<std::string> expected = {
        "            Data Entered            Estimate",
        "   " + Dashes(26) + "    " + Dashes(14),
        "               pH: 3.50 g/L      BC: 40.1 mM/pH",
        "               TA: 6.50",
        "         Tartaric: 2.50",
        "            Malic: 2.00 g/L",
        "          Alcohol: 13.0 % v/v",
        "   Ionic Strength: 50.0 mM",
    };
    EXPECT_EQ(result.Lines, expected);
    // The boxes are left as the check rewrote them.
    EXPECT_EQ(data.pH, "3.50");
    EXPECT_EQ(data.Alcohol, "13.0");
    EXPECT_EQ(data.IonicStrength, "50.0");
}

struct EstimateCase {
    const char* name;
    BCTAData data;
    const char* estimate; // the text after "BC: " on line 3
    bool scaled;
};

class BCTAEstimateCases : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(BCTAEstimateCases, LineThree) {
    BCTAData data = GetParam().data;
    const CalculationResult result = BCTACalc(data);
    ASSERT_EQ(result.Error, "");
    ASSERT_EQ(result.Lines.size(), 8u);
    EXPECT_EQ(result.Lines[2],
              "               pH: " + data.pH + " g/L      BC: " + GetParam().estimate + " mM/pH");
    EXPECT_EQ(EstimateBCTA(data).scaled, GetParam().scaled);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, BCTAEstimateCases,
    ::testing::Values(
        EstimateCase{
            "WorkedExample", {"3.50", "6.50", "2.50", "2.00", "13.0", "50.0"}, "40.1", true},
        // TA below TAest (3.279): the sum is not scaled.
        EstimateCase{
            "LowTANotScaled", {"3.50", "3.00", "2.50", "2.00", "13.0", "50.0"}, "20.2", false},
        // No alcohol, no ionic strength: pK values as they stand, activities 1.
        EstimateCase{
            "NoAlcoholNoIons", {"3.50", "6.50", "2.50", "2.00", "0.0", "0.0"}, "44.2", true},
        // No acids: the estimate 0.0 with a leading space (two spaces after BC:).
        EstimateCase{"NoAcids", {"3.50", "6.50", "0.00", "0.00", "13.0", "50.0"}, " 0.0", true},
        // An estimate of 100 or more takes five characters.
        EstimateCase{
            "WideEstimate", {"3.50", "20.00", "2.50", "2.00", "13.0", "50.0"}, "123.4", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BCTAEstimate, NoAlcoholNoIonsKeepsTheModelConstants) {
    const BCTAValues v = EstimateBCTA({"3.50", "6.50", "2.50", "2.00", "0.0", "0.0"});
    EXPECT_EQ(v.gamma1, 1.0);
    EXPECT_EQ(v.gamma2, 1.0);
    EXPECT_EQ(v.malicPK1, 3.48);
    EXPECT_EQ(v.malicPK2, 5.1);
    EXPECT_EQ(v.tartaricPK1, 3.07);
    EXPECT_EQ(v.tartaricPK2, 4.39);
    EXPECT_NEAR(v.TAest, 3.121, 5e-4);
}

TEST(BCTAEstimate, TAEqualToTheEstimateIsNotScaled) {
    BCTAData data = WorkedExample();
    const BCTAValues reference = EstimateBCTA(data);
    // A TA text that reads exactly as TAest: the comparison is strict.
    data.TA = chemistry::FixedPoint(reference.TAest, 0, 17);
    ASSERT_EQ(chemistry::NumberTextValue(data.TA), reference.TAest);
    const BCTAValues v = EstimateBCTA(data);
    EXPECT_FALSE(v.scaled);
    EXPECT_EQ(v.BC, static_cast<double>(static_cast<long double>(v.BCm) + v.BCt));
}

} // namespace
} // namespace orva::calculators
