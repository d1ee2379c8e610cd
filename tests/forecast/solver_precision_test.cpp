// Rows whose printed cells depend on the precision of the arithmetic: values
// that land on a tie of the second decimal (x.xx5), where a step count taken
// as an exact multiple, a value held where it should not be, or a sum formed
// in doubles instead of extended precision prints the other neighbour.

#include "solver_case.h"

#include "chemistry/number_text.h"
#include "wine/wine_class.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace orva;
using forecast_test::Row;

struct PrecisionCase {
    const char* name;
    Row before;
    std::uint8_t code;
    const char* targetName;
    const char* targetValue;
    Row after;
    const char* amount; // AddQuant of row n; "" where the treatment writes none
    // The cell that sits on a tie and what it would print if the arithmetic
    // went the other way (documents what the case guards against).
    const char* tieCell;
    const char* otherNeighbour;
};

void PrintTo(const PrecisionCase& c, std::ostream* os) {
    *os << c.name;
}

// 13 % alcohol (wwEtOH 10.44) and 50 mM throughout.
const PrecisionCase kCases[] = {
    // P is summed step by step, each sum held: after 21 100 steps it lies
    // just above 2.11, so TA = 6.00 − P/2 lies just below 4.945. P taken as
    // 21 100 × 0.0001 would give 4.945 and print 4.95.
    {"BitartrateTAAfterHeldSteps",
     {"3.50", "6.00", "2.00", "0.80", "40.0", "3.00"},
     wine::kBitartratePrecipitation,
     "K+",
     "0.25",
     {"3.43", "4.94", "2.00", "0.25", "30.1", "0.89"},
     "",
     "TA",
     "4.95"},
    // 43 350 held steps: P just above 4.335, tartaric 5.00 − P just below
    // 0.665.
    {"BitartrateTartaricAfterHeldSteps",
     {"3.50", "6.00", "2.00", "1.50", "40.0", "5.00"},
     wine::kBitartratePrecipitation,
     "K+",
     "0.37",
     {"3.34", "3.83", "2.00", "0.37", "19.7", "0.66"},
     "",
     "Tartaric",
     "0.67"},
    // A = 0.75 × 134/150, held: the double just above 0.67. MA0 + A/2 in
    // extended precision lies just above 2.335; the same sum rounded to a
    // double falls to the double just below it.
    {"MalicAdditionHalfOfAHeldAmount",
     {"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"},
     wine::kMalicAddition,
     "TA",
     "6.75",
     {"3.44", "6.75", "2.34", "1.20", "42.9", "3.00"},
     "0.67",
     "MA",
     "2.33"},
    {"MalicAdditionHalfOfAHeldAmountBelowTwo",
     {"3.50", "6.00", "1.00", "1.20", "40.0", "3.00"},
     wine::kMalicAddition,
     "TA",
     "6.75",
     {"3.44", "6.75", "1.34", "1.20", "42.9", "3.00"},
     "0.67",
     "MA",
     "1.33"},
    // The malic acid consumed stays in extended precision: 0.75 − 0.08 lies
    // just below 0.67, so the titratable acidity 7.50 − 75/134 × c lies just
    // above 7.125. Held as a double, c would round to the double just above
    // 0.67 and the titratable acidity print 7.12.
    {"MalolacticConsumedInExtendedPrecision",
     {"3.30", "7.50", "0.75", "1.20", "45.0", "4.00"},
     wine::kMalolactic,
     "MA",
     "0.08",
     {"3.32", "7.13", "0.08", "1.20", "43.8", "4.00"},
     "",
     "TA",
     "7.12"},
    // c = 0.67 is the double just above 0.67: with the extended constant
    // its share lies just above 0.375 and the titratable acidity just below
    // 7.125. Rounded to doubles on the way, the share is 0.375 exactly and
    // the titratable acidity 7.125, printed 7.13.
    {"MalolacticShareOfTheExtendedConstant",
     {"3.30", "7.50", "0.67", "1.20", "45.0", "4.00"},
     wine::kMalolactic,
     "MA",
     "0.00",
     {"3.32", "7.12", "0.00", "1.20", "43.8", "4.00"},
     "",
     "TA",
     "7.13"},
};

class TieCells : public ::testing::TestWithParam<PrecisionCase> {};

TEST_P(TieCells, PrintTheNeighbourTheModelGives) {
    const PrecisionCase& c = GetParam();
    for (const int n : {1, 4}) {
        SCOPED_TRACE("number " + std::to_string(n));
        auto w = forecast_test::CaseWine(c.before, 0, "50", c.code, c.targetName, c.targetValue, n);
        wine::SetAlcohol(w, "13.0");
        forecast::Calculate(w);
        forecast_test::ExpectRow(w, n, c.after);
        if (*c.amount) {
            EXPECT_EQ(w.AddQuant[n], c.amount);
        }
        const std::string tie = c.tieCell;
        const wine::Cell4& cell = tie == "TA" ? w.TA[n] : tie == "MA" ? w.MA[n] : w.Tartaric[n];
        EXPECT_NE(cell, c.otherNeighbour);
    }
}

INSTANTIATE_TEST_SUITE_P(Solvers, TieCells, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The alcohol figure of the chemistry: 0.81 × v − 0.09 formed in extended
// precision from v held as a double, rounded once.
TEST(AlcoholByWeight, FormedInExtendedPrecisionAndRoundedOnce) {
    const struct {
        const char* etoh;
        double expected;
    } cases[] = {{"0.5", 0.315},
                 {"1.0", 0.71999999999999997},
                 {"0.2", 0.072000000000000008},
                 {"12.5", 10.035},
                 {"13.0", 10.44}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.etoh);
        const double v = chemistry::NumberTextValue(c.etoh);
        const double extended = static_cast<double>(0.81L * v - 0.09L);
        EXPECT_EQ(extended, c.expected);
        EXPECT_EQ(wine::AlcoholByWeight(c.etoh), c.expected);
    }
    // The first three part from the all-double evaluation: the table has teeth.
    for (const char* etoh : {"0.5", "1.0", "0.2"}) {
        const double v = chemistry::NumberTextValue(etoh);
        EXPECT_NE(wine::AlcoholByWeight(etoh), 0.81 * v - 0.09) << etoh;
    }
}

} // namespace
