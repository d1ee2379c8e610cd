// The wine report as text: header forms, heading, rule line and rows.

#include "forecast/calculate.h"
#include "report/wine_report.h"
#include "text/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace orva;

wine::TWineClass Merlot() {
    wine::TWineClass w = wine::MakeWine(
        {"Merlot 2023", "13.5", "2.50", "50", "3.65", "5.20", "2.10", "1.45", "45.0"});
    w.TreatmentType[1] = wine::kTartaricAddition;
    w.TreatmentName[1] = wine::kTartaricName;
    w.TargetNames[1] = "pH";
    w.TargetValues[1] = "3.45";
    w.TreatmentType[2] = wine::kMalolactic;
    w.TreatmentName[2] = wine::kMalolacticName;
    w.TargetNames[2] = "MA";
    w.TargetValues[2] = "0.10";
    return w;
}

struct HeaderCase {
    std::uint16_t flags;
    const char* line;
};

// Each HeaderCase from the instantiation below runs as its own test.
class HeaderLineTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderLineTest, ShowsTheChosenItems) {
    const auto& c = GetParam();
    EXPECT_EQ(report::HeaderLine(Merlot(), c.flags), c.line);
}

// Flag values 1, 2 and 4 add alcohol, tartaric and ionic strength. With all three set, the ionic
// strength is shortened to "ion str". Values 8, 9 and 65535 show only the name, so even 9, which
// includes the alcohol bit, adds nothing.
INSTANTIATE_TEST_SUITE_P(
    DisplayFlags, HeaderLineTest,
    ::testing::Values(
        HeaderCase{0, "                               wine: Merlot 2023"},
        HeaderCase{1, "                       wine: Merlot 2023    13.5 % alcohol"},
        HeaderCase{2, "                    wine: Merlot 2023    2.50 g/l tartaric"},
        HeaderCase{3, "           wine: Merlot 2023    13.5 % alcohol    2.50 g/l tartaric"},
        HeaderCase{4, "                   wine: Merlot 2023  50 mM Ionic Strength"},
        HeaderCase{5, "         wine: Merlot 2023    13.5 % alcohol  50 mM Ionic Strength"},
        HeaderCase{6, "       wine: Merlot 2023    2.50 g/l tartaric  50 mM Ionic Strength"},
        HeaderCase{7, " wine: Merlot 2023    13.5 % alcohol    2.50 g/l tartaric  50 mM ion str"},
        HeaderCase{8, "                               wine: Merlot 2023"},
        HeaderCase{9, "                               wine: Merlot 2023"},
        HeaderCase{65535, "                               wine: Merlot 2023"}));

// A 40-character name keeps the 23 leading spaces that "Merlot 2023" gets under flag 1. The
// padding does not shrink for a longer name, so the line grows to the right.
TEST(WineReport, LongNamesPushTheHeaderRight) {
    auto w = Merlot();
    const std::string name(40, 'N');
    w.WineName = name;
    EXPECT_EQ(report::HeaderLine(w, 1),
              "                       wine: " + name + "    13.5 % alcohol");
}

// The rule is 88 bytes in Windows-1252, where each em dash is a single byte. It is compared after
// conversion to UTF-8, where each em dash takes three bytes.
TEST(WineReport, RuleLineOfEmDashes) {
    const std::string rule = report::RuleLine();
    EXPECT_EQ(rule.size(), 88u);
    EXPECT_EQ(wine::Cp1252ToUtf8(rule),
              "  ———————————————————————  ———————  ——————  ——————  ——————  ————————  ——————  "
              "——————    ");
}

TEST(WineReport, RowsOfAFreshWine) {
    const auto w = wine::MakeWine(
        {"Merlot 2023", "13.5", "2.50", "50", "3.65", "5.20", "2.10", "1.45", "45.0"});
    const auto lines = report::FillLinesPro(w, 3);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2],
              "        treatment          target     pH      TA    malic   tartaric    K+      BC");
    EXPECT_EQ(lines[2].size(), 82u);
    EXPECT_EQ(
        lines[4],
        "  0 Initial Data                     3.65    5.20    2.10     2.50     1.45    45.0");
    EXPECT_EQ(lines[4].size(), 83u);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(lines[4 + n], "  " + std::to_string(n) + std::string(44, ' '));
        EXPECT_EQ(lines[4 + n].size(), 47u);
    }
    for (int i = 11; i < 17; ++i)
        EXPECT_EQ(lines[i], "");
}

// substr(17, 11) covers the quantity column and the first letter of the target. A number there is
// followed by " g/l", while four blanks are followed by blanks of the same width.
TEST(WineReport, QuantityUnitOnlyWhereSomethingIsAdded) {
    auto w = Merlot();
    w.AddQuant[1] = "1.25";
    EXPECT_EQ(report::TreatmentRow(w, 1).substr(17, 11), "1.25 g/l  p");
    w.AddQuant[1] = "    ";
    EXPECT_EQ(report::TreatmentRow(w, 1).substr(17, 11), "          p");
    w.AddQuant[1] = ""; // an empty cell still gets the unit
    EXPECT_EQ(report::TreatmentRow(w, 1).substr(17, 7), " g/l  p");
}

TEST(WineReport, TreatmentsBeyondSixAreNotShown) {
    auto w = Merlot();
    for (int n = 3; n <= 8; ++n) {
        w.TreatmentType[n] = wine::kTartaricAddition;
        w.TreatmentName[n] = "treatment " + std::to_string(n) + " ";
    }
    const auto lines = report::FillLinesPro(w, 0);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[10].substr(0, 16), "  6 treatment 6 ");
    for (const auto& line : lines)
        EXPECT_EQ(line.find("treatment 7"), std::string::npos);
}

// After Calculate, row 1 shows the computed quantity of 1.48 g/l tartaric reaching pH 3.45. Row 2
// starts from those values, ends at 0.10 g/L malic acid with pH 3.52, and row 3 stays blank.
TEST(WineReport, MerlotExampleAfterRecalculation) {
    auto w = Merlot();
    forecast::Calculate(w);
    const auto lines = report::FillLinesPro(w, 3);
    EXPECT_EQ(lines[0], "           wine: Merlot 2023    13.5 % alcohol    2.50 g/l tartaric");
    EXPECT_EQ(
        lines[4],
        "  0 Initial Data                     3.65    5.20    2.10     2.50     1.45    45.0");
    EXPECT_EQ(
        lines[5],
        "  1 add tartaric 1.48 g/l  pH 3.45   3.45    6.27    2.10     3.15     1.23    48.0");
    EXPECT_EQ(
        lines[6],
        "  2 malolactic             MA 0.10   3.52    5.15    0.10     3.15     1.23    44.7");
    EXPECT_EQ(lines[7], "  3" + std::string(44, ' '));
}

// Drawing twice from the same calculated wine gives equal lines, so the second drawing does not
// depend on anything left by the first.
TEST(WineReport, RedrawingTwiceGivesTheSameText) {
    auto w = Merlot();
    forecast::Calculate(w);
    EXPECT_EQ(report::FillLinesPro(w, 7), report::FillLinesPro(w, 7));
}

} // namespace
