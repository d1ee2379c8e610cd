// Calcium and potassium carbonate additions where the last digit depends on
// the arithmetic: values kept in extended precision up to the cell, and a
// buffer capacity below 0 in the row before (which a large earlier treatment
// can leave), forecast with the same formulas as any other.

#include "solver_case.h"

#include <string>

namespace {

using namespace orva;
using namespace orva::forecast_test;

constexpr auto kDouble = wine::kCaCO3DoubleSalt;
constexpr auto kSingle = wine::kCaCO3SingleSalt;

// r = 2.50 × 0.66733333333333333333 and the malic acid removed by the double
// salt, 0.9 × r / 2 × 134 / 100.1, is 1.005 to extended precision, so
// 3.00 − it prints 2.00 (1.99 when evaluated in doubles).
TEST(CarbonatePrecision, DoubleSaltMalicInExtendedPrecision) {
    auto w = CaseWine({"3.10", "10.0", "3.00", "1.00", "50.0", "6.00"}, 10.44, "50", kDouble, "TA",
                      "7.50");
    forecast::Calculate(w);
    EXPECT_EQ(w.MA[1], "2.00");
    EXPECT_EQ(w.AddQuant[1], "1.67");
    EXPECT_EQ(w.TA[1], "7.50");
}

struct NegativeBufferCase {
    const char* name;
    std::uint8_t code;
    const char* bc; // BC of row n − 1
    const char* targetName;
    const char* targetValue;
    Row after;
    const char* added;
};

class NegativeBufferCapacity : public ::testing::TestWithParam<NegativeBufferCase> {};

// Row n − 1 is 3.10, 10.0, 4.00, 1.00, BC, 6.00 at 13 % alcohol. For a TA
// target the quantity does not depend on the buffer capacity: r = 2.002, and
// with BC −10.0 the pH after the addition alone is E = 3.10 + (r / 100.1 × 2)
// / (−10 / 1000) = −0.9; the acids removed buffer nothing at that pH, so BC
// stays −10.0, while TA, malic and tartaric acid are those of the wine with
// BC 50.0 (7.00, 2.79, 4.65 for the double salt).
TEST_P(NegativeBufferCapacity, IsForecastWithTheSameFormulas) {
    const NegativeBufferCase& c = GetParam();
    for (const int n : {1, 3}) {
        auto w = CaseWine({"3.10", "10.0", "4.00", "1.00", c.bc, "6.00"}, 10.44, "50", c.code,
                          c.targetName, c.targetValue, n);
        forecast::Calculate(w);
        ExpectRow(w, n, c.after);
        EXPECT_EQ(w.AddQuant[n], c.added);
        EXPECT_FALSE(forecast::LastSolverTrace().unchanged);
        EXPECT_TRUE(NoNonNumberCells(w));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NegativeBufferCapacity,
    ::testing::Values(NegativeBufferCase{"DoubleSaltTA",
                                         kDouble,
                                         "-10",
                                         "TA",
                                         "7.00",
                                         {"2.70", "7.00", "2.79", "1.00", "-10.", "4.65"},
                                         "2.00"},
                      NegativeBufferCase{"SingleSaltTA",
                                         kSingle,
                                         "-10",
                                         "TA",
                                         "7.00",
                                         {"0.80", "7.00", "4.00", "1.00", "-10.", "3.45"},
                                         "2.00"},
                      // A pH target above the wine with a negative buffer: the quantity
                      // comes out negative, and the acids rise.
                      NegativeBufferCase{"DoubleSaltPH",
                                         kDouble,
                                         "-25.",
                                         "pH",
                                         "3.40",
                                         {"3.45", "11.4", "4.57", "1.00", "-19.", "6.64"},
                                         "-0.9"},
                      NegativeBufferCase{"SingleSaltPH",
                                         kSingle,
                                         "-25.",
                                         "pH",
                                         "3.40",
                                         {"3.41", "10.7", "4.00", "1.00", "-21.", "6.67"},
                                         "-0.5"}),
    [](const auto& info) { return std::string(info.param.name); });

// A wine within the ranges of the Initial Data dialog whose bitartrate
// precipitation leaves a negative buffer capacity: the calcium carbonate
// addition after it is still forecast, not shown as an unchanged wine.
TEST(CarbonatePrecision, CalciumCarbonateAfterATreatmentThatLeftANegativeBuffer) {
    auto w =
        wine::MakeWine({"chain", "13.0", "8.00", "50", "3.40", "9.00", "2.00", "2.50", "10.0"});
    w.TreatmentType[1] = wine::kBitartratePrecipitation;
    w.TargetNames[1] = "TA";
    w.TargetValues[1] = "4.00";
    w.TreatmentType[2] = kDouble;
    w.TargetNames[2] = "TA";
    w.TargetValues[2] = "1.50";
    forecast::Calculate(w);
    ASSERT_LT(chemistry::NumberTextValue(w.BC[1]), 0) << w.BC[1].view();
    EXPECT_FALSE(forecast::LastSolverTrace().unchanged);
    EXPECT_EQ(w.TA[2], "1.50");
    EXPECT_NE(w.AddQuant[2], "0.00");
    EXPECT_NE(w.Tartaric[2], w.Tartaric[1]);
}

// Potassium carbonate with a TA target equal to the wine adds nothing, so
// nothing divides by the negative buffer capacity: row n − 1 is written back
// in the solver's formats.
TEST(CarbonatePrecision, PotassiumCarbonateAddingNothingOnANegativeBuffer) {
    for (auto code : {wine::kPotassiumCarbonate, wine::kHydratedPotassiumCarbonate}) {
        auto w = CaseWine({"3.1", "9", "2", "1", "-25", "4"}, 10.44, "50", code, "TA", "9.00");
        forecast::Calculate(w);
        ExpectRow(w, 1, {"3.10", "9.00", "2", "1.00", "-25.", "4.00"});
        EXPECT_EQ(w.AddQuant[1], "0.00");
        EXPECT_EQ(forecast::LastSolverTrace().P, 0);
    }
}

} // namespace
