// The OK checks of the BC/TA and Tartaric/K+ dialogs: order, bounds,
// decimals and messages, and which boxes are rewritten.

#include "calculators/bc_ta_estimate.h"
#include "calculators/tartaric_k_estimate.h"

#include <gtest/gtest.h>

#include <string>

namespace orva::calculators {
namespace {

// Feeds tables of typed boxes to BCTACalcRangeCheck and TartaricKCalcRangeCheck, then checks the
// message of the first failing field and what every box holds afterwards. Each case runs twice on
// separate copies of the typed boxes. The first run goes through the range check alone. The second
// goes through the full BCTACalc or TartaricKCalc, whose Error must match and whose Lines must be
// empty exactly when the check failed. The tables pin the order pH, TA, the acids, alcohol, ionic
// strength. Boxes before the failure come back rewritten, while the failing box and every later
// one stay as typed.
constexpr const char* kPHMessage = "pH is out of Range. Please enter a value between 1 and 5.";
constexpr const char* kTAMessage = "TA is out of Range. Please enter a value between 1 and 20.";
constexpr const char* kTartaricMessage =
    "Tartaric Acid is out of Range. Please enter a value between 0 and 20.";
constexpr const char* kMalic20Message =
    "Malic Acid is out of Range. Please enter a value between 0 and 20.";
// The Tartaric/K+ dialog caps Malic at 10 where the BC/TA dialog allows 20, so each dialog has its
// own Malic message.
constexpr const char* kMalic10Message =
    "Malic Acid is out of Range. Please enter a value between 0 and 10.";
constexpr const char* kAlcoholMessage =
    "Alcohol is out of Range. Please enter a value between 0 and 20.";
constexpr const char* kIonicMessage =
    "Ionic Strength is out of Range. Please enter a value between 0 and 200.";

// A BC/TA case: the boxes as typed, then the boxes after the check and the
// message of the first failing field (empty when all pass).
struct BCTACheckCase {
    const char* name;
    // The cases list the boxes in the order pH, TA, Tartaric, Malic, Alcohol, ionic strength;
    // which message each out-of-range position triggers bears this out.
    BCTAData typed;
    // Passing boxes are rewritten to two decimals for pH, TA and the acids, and to one decimal for
    // alcohol and ionic strength. For example, "13" becomes "13.0" and "2" becomes "2.00".
    BCTAData after;
    const char* message;
};

class BCTACheck : public ::testing::TestWithParam<BCTACheckCase> {};

TEST_P(BCTACheck, RewritesAndStopsAtTheFirstFailure) {
    const BCTACheckCase& c = GetParam();
    // A copy is needed because the check rewrites the boxes it is given in place.
    BCTAData data = c.typed;
    // Holds a value only for the first out-of-range field, so later bad fields never change the
    // message.
    const auto failure = BCTACalcRangeCheck(data);
    EXPECT_EQ(failure ? failure->Message : std::string(), c.message);
    EXPECT_EQ(data.pH, c.after.pH);
    EXPECT_EQ(data.TA, c.after.TA);
    EXPECT_EQ(data.Tartaric, c.after.Tartaric);
    EXPECT_EQ(data.Malic, c.after.Malic);
    EXPECT_EQ(data.Alcohol, c.after.Alcohol);
    EXPECT_EQ(data.IonicStrength, c.after.IonicStrength);
    // The full command gives the same message and no lines.
    BCTAData again = c.typed;
    // Runs on a fresh copy of the typed boxes rather than the rewritten ones, so it sees the same
    // input the check did.
    const CalculationResult result = BCTACalc(again);
    EXPECT_EQ(result.Error, c.message);
    // A passing check must yield output lines, and a failing one none at all.
    EXPECT_EQ(result.Lines.empty(), failure.has_value());
}

// The lambda makes each case name the test name. "3.125" with two decimals rounds to "3.13".
// Leading spaces, exponents, "2.", "-0" and "+13" are accepted, giving "2.50", "3.50", "2.00",
// "0.00" and "13.0". A trailing space, a decimal comma or an empty box fails. Malic 10.01 passes
// here, because the BC/TA bound for Malic is 20.
INSTANTIATE_TEST_SUITE_P(
    Table, BCTACheck,
    ::testing::Values(BCTACheckCase{"AllPass",
                                    {"3.125", "6.5", " 2.5", "2", "13", "50"},
                                    {"3.13", "6.50", "2.50", "2.00", "13.0", "50.0"},
                                    ""},
                      BCTACheckCase{"BoundsAreInclusive",
                                    {"5", "20", "0", "20", "0", "200"},
                                    {"5.00", "20.00", "0.00", "20.00", "0.0", "200.0"},
                                    ""},
                      BCTACheckCase{"LowerBoundsInclusive",
                                    {"1", "1", "20", "0", "20", "0"},
                                    {"1.00", "1.00", "20.00", "0.00", "20.0", "0.0"},
                                    ""},
                      BCTACheckCase{"ExponentAccepted",
                                    {".35e1", "1e1", "2.", "-0", "+13", "5E1"},
                                    {"3.50", "10.00", "2.00", "0.00", "13.0", "50.0"},
                                    ""},
                      BCTACheckCase{"PHAboveFive",
                                    {"5.001", "6.5", "2.5", "2", "13", "50"},
                                    {"5.001", "6.5", "2.5", "2", "13", "50"},
                                    kPHMessage},
                      BCTACheckCase{"PHBelowOne",
                                    {"0.99", "6.5", "2.5", "2", "13", "50"},
                                    {"0.99", "6.5", "2.5", "2", "13", "50"},
                                    kPHMessage},
                      BCTACheckCase{"OnlyTheFirstFailureIsReported",
                                    {"3.5", "abc", "99", "99", "99", "999"},
                                    {"3.50", "abc", "99", "99", "99", "999"},
                                    kTAMessage},
                      BCTACheckCase{"TartaricNegative",
                                    {"3.5", "6.5", "-0.01", "2", "13", "50"},
                                    {"3.50", "6.50", "-0.01", "2", "13", "50"},
                                    kTartaricMessage},
                      BCTACheckCase{"MalicAboveTwenty",
                                    {"3.5", "6.5", "2.5", "20.01", "13", "50"},
                                    {"3.50", "6.50", "2.50", "20.01", "13", "50"},
                                    kMalic20Message},
                      BCTACheckCase{"MalicAboveTenPassesHere",
                                    {"3.5", "6.5", "2.5", "10.01", "13", "50"},
                                    {"3.50", "6.50", "2.50", "10.01", "13.0", "50.0"},
                                    ""},
                      BCTACheckCase{"AlcoholTrailingSpace",
                                    {"3.5", "6.5", "2.5", "2", "13.5 ", "50"},
                                    {"3.50", "6.50", "2.50", "2.00", "13.5 ", "50"},
                                    kAlcoholMessage},
                      BCTACheckCase{"AlcoholDecimalComma",
                                    {"3.5", "6.5", "2.5", "2", "13,5", "50"},
                                    {"3.50", "6.50", "2.50", "2.00", "13,5", "50"},
                                    kAlcoholMessage},
                      BCTACheckCase{"AlcoholEmpty",
                                    {"3.5", "6.5", "2.5", "2", "", "50"},
                                    {"3.50", "6.50", "2.50", "2.00", "", "50"},
                                    kAlcoholMessage},
                      // The Initial Data dialog takes up to 300; this dialog only to 200.
                      BCTACheckCase{"IonicStrength250",
                                    {"3.5", "6.5", "2.5", "2", "13", "250"},
                                    {"3.50", "6.50", "2.50", "2.00", "13.0", "250"},
                                    kIonicMessage}),
    [](const auto& info) { return std::string(info.param.name); });

// Same shape as BCTACheckCase, but for the five Tartaric/K+ boxes pH, TA, Malic, Alcohol and
// IonicStrength; this dialog has no Tartaric box.
struct TartaricKCheckCase {
    const char* name;
    TartaricKData typed;
    TartaricKData after;
    const char* message;
};

class TartaricKCheck : public ::testing::TestWithParam<TartaricKCheckCase> {};

TEST_P(TartaricKCheck, RewritesAndStopsAtTheFirstFailure) {
    const TartaricKCheckCase& c = GetParam();
    TartaricKData data = c.typed;
    // Rewrites data in place exactly as the BC/TA check does, up to the first failing box.
    const auto failure = TartaricKCalcRangeCheck(data);
    EXPECT_EQ(failure ? failure->Message : std::string(), c.message);
    EXPECT_EQ(data.pH, c.after.pH);
    EXPECT_EQ(data.TA, c.after.TA);
    EXPECT_EQ(data.Malic, c.after.Malic);
    EXPECT_EQ(data.Alcohol, c.after.Alcohol);
    EXPECT_EQ(data.IonicStrength, c.after.IonicStrength);
    TartaricKData again = c.typed;
    const CalculationResult result = TartaricKCalc(again);
    EXPECT_EQ(result.Error, c.message);
    // As with BC/TA, output lines appear only when every box passes.
    EXPECT_EQ(result.Lines.empty(), failure.has_value());
}

// In AllPass, 13.45 is held as a double just below itself and so writes as "13.4", while 12.25 is
// exact and rounds up to "12.3". PHFirst has every box bad but reports only pH, and "9e99" parses
// yet still fails the ionic-strength bound.
INSTANTIATE_TEST_SUITE_P(
    Table, TartaricKCheck,
    ::testing::Values(TartaricKCheckCase{"AllPass",
                                         {"3.5", "12", "10", "13.45", "12.25"},
                                         {"3.50", "12.00", "10.00", "13.4", "12.3"},
                                         ""},
                      TartaricKCheckCase{"MalicAboveTen",
                                         {"3.5", "6.5", "10.01", "13", "50"},
                                         {"3.50", "6.50", "10.01", "13", "50"},
                                         kMalic10Message},
                      TartaricKCheckCase{"PHFirst",
                                         {"x", "0", "11", "21", "201"},
                                         {"x", "0", "11", "21", "201"},
                                         kPHMessage},
                      TartaricKCheckCase{"TABelowOne",
                                         {"3.5", "0.999", "2", "13", "50"},
                                         {"3.50", "0.999", "2", "13", "50"},
                                         kTAMessage},
                      TartaricKCheckCase{"AlcoholAboveTwenty",
                                         {"3.5", "6.5", "2", "20.1", "50"},
                                         {"3.50", "6.50", "2.00", "20.1", "50"},
                                         kAlcoholMessage},
                      TartaricKCheckCase{"IonicStrengthHuge",
                                         {"3.5", "6.5", "2", "13", "9e99"},
                                         {"3.50", "6.50", "2.00", "13.0", "9e99"},
                                         kIonicMessage},
                      TartaricKCheckCase{"IonicStrengthNegative",
                                         {"3.5", "6.5", "2", "13", "-1"},
                                         {"3.50", "6.50", "2.00", "13.0", "-1"},
                                         kIonicMessage}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orva::calculators
