// Calcium carbonate additions, double salt and single salt,
// through Calculate: the worked rows, the intermediate values and the choice
// for a buffer capacity that is not positive.

#include "solver_case.h"

#include <string>

namespace {

using namespace orva;
using namespace orva::forecast_test;

const Row kWine{"3.10", "10.0", "4.00", "1.00", "50.0", "6.00"};

struct Case {
    const char* name;
    std::uint8_t code;
    double wwEtOH;
    const char* targetName;
    const char* targetValue;
    Row after;
    const char* added;
    const char* r; // 4 decimals
    const char* E; // 4 decimals
    const char* m; // 3 decimals
};

class CalciumCarbonateTest : public ::testing::TestWithParam<Case> {};

void Check(const Case& c, int n) {
    auto w = CaseWine(kWine, c.wwEtOH, "50", c.code, c.targetName, c.targetValue, n);
    forecast::Calculate(w);
    const auto& t = forecast::LastSolverTrace();
    ExpectRow(w, n, c.after);
    EXPECT_EQ(w.AddQuant[n], c.added);
    EXPECT_TRUE(w.IonStr[n].empty());
    ORVA_EXPECT_FIXED(t.amount, 4, c.r);
    ORVA_EXPECT_FIXED(t.E, 4, c.E);
    ORVA_EXPECT_FIXED(t.m, 3, c.m);
    EXPECT_FALSE(t.unchanged);
}

TEST_P(CalciumCarbonateTest, ForecastsTheRow) {
    Check(GetParam(), 1);
}

TEST_P(CalciumCarbonateTest, ReadsOnlyRowNMinusOne) {
    Check(GetParam(), 2);
}

constexpr auto kDouble = wine::kCaCO3DoubleSalt;
constexpr auto kSingle = wine::kCaCO3SingleSalt;

INSTANTIATE_TEST_SUITE_P(
    WorkedRows, CalciumCarbonateTest,
    ::testing::Values(Case{"DoubleSaltAcidityTarget",
                           kDouble,
                           10.44,
                           "TA",
                           "7.00",
                           {"3.48", "7.00", "2.79", "1.00", "38.2", "4.65"},
                           "2.00",
                           "2.0020",
                           "3.9000",
                           "0.009"},
                      Case{"DoubleSaltPHTarget",
                           kDouble,
                           10.44,
                           "pH",
                           "3.40",
                           {"3.45", "7.15", "2.85", "1.00", "38.8", "4.72"},
                           "1.90",
                           "1.9019",
                           "3.8600",
                           ""},
                      Case{"SingleSaltAcidityTarget",
                           kSingle,
                           10.44,
                           "TA",
                           "7.00",
                           {"3.73", "7.00", "4.00", "1.00", "38.3", "3.45"},
                           "2.00",
                           "2.0020",
                           "3.9000",
                           "0.017"},
                      Case{"SingleSaltPHTarget",
                           kSingle,
                           10.44,
                           "pH",
                           "3.40",
                           {"3.41", "8.42", "4.00", "1.00", "43.7", "4.66"},
                           "1.05",
                           "",
                           "",
                           ""},
                      Case{"DoubleSaltWithoutAlcohol",
                           kDouble,
                           0,
                           "TA",
                           "7.00",
                           {"3.52", "7.00", "2.79", "1.00", "38.3", "4.65"},
                           "2.00",
                           "",
                           "",
                           ""},
                      Case{"SingleSaltWithoutAlcohol",
                           kSingle,
                           0,
                           "TA",
                           "7.00",
                           {"3.75", "7.00", "4.00", "1.00", "38.0", "3.45"},
                           "2.00",
                           "",
                           "",
                           ""},
                      // A TA target above the TA before: a negative quantity, the same
                      // formulas run backwards (TA, tartaric and malic acid rise).
                      Case{"DoubleSaltAcidityTargetAboveTheWine",
                           kDouble,
                           10.44,
                           "TA",
                           "11.0",
                           {"3.05", "11.0", "4.40", "1.00", "52.3", "6.45"},
                           "-0.6",
                           "-0.6673",
                           "2.8333",
                           "-0.003"},
                      Case{"SingleSaltAcidityTargetAboveTheWine",
                           kSingle,
                           10.44,
                           "TA",
                           "11.0",
                           {"2.93", "11.0", "4.00", "1.00", "52.8", "6.85"},
                           "-0.6",
                           "-0.6673",
                           "2.8333",
                           ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalciumCarbonate, DoubleSaltBufferTerms) {
    // ≈ 6.169 (tartaric) + 5.583 (malic) at E = 3.9.
    auto w = CaseWine(kWine, 10.44, "50", kDouble, "TA", "7.00");
    forecast::Calculate(w);
    EXPECT_EQ(Fixed(forecast::LastSolverTrace().dB, 3), "11.753");
}

TEST(CalciumCarbonate, AnyNameButPHIsAnAcidityTarget) {
    for (const char* name : {"TA", "", "  ", "ph", "MA", "K+"}) {
        auto w = CaseWine(kWine, 10.44, "50", kDouble, name, "7.00");
        forecast::Calculate(w);
        ExpectRow(w, 1, {"3.48", "7.00", "2.79", "1.00", "38.2", "4.65"});
        auto s = CaseWine(kWine, 10.44, "50", kSingle, name, "7.00");
        forecast::Calculate(s);
        ExpectRow(s, 1, {"3.73", "7.00", "4.00", "1.00", "38.3", "3.45"});
    }
}

TEST(CalciumCarbonate, IonicStrengthIsNotUsed) {
    for (const char* ionic : {"0", "50", "300"}) {
        auto w = CaseWine(kWine, 10.44, ionic, kDouble, "pH", "3.40");
        forecast::Calculate(w);
        ExpectRow(w, 1, {"3.45", "7.15", "2.85", "1.00", "38.8", "4.72"});
    }
}

TEST(CalciumCarbonate, PotassiumAndSingleSaltMalicAreCopiedAsText) {
    auto w =
        CaseWine({"3.10", "10.0", "4", "1", "50.0", "6.00"}, 10.44, "50", kSingle, "TA", "7.00");
    forecast::Calculate(w);
    EXPECT_EQ(w.K[1], "1");
    EXPECT_EQ(w.MA[1], "4");
}

// Extended precision (a "held" value nowhere in this solver): r = 0.5 ×
// 0.66733333333333333333 and the tartaric acid removed by the single salt,
// 0.85 × r × 150 / 100.1, is 0.425 to extended precision, so 1.01 − it lies
// just above 0.585 and prints 0.59 (in doubles it prints 0.58).
TEST(CalciumCarbonate, SingleSaltTartaricInExtendedPrecision) {
    auto w = CaseWine({"3.10", "5.00", "4.00", "1.00", "50.0", "1.01"}, 10.44, "50", kSingle, "TA",
                      "4.50");
    forecast::Calculate(w);
    EXPECT_EQ(w.Tartaric[1], "0.59");
}

// The same for the double salt: 3.00 − 0.9 × r / 2 × 150 / 100.1 = 2.775 to
// extended precision prints 2.78 (2.77 in doubles).
TEST(CalciumCarbonate, DoubleSaltTartaricInExtendedPrecision) {
    auto w = CaseWine({"3.10", "5.00", "4.00", "1.00", "50.0", "3.00"}, 10.44, "50", kDouble, "TA",
                      "4.50");
    forecast::Calculate(w);
    EXPECT_EQ(w.Tartaric[1], "2.78");
}

// A buffer capacity of 0 (or a cell that reads as 0): the quantity and the pH
// both divide by it, so no forecast exists. The row is row n − 1 re-formatted
// with nothing added (the row a target equal to the wine gives). A negative
// buffer capacity is forecast (carbonate_precision_test.cpp).
TEST(CalciumCarbonate, BufferCapacityZeroLeavesTheWineUnchanged) {
    struct {
        const char *cell, *rewritten;
    } const kCells[] = {
        {"0", " 0.0"}, {"0.0", " 0.0"}, {"-0", " 0.0"}, {"abc", " 0.0"}, {"", " 0.0"}};
    for (const auto& bc : kCells) {
        for (auto code : {kDouble, kSingle}) {
            for (const char* name : {"pH", "TA"}) {
                auto w = CaseWine({"3.1", "10", "4", "1", bc.cell, "6"}, 10.44, "50", code, name,
                                  name[0] == 'p' ? "3.40" : "7.00");
                forecast::Calculate(w);
                // Computed cells re-formatted; K (and the single salt's MA)
                // copied as text, as the solvers always copy them.
                const char* malic = code == kDouble ? "4.00" : "4";
                ExpectRow(w, 1, {"3.10", "10.0", malic, "1", bc.rewritten, "6.00"});
                EXPECT_EQ(w.AddQuant[1], "0.00");
                EXPECT_TRUE(forecast::LastSolverTrace().unchanged);
                EXPECT_TRUE(NoNonNumberCells(w));
            }
        }
    }
}

TEST(CalciumCarbonate, AcidityTargetEqualToTheWineAddsNothing) {
    auto w = CaseWine(kWine, 10.44, "50", kDouble, "TA", "10.0");
    forecast::Calculate(w);
    ExpectRow(w, 1, {"3.10", "10.0", "4.00", "1.00", "50.0", "6.00"});
    EXPECT_EQ(w.AddQuant[1], "0.00");
}

} // namespace
