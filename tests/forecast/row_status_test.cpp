// The per-row status a recalculation reports: forecast, ended on a loop bound,
// met a value that is no number, skipped, not recalculated. Asking for it
// changes no cell.

#include "solver_case.h"

#include "wine/wine_file.h"

namespace {

using namespace orva;
using namespace orva::forecast_test;
using forecast::RowStatus;

// A wine whose row 0 the forecast cases start from.
const Row kWine{"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"};

struct Case {
    const char* name;
    Row before;
    // A raw byte, so a code above ten can be listed beside the named ones.
    std::uint8_t code;
    const char* targetName;
    const char* targetValue;
    RowStatus status;
};

class RowStatusTest : public ::testing::TestWithParam<Case> {};

TEST_P(RowStatusTest, ReportsWhatHappenedToTheRow) {
    const Case& c = GetParam();
    auto w = CaseWine(c.before, 10.44, "50", c.code, c.targetName, c.targetValue);
    // A copy taken before any run, recalculated without a status array, serves as the reference
    // for the cell check below.
    auto plain = w;
    forecast::RowStatuses statuses{};
    forecast::Calculate(w, &statuses);
    forecast::Calculate(plain);
    // Row 0 is never recalculated, and numbers 2 onward carry no treatment in these cases.
    EXPECT_EQ(statuses[0], RowStatus::kNotRecalculated);
    EXPECT_EQ(statuses[1], c.status);
    for (std::size_t n = 2; n < statuses.size(); ++n)
        EXPECT_EQ(statuses[n], RowStatus::kNotRecalculated) << n;
    // The whole record must match byte for byte, so asking for statuses changes no cell.
    EXPECT_TRUE(wine::BuildWineRec(w).bytes == wine::BuildWineRec(plain).bytes);
}

// A precipitation at BC 0 and a TA target of 9e99 both end on the loop bound, and so does a search
// whose pH of 9e99 cannot move. A carbonate at BC 0 and a target of "x" both meet a value that is
// no number. The initial-data code and code 11 are skipped.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowStatusTest,
    ::testing::Values(
        Case{"Forecast", kWine, wine::kMalicAddition, "pH", "3.30", RowStatus::kForecast},
        Case{"PrecipitationWithoutBuffer",
             {"3.50", "6.00", "2.00", "1.20", "0", "3.00"},
             wine::kBitartratePrecipitation,
             "TA",
             "5.50",
             RowStatus::kBoundReached},
        Case{"HugeAcidityTarget", kWine, wine::kMalicAddition, "TA", "9e99",
             RowStatus::kBoundReached},
        Case{"SearchThatCannotMove",
             {"9e99", "6.00", "2.00", "1.20", "40.0", "3.00"},
             wine::kMalicAddition,
             "TA",
             "7.00",
             RowStatus::kBoundReached},
        Case{"CarbonateWithoutBuffer",
             {"3.50", "6.00", "2.00", "1.20", "0", "3.00"},
             wine::kCaCO3DoubleSalt,
             "TA",
             "5.00",
             RowStatus::kNoNumber},
        Case{"TargetNoNumber", kWine, wine::kMalicAddition, "pH", "x", RowStatus::kNoNumber},
        Case{"InitialDataCode", kWine, wine::kInitialData, "  ", "    ", RowStatus::kSkipped},
        Case{"CodeAboveTen", kWine, 11, "  ", "    ", RowStatus::kSkipped}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers 1 and 2 are forecast, and number 3 is left as `CaseWine` made it. The walk stops there,
// so number 4 is not recalculated even though it has a treatment.
TEST(RowStatus, TheWalkEndsAtTheFirstFreeNumber) {
    auto w = CaseWine(kWine, 10.44, "50", wine::kTartaricAddition, "pH", "3.30");
    w.TreatmentType[2] = wine::kMalolactic;
    w.TargetNames[2] = "MA";
    w.TargetValues[2] = "0.10";
    w.TreatmentType[4] = wine::kMalicAddition; // after a free number: not recalculated
    forecast::RowStatuses statuses{};
    forecast::Calculate(w, &statuses);
    EXPECT_EQ(statuses[1], RowStatus::kForecast);
    EXPECT_EQ(statuses[2], RowStatus::kForecast);
    EXPECT_EQ(statuses[3], RowStatus::kNotRecalculated);
    EXPECT_EQ(statuses[4], RowStatus::kNotRecalculated);
}

} // namespace
