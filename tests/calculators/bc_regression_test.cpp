// Buffer capacity regression: the worked example, the edge cases and the
// titrations whose steps are undefined.

#include "calculators/bc_regression.h"

#include <gtest/gtest.h>

#include <string>

namespace orva::calculators {
namespace {

// Copies each given text into the record and leaves every other field as the default-constructed
// record has it. The readings count and n are set separately, so a case can fill more rows than n
// uses.
BCRegressionData Titration(std::string wine, std::string water, std::string molarity, int n,
                           std::vector<std::string> pH, std::vector<std::string> buret) {
    BCRegressionData data;
    data.WineVolume = std::move(wine);
    data.WaterVolume = std::move(water);
    data.Molarity = std::move(molarity);
    data.n = n;
    // The loop stops at the shorter of the given list and the record's fixed array. Values beyond
    // the array are dropped, and rows not given are left untouched.
    for (std::size_t i = 0; i < pH.size() && i < data.pH.size(); ++i)
        data.pH[i] = pH[i];
    for (std::size_t i = 0; i < buret.size() && i < data.Buret.size(); ++i)
        data.Buret[i] = buret[i];
    return data;
}

// Five points with 25 mL wine, 25 mL water and 0.1 M titrant. The other tests trace their expected
// figures through this case.
BCRegressionData WorkedExample() {
    return Titration("25", "25", "0.1", 5, {"3.20", "3.45", "3.80", "4.15", "4.40"},
                     {"1.0", "3.5", "6.3", "9.4", "12.8"});
}

// Builds the five lines a successful regression must produce. bc and r are the exact formatted
// text, including any leading space the formatting adds.
std::vector<std::string> Lines(const std::string& bc, const std::string& r) {
    return {" ", "   The buffer capacity is " + bc, " ", " ",
            "                  ...with a correlation of " + r};
}

// The expected b values are each reading minus the first, for example 3.5 - 1.0 = 2.5. y is b
// times the molarity over the total volume, in mM: 2.5 * 0.1 / (25 + 25 + 2.5) = 0.004762 M, or
// 4.762 mM. The expected BC, 30.72, is about twice the slope 15.362, where 2 is (25 + 25) / 25.
TEST(BCRegression, WorkedExampleStepByStep) {
    BCRegressionValues v;
    // Execution stops here unless the call returns false. The values in v are read only after
    // that.
    ASSERT_FALSE(ComputeBCRegression(WorkedExample(), v));
    const double b[] = {0, 2.5, 5.3, 8.4, 11.8};
    const double y[] = {0, 4.762, 9.584, 14.384, 19.094};
    for (int k = 0; k < 5; ++k) {
        // The b values are plain differences and are checked almost exactly. The y, slope, r and
        // BC tolerances match the rounding of the expected figures.
        EXPECT_NEAR(v.b[k], b[k], 1e-12) << k;
        EXPECT_NEAR(v.y[k], y[k], 5e-4) << k;
    }
    EXPECT_NEAR(v.slope, 15.362, 5e-4);
    EXPECT_NEAR(v.r, 0.99812, 5e-6);
    EXPECT_NEAR(v.BC, 30.72, 5e-3);
}

// One row of the table: the input and the exact text expected after "is " and after "of " in the
// result lines.
struct RegressionCase {
    const char* name;
    BCRegressionData data;
    const char* bc;
    const char* r;
};

// Beyond the worked examples, the expected figures were checked against an
// independent double-precision computation of the same regression.
class BCRegressionCases : public ::testing::TestWithParam<RegressionCase> {};

// Every case here must give no error and exactly the five lines Lines builds.
TEST_P(BCRegressionCases, ResultLines) {
    const CalculationResult result = BCRegression(GetParam().data);
    ASSERT_EQ(result.Error, "");
    EXPECT_EQ(result.Lines, Lines(GetParam().bc, GetParam().r));
}

// Each row's name becomes the test name through the lambda at the end. The ShiftedReadings row
// gives the same result as the worked example because every reading is 100 higher.
INSTANTIATE_TEST_SUITE_P(
    Table, BCRegressionCases,
    ::testing::Values(
        RegressionCase{"WorkedExample", WorkedExample(), "30.7", "0.998"},
        // Only the differences between readings count.
        RegressionCase{"ShiftedReadings",
                       Titration("25", "25", "0.1", 5, {"3.20", "3.45", "3.80", "4.15", "4.40"},
                                 {"101.0", "103.5", "106.3", "109.4", "112.8"}),
                       "30.7", "0.998"},
        // n = 4 with all eight rows filled: rows 5 to 8 are never read, even
        // when they are no numbers.
        RegressionCase{"FourOfEightRows",
                       Titration("25", "25", "0.1", 4,
                                 {"3.20", "3.45", "3.80", "4.15", "4.40", "9", "abc", "1"},
                                 {"1.0", "3.5", "6.3", "9.4", "12.8", "0", "x", "-5"}),
                       "29.8", "0.997"},
        RegressionCase{"FourRowsOnly",
                       Titration("25", "25", "0.1", 4, {"3.20", "3.45", "3.80", "4.15"},
                                 {"1.0", "3.5", "6.3", "9.4"}),
                       "29.8", "0.997"},
        // Below 10: a leading space, so two spaces follow "is".
        RegressionCase{"SmallBufferCapacity",
                       Titration("50", "0", "0.1", 4, {"3.00", "3.30", "3.70", "4.00"},
                                 {"10.0", "11.0", "12.6", "13.5"}),
                       " 6.7", "0.998"},
        // Falling readings: negative slope, buffer capacity and correlation.
        RegressionCase{"FallingReadings",
                       Titration("25", "25", "0.1", 4, {"3.20", "3.50", "3.80", "4.10"},
                                 {"12.8", "9.4", "6.3", "3.5"}),
                       "-50.8", "-1.000"},
        // Readings chosen so that the concentration rises by 4 mM per half pH
        // unit after dilution: a near-perfect line.
        RegressionCase{"NearPerfectLine",
                       Titration("25", "25", "0.1", 4, {"3.00", "3.50", "4.00", "4.50"},
                                 {"0", "2.083", "4.348", "6.818"}),
                       "16.0", "1.000"},
        // Empty boxes count as 0; all eight points used.
        RegressionCase{"EightPointsEmptyFirstReading",
                       Titration("25", "25", "0.1", 8,
                                 {"3.0", "3.2", "3.4", "3.6", "3.8", "4.0", "4.2", "4.4"},
                                 {"", "1", "2", "3", "4", "5", "6", "7"}),
                       "17.5", "0.999"}),
    [](const auto& info) { return std::string(info.param.name); });

// One failure row: the input and the exact error text expected.
struct FailureCase {
    const char* name;
    BCRegressionData data;
    const char* error;
};

class BCRegressionFailures : public ::testing::TestWithParam<FailureCase> {};

// An error must never come with result lines.
TEST_P(BCRegressionFailures, ErrorAndNoLines) {
    const CalculationResult result = BCRegression(GetParam().data);
    EXPECT_EQ(result.Error, GetParam().error);
    EXPECT_TRUE(result.Lines.empty());
}

// Four valid points shared by the failure rows, so each row changes only the one thing it tests.
const std::vector<std::string> kPH = {"3.20", "3.45", "3.80", "4.15"};
const std::vector<std::string> kBuret = {"1.0", "3.5", "6.3", "9.4"};

// In ConstantsEmpty all three constants are empty, yet the wine volume message appears, so the
// wine volume is checked before the molarity. In AllPHEqual, "3.1", "3.10" and "31e-1" count as
// equal, so equality is judged by value, not by text. In VolumeSumZeroByTitrant, the second point
// adds 6.0 - 1.0 = 5 mL of titrant, and 25 - 30 + 5 = 0. In Overflow, -1e308 - 1e308 exceeds the
// double range. Point numbers in messages start at 1.
INSTANTIATE_TEST_SUITE_P(
    Table, BCRegressionFailures,
    ::testing::Values(
        FailureCase{"WineVolumeZero", Titration("0", "25", "0.1", 4, kPH, kBuret),
                    "The buffer capacity cannot be calculated: the volume of the wine sample is "
                    "0."},
        FailureCase{"ConstantsEmpty", Titration("", "", "", 4, kPH, kBuret),
                    "The buffer capacity cannot be calculated: the volume of the wine sample is "
                    "0."},
        FailureCase{"AllPHEqual",
                    Titration("25", "25", "0.1", 4, {"3.1", "3.1", "3.10", "31e-1"}, kBuret),
                    "The buffer capacity cannot be calculated: all pH values are equal."},
        FailureCase{"AllReadingsEqual",
                    Titration("25", "25", "0.1", 4, kPH, {"5", "5.0", "5", "5"}),
                    "The buffer capacity cannot be calculated: all buret readings are equal."},
        FailureCase{"MolarityZero", Titration("25", "25", "0", 4, kPH, kBuret),
                    "The buffer capacity cannot be calculated: the molarity of the titrant is 0."},
        // Wine and water add up to 0, and the third reading equals the first.
        FailureCase{"VolumeSumZero",
                    Titration("25", "-25", "0.1", 4, kPH, {"1.0", "2.0", "1.0", "3.0"}),
                    "The buffer capacity cannot be calculated: the volumes of wine, water and "
                    "titrant add up to 0."},
        FailureCase{"VolumeSumZeroByTitrant",
                    Titration("25", "-30", "0.1", 4, kPH, {"1.0", "6.0", "7.0", "8.0"}),
                    "The buffer capacity cannot be calculated: the volumes of wine, water and "
                    "titrant add up to 0."},
        FailureCase{"Overflow",
                    Titration("25", "25", "0.1", 4, kPH, {"1e308", "-1e308", "1e308", "0"}),
                    "The buffer capacity cannot be calculated: these numbers do not define a "
                    "line."},
        FailureCase{"WineVolumeText", Titration("abc", "25", "0.1", 4, kPH, kBuret),
                    "The volume of the wine sample is not a number. Please correct the buffer "
                    "capacity constants."},
        FailureCase{"WaterVolumeComma", Titration("25", "2,5", "0.1", 4, kPH, kBuret),
                    "The volume of water is not a number. Please correct the buffer capacity "
                    "constants."},
        FailureCase{"MolarityTrailingSpace", Titration("25", "25", "0.1 ", 4, kPH, kBuret),
                    "The molarity of the titrant is not a number. Please correct the buffer "
                    "capacity constants."},
        FailureCase{"PHText",
                    Titration("25", "25", "0.1", 4, {"3.20", "3.45", "3,80", "4.15"}, kBuret),
                    "pH 3 is not a number."},
        FailureCase{"BuretText", Titration("25", "25", "0.1", 4, kPH, {"1.0", "3.5", "6.3", "-"}),
                    "Buret reading 4 is not a number."},
        FailureCase{"TooFewPoints", Titration("25", "25", "0.1", 3, kPH, kBuret),
                    "The number of data points must be between 4 and 8."}),
    [](const auto& info) { return std::string(info.param.name); });

// Damaged numbers either give an error or finite lines; never INF or NAN.
TEST(BCRegression, DamagedNumbersNeverReachTheScreen) {
    // The values mix huge, subnormal, zero and tiny numbers. Each pair is fed into the constants
    // and the readings at once.
    const char* values[] = {"9e99", "-9e99", "1e-320", "1e308", "0", "1e-300"};
    for (const char* a : values)
        for (const char* b : values) {
            // a serves as the wine volume and the molarity, b as the water volume.
            const CalculationResult result =
                BCRegression(Titration(a, b, a, 4, {"3", b, "4", a}, {"0", a, b, "1"}));
            for (const std::string& line : result.Lines) {
                EXPECT_EQ(line.find("INF"), std::string::npos) << a << ' ' << b << ' ' << line;
                EXPECT_EQ(line.find("NAN"), std::string::npos) << a << ' ' << b << ' ' << line;
            }
            // Exactly one of the error and the lines must be non-empty.
            EXPECT_NE(result.Error.empty(), result.Lines.empty());
        }
}

} // namespace
} // namespace orva::calculators
