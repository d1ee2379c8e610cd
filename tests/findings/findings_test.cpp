// Findings of forecast wines, wine files and calculations: one small fixture
// per finding, and the sample wines and worked examples that raise none
// except where one is due.

#include "findings/findings.h"

#include "chemistry/number_text.h"
#include "forecast/calculate.h"
#include "wine/wine_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace orva;
using findings::Finding;
using findings::Severity;

// One treatment row: its type code and the text typed into its target name and value cells.
struct Treatment {
    std::uint8_t code;
    const char* targetName;
    const char* targetValue;
};

// A wine of 13 % alcohol and 50 mM ionic strength with the given initial
// analysis (pH, TA, MA, K, BC, tartaric) and treatments, recalculated.
wine::TWineClass Wine(const std::vector<const char*>& initial,
                      const std::vector<Treatment>& treatments) {
    // The initial list runs pH, TA, MA, K, BC, tartaric, but MakeWine receives tartaric
    // (initial[5]) third and the buffer capacity (initial[4]) last.
    auto w = wine::MakeWine({"fixture", "13.0", initial[5], "50", initial[0], initial[1],
                             initial[2], initial[3], initial[4]});
    int n = 1;
    for (const Treatment& t : treatments) {
        w.TreatmentType[n] = t.code;
        w.TargetNames[n] = t.targetName;
        w.TargetValues[n] = t.targetValue;
        ++n;
    }
    forecast::Calculate(w);
    return w;
}

// pH 3.50, TA 6.00, MA 2.00, K 1.20, BC 40.0, tartaric 3.00, in the order Wine takes them.
const std::vector<const char*> kWine{"3.50", "6.00", "2.00", "1.20", "40.0", "3.00"};

// Reviews under NoProfile unless a profile is given, so no legal limit applies by default.
std::vector<Finding> Review(const wine::TWineClass& w,
                            const findings::LegalProfile& p = findings::NoProfile()) {
    return findings::ReviewWine(w, p);
}

// Turns findings into "treatment code" strings such as "1 not-forecast", kept in the order the
// review returned them, so the comparisons also check that order.
std::vector<std::string> Codes(const std::vector<Finding>& found) {
    std::vector<std::string> codes;
    codes.reserve(found.size());
    for (const Finding& f : found)
        codes.push_back(std::to_string(f.treatment) + " " + f.code);
    return codes;
}

using Codes_ = std::vector<std::string>;

// Only the buffer capacity is 0. That gives an outside-model finding on row 0 and an error on row
// 1, whose sentence names the model's loop ending on its bound.
TEST(WineFindings, ATreatmentEndingOnItsBoundIsNotForecast) {
    const auto w = Wine({"3.50", "6.00", "2.00", "1.20", "0", "3.00"},
                        {{wine::kBitartratePrecipitation, "TA", "5.50"}});
    const auto found = Review(w);
    const auto f = std::find_if(found.begin(), found.end(),
                                [](const Finding& x) { return x.code == "not-forecast"; });
    ASSERT_NE(f, found.end());
    EXPECT_EQ(f->treatment, 1);
    EXPECT_EQ(f->severity, Severity::kError);
    EXPECT_NE(f->sentence.find("loop of the model ended on its bound"), std::string::npos);
    // The buffer capacity of 0 is outside the model from the initial data on.
    EXPECT_EQ(Codes(found), (Codes_{"0 outside-model", "1 not-forecast"}));
}

// A target of "x" raises only the not-forecast finding, whose sentence says the value is no
// number.
TEST(WineFindings, AValueThatIsNoNumberIsNotForecast) {
    const auto w = Wine(kWine, {{wine::kMalicAddition, "pH", "x"}});
    const auto found = Review(w);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].code, "not-forecast");
    EXPECT_NE(found[0].sentence.find("no number"), std::string::npos);
}

// Each case raises exactly one warning on row 1. The sentence quotes the target and the wine's
// value, with g/L for TA and potassium, and names what the treatment cannot do.
TEST(WineFindings, OppositeDirectionSaysWhatTheTargetAsksFor) {
    struct Case {
        std::vector<const char*> initial;
        Treatment t;
        const char* sentence;
    };
    const Case cases[] = {
        {{"3.52", "6.00", "2.00", "1.20", "40.0", "3.00"},
         {wine::kTartaricAddition, "pH", "3.80"},
         "the target pH 3.80 is above the wine's 3.52: acid cannot raise the pH"},
        {kWine,
         {wine::kMalicAddition, "TA", "5.00"},
         "the target TA 5.00 g/L is below the wine's 6.00: acid cannot lower the TA"},
        {kWine,
         {wine::kPotassiumCarbonate, "pH", "3.30"},
         "the target pH 3.30 is below the wine's 3.50: a carbonate cannot lower the pH"},
        {kWine,
         {wine::kCaCO3SingleSalt, "TA", "7.00"},
         "the target TA 7.00 g/L is above the wine's 6.00: a carbonate cannot raise the TA"},
        {kWine,
         {wine::kBitartratePrecipitation, "K+", "1.30"},
         "the target potassium 1.30 g/L is above the wine's 1.20: nothing precipitates"},
    };
    for (const Case& c : cases) {
        const auto found = Review(Wine(c.initial, {c.t}));
        ASSERT_EQ(found.size(), 1u) << c.sentence;
        EXPECT_EQ(found[0].code, "opposite-direction");
        EXPECT_EQ(found[0].severity, Severity::kWarning);
        EXPECT_EQ(found[0].treatment, 1);
        EXPECT_EQ(found[0].sentence, c.sentence);
    }
}

// The TA of row 2 is checked to be negative first. Exactly one outside-model error must follow, on
// a row no later than 2.
TEST(WineFindings, AChainThatDrivesTheTABelowZeroIsOutsideTheModel) {
    // A deacidification to a TA of 1.00, then a malolactic fermentation of
    // 4 g/L of malic acid: the TA falls below 0.
    const auto w =
        Wine({"3.50", "3.00", "5.00", "1.20", "40.0", "2.00"},
             {{wine::kCaCO3SingleSalt, "TA", "1.00"}, {wine::kMalolactic, "MA", "0.00"}});
    ASSERT_LT(chemistry::NumberTextValue(w.TA[2]), 0);
    const auto found = Review(w);
    const auto outside = std::find_if(found.begin(), found.end(),
                                      [](const Finding& f) { return f.code == "outside-model"; });
    ASSERT_NE(outside, found.end());
    EXPECT_EQ(outside->severity, Severity::kError);
    EXPECT_LE(outside->treatment, 2);
    EXPECT_NE(outside->sentence.find("no physical meaning from this row on"), std::string::npos);
    EXPECT_EQ(std::count_if(found.begin(), found.end(),
                            [](const Finding& f) { return f.code == "outside-model"; }),
              1);
}

// Each addition on its own stays under 2.5 g/L as tartaric acid, yet "EU, wine" flags row 2, where
// together they cross it. The profile "None" flags nothing, and the 1.5 g/L of "EU, grapes and
// must" is already crossed at row 1.
TEST(LegalLimits, TwoAdditionsUnderTheLimitThatTogetherCrossIt) {
    const auto w = Wine(
        kWine, {{wine::kTartaricAddition, "TA", "7.50"}, {wine::kMalicAddition, "TA", "9.00"}});
    // Each addition alone stays within 2.5 g/L as tartaric acid.
    EXPECT_LT(findings::TartaricEquivalent(wine::kTartaricAddition,
                                           chemistry::NumberTextValue(w.AddQuant[1])),
              2.5);
    EXPECT_LT(findings::TartaricEquivalent(wine::kMalicAddition,
                                           chemistry::NumberTextValue(w.AddQuant[2])),
              2.5);
    EXPECT_EQ(Codes(Review(w, findings::EuWineProfile())), (Codes_{"2 acidification-limit"}));
    EXPECT_TRUE(Review(w).empty()); // the profile "None"
    // "EU, grapes and must" allows 1.5 g/L: the first addition crosses it.
    EXPECT_EQ(Codes(Review(w, findings::EuGrapesMustProfile())), (Codes_{"1 acidification-limit"}));
}

// Under "EU, wine" the only finding is the combination on row 2. Neither treatment on its own
// raises a limit finding.
TEST(LegalLimits, AnAcidificationFollowedByADeacidification) {
    const auto w = Wine(kWine, {{wine::kTartaricAddition, "TA", "6.50"},
                                {wine::kPotassiumCarbonate, "TA", "6.00"}});
    const auto found = Review(w, findings::EuWineProfile());
    ASSERT_EQ(Codes(found), (Codes_{"2 acidification-and-deacidification"}));
    EXPECT_EQ(found[0].sentence, "this deacidification follows an acidification of the same wine, "
                                 "which the profile \"EU, wine\" does not allow");
}

// The same deacidification passes "EU, wine", but the custom profile flags row 1 twice, once for
// the deacidification limit and once for the TA minimum.
TEST(LegalLimits, ACustomLimit) {
    const auto w = Wine(kWine, {{wine::kPotassiumCarbonate, "TA", "5.00"}});
    EXPECT_TRUE(Review(w, findings::EuWineProfile()).empty());
    const auto custom = findings::CustomProfile(std::nullopt, 0.5, false, 5.5);
    EXPECT_EQ(Codes(Review(w, custom)), (Codes_{"1 deacidification-limit", "1 ta-below-minimum"}));
}

// Acids count positive and deacidifiers negative. The malic 1.34 and the carbonate quantities
// 1.001, 1.3821 and 1.6524 each equal ±1.5 g/L of tartaric acid, and a malolactic fermentation
// counts 0.
TEST(LegalLimits, ProtonEquivalentsUseTheEngineMolarMasses) {
    EXPECT_DOUBLE_EQ(findings::TartaricEquivalent(wine::kTartaricAddition, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(findings::TartaricEquivalent(wine::kMalicAddition, 1.34), 1.5);
    EXPECT_DOUBLE_EQ(findings::TartaricEquivalent(wine::kCaCO3DoubleSalt, 1.001), -1.5);
    EXPECT_DOUBLE_EQ(findings::TartaricEquivalent(wine::kPotassiumCarbonate, 1.3821), -1.5);
    EXPECT_DOUBLE_EQ(findings::TartaricEquivalent(wine::kHydratedPotassiumCarbonate, 1.6524), -1.5);
    EXPECT_EQ(findings::TartaricEquivalent(wine::kMalolactic, 3.0), 0);
}

// The note depends on both the treatment and its target: calcium carbonate double salt aiming at
// TA gets it, and the same treatment aiming at pH does not.
TEST(TargetNotReached, OnlyTreatmentsThatAimExactlyGetTheNote) {
    EXPECT_FALSE(findings::ReachesTargetExactly(wine::kTartaricAddition, "pH"));
    EXPECT_FALSE(findings::ReachesTargetExactly(wine::kTartaricAddition, "TA"));
    EXPECT_TRUE(findings::ReachesTargetExactly(wine::kMalicAddition, "pH"));
    EXPECT_TRUE(findings::ReachesTargetExactly(wine::kLMalicAddition, "TA"));
    EXPECT_TRUE(findings::ReachesTargetExactly(wine::kMalolactic, "MA"));
    EXPECT_TRUE(findings::ReachesTargetExactly(wine::kBitartratePrecipitation, "K+"));
    EXPECT_TRUE(findings::ReachesTargetExactly(wine::kCaCO3DoubleSalt, "TA"));
    EXPECT_FALSE(findings::ReachesTargetExactly(wine::kCaCO3DoubleSalt, "pH"));
    EXPECT_FALSE(findings::ReachesTargetExactly(wine::kPotassiumCarbonate, "pH"));
    EXPECT_FALSE(findings::ReachesTargetExactly(wine::kHydratedPotassiumCarbonate, "TA"));

    // A precipitation stopped by the tartaric floor (TA 4.55 for 3.00) gets
    // the note; a tartaric addition that lands near its target does not.
    const auto floor = Wine(kWine, {{wine::kBitartratePrecipitation, "TA", "3.00"}});
    // The precipitation aims at a TA of 3.00 but stops at 4.55, which raises only a note on row 1.
    ASSERT_EQ(floor.TA[1], "4.55");
    const auto found = Review(floor);
    ASSERT_EQ(Codes(found), (Codes_{"1 target-not-reached"}));
    EXPECT_EQ(found[0].severity, Severity::kNote);
    const auto tartaric = Wine(kWine, {{wine::kTartaricAddition, "pH", "3.30"}});
    EXPECT_TRUE(Review(tartaric).empty());
}

// Row n − 1 of the worked examples: no finding, except the precipitations
// that floors stop short of their target.
TEST(WorkedExamples, RaiseNoFindingExceptWhereDue) {
    // Each case is one worked example with the findings it is due, usually none.
    struct Case {
        std::vector<const char*> initial;
        Treatment t;
        std::vector<std::string> due;
    };
    // Two initial wines for the deacidification examples, in the same order as kWine.
    const std::vector<const char*> carbonate{"3.10", "9.00", "2.00", "1.00", "50.0", "4.00"};
    const std::vector<const char*> calcium{"3.10", "10.0", "4.00", "1.00", "50.0", "6.00"};
    const Case cases[] = {
        {kWine, {wine::kBitartratePrecipitation, "K+", "1.00"}, {}},
        {kWine, {wine::kBitartratePrecipitation, "TA", "5.50"}, {}},
        {kWine, {wine::kBitartratePrecipitation, "K+", "0.05"}, {"1 target-not-reached"}},
        {kWine, {wine::kTartaricAddition, "pH", "3.30"}, {}},
        {kWine, {wine::kTartaricAddition, "TA", "7.00"}, {}},
        {kWine, {wine::kMalicAddition, "pH", "3.30"}, {}},
        {kWine, {wine::kLMalicAddition, "TA", "7.00"}, {}},
        {{"3.30", "7.50", "3.00", "1.20", "45.0", "4.00"}, {wine::kMalolactic, "MA", "0.10"}, {}},
        {calcium, {wine::kCaCO3DoubleSalt, "TA", "7.00"}, {}},
        {calcium, {wine::kCaCO3DoubleSalt, "pH", "3.40"}, {}},
        {calcium, {wine::kCaCO3SingleSalt, "pH", "3.40"}, {}},
        {carbonate, {wine::kPotassiumCarbonate, "pH", "3.30"}, {}},
        {carbonate, {wine::kHydratedPotassiumCarbonate, "TA", "8.00"}, {}},
    };
    // The streamed text names the failing case by type code, target name and value.
    for (const Case& c : cases)
        EXPECT_EQ(Codes(Review(Wine(c.initial, {c.t}))), c.due)
            << int(c.t.code) << " " << c.t.targetName << " " << c.t.targetValue;
}

// The sample wines: none raises a finding under "None"; under "EU, wine" the
// Syrah (acid additions of 4.08 g/L as tartaric acid, then potassium
// carbonate) and the Riesling (1.27 g/L of hydrated potassium carbonate,
// 1.15 g/L as tartaric acid) cross limits.
TEST(WorkedExamples, SampleWinesRaiseNoFindingExceptWhereDue) {
    // The file stems whose reviews under "EU, wine" must give these codes. Every other sample wine
    // must give none.
    const std::map<std::string, Codes_> dueInTheEu{
        {"syrah-2020", {"2 acidification-limit", "6 acidification-and-deacidification"}},
        {"riesling-1998-legacy", {"1 deacidification-limit"}},
    };
    const std::filesystem::path folder = std::filesystem::path(ORVA_SOURCE_DIR) / "examples";
    int files = 0;
    // Walks the examples folder and skips anything that is not ".orv". Each wine must pass the
    // record check and raise nothing under "None". Requiring at least four files keeps a nearly
    // empty folder from passing.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".orv")
            continue;
        ++files;
        const auto read = wine::OrvaFileOpen(entry.path());
        ASSERT_EQ(read.error, 0);
        EXPECT_FALSE(findings::CheckWineRecord(read.rec)) << entry.path();
        wine::TWineClass w;
        wine::FillData(w, read.rec);
        EXPECT_EQ(Codes(Review(w)), Codes_{}) << entry.path();
        const auto due = dueInTheEu.find(entry.path().stem().string());
        EXPECT_EQ(Codes(Review(w, findings::EuWineProfile())),
                  due == dueInTheEu.end() ? Codes_{} : due->second)
            << entry.path();
    }
    EXPECT_GE(files, 4);
}

TEST(WineFile, ARenamedTextFileDoesNotLookLikeAWine) {
    // Repeats a line of plain text until there are at least 1200 bytes, then reads those bytes as
    // a wine record.
    std::string text;
    while (text.size() < 1200)
        text += "Dear winemaker, these are the notes of the 2023 harvest.\r\n";
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    const auto found = findings::CheckWineRecord(wine::WineRecFromBytes(bytes));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->code, "not-a-wine-file");
    EXPECT_EQ(found->severity, Severity::kWarning);
    EXPECT_EQ(found->sentence, "this file does not look like an ORVA wine");
}

// The good record must pass. Each copy differs from it in one byte, and each must be flagged as
// foreign: a tartaric addition code in row 0, the value 11 in a code byte, or an 'x' in the
// initial pH cell.
TEST(WineFile, EachSignOfAForeignRecord) {
    const auto good = wine::BuildWineRec(Wine(kWine, {{wine::kMalicAddition, "pH", "3.30"}}));
    EXPECT_FALSE(findings::CheckWineRecord(good));
    auto rowZero = good;
    rowZero.bytes[256] = wine::kTartaricAddition;
    EXPECT_TRUE(findings::CheckWineRecord(rowZero));
    auto code = good;
    code.bytes[256 + 7] = 11;
    EXPECT_TRUE(findings::CheckWineRecord(code));
    auto cell = good;
    cell.bytes[267 + 13 + 1] = 'x'; // the initial pH
    EXPECT_TRUE(findings::CheckWineRecord(cell));
}

TEST(Calculators, ATitrationWithEmptyRows) {
    // Five titration points, of which the third has no pH reading and the fourth has no buret
    // reading. Points are numbered from 1 in the sentences.
    calculators::BCRegressionData d{"25", "25", "0.1", 5, {}, {}};
    const char* pH[] = {"3.20", "3.45", "", "4.15", "4.40"};
    const char* buret[] = {"1.0", "3.5", "6.3", "", "12.8"};
    for (int k = 0; k < 5; ++k) {
        d.pH[static_cast<std::size_t>(k)] = pH[k];
        d.Buret[static_cast<std::size_t>(k)] = buret[k];
    }
    const auto found = findings::CheckTitration(d);
    ASSERT_GE(found.size(), 2u);
    EXPECT_EQ(found[0].code, "titration-empty-reading");
    EXPECT_EQ(found[0].sentence, "titration point 3 has no pH reading, which counts as 0");
    EXPECT_EQ(found[1].sentence, "titration point 4 has no buret reading, which counts as 0");
    // The worked titration raises nothing; rows beyond n are not looked at.
    d.pH[2] = "3.80";
    d.Buret[3] = "9.4";
    EXPECT_TRUE(findings::CheckTitration(d).empty());
}

TEST(Calculators, FallingReadingsGiveANegativeBufferCapacity) {
    // The pH rises while the buret readings fall, which gives a negative buffer capacity of -50.8
    // that the sentence must quote.
    calculators::BCRegressionData d{"25", "25", "0.1", 4, {}, {}};
    d.pH = {"3.20", "3.50", "3.80", "4.10"};
    d.Buret = {"12.8", "9.4", "6.3", "3.5"};
    const auto found = findings::CheckTitration(d);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].code, "titration-falling");
    EXPECT_NE(found[0].sentence.find("-50.8"), std::string::npos);
}

TEST(Calculators, ConstantsThatAreNotPositiveNumbers) {
    using findings::Constant;
    struct Case {
        Constant c;
        const char* text;
        bool finding;
    };
    // A volume must be a positive number, so 0, an empty cell and "25ml" are flagged. The water
    // volume accepts 0 but not -5, and the molarity rejects -0.1.
    const Case cases[] = {
        {Constant::kWineVolume, "25", false},     {Constant::kWineVolume, "0", true},
        {Constant::kWineVolume, "", true},        {Constant::kWineVolume, "25ml", true},
        {Constant::kWaterVolume, "0", false},     {Constant::kWaterVolume, "-5", true},
        {Constant::kMolarity, "0.1", false},      {Constant::kMolarity, "-0.1", true},
        {Constant::kWineVolume, "25.125", false},
    };
    for (const Case& c : cases) {
        const auto f = findings::CheckConstant(c.c, c.text);
        EXPECT_EQ(f.has_value(), c.finding) << c.text;
        if (f) {
            EXPECT_EQ(f->code, "constant-not-positive");
        }
    }
}

TEST(Calculators, EstimatesOutsideTheRangesWinesHave) {
    // 40.1 raises no finding and 0.0 raises one. Of the tartaric and potassium pairs, the worked
    // example passes, each of the other three raises exactly one finding, and (5.0, 3.2) gives an
    // estimate-outside-range note.
    EXPECT_TRUE(findings::CheckBufferCapacityEstimate(40.1).empty());
    EXPECT_EQ(findings::CheckBufferCapacityEstimate(0.0).size(), 1u);
    EXPECT_TRUE(findings::CheckTartaricKEstimate(6.2275, 1.8321).empty()); // the worked example
    EXPECT_EQ(findings::CheckTartaricKEstimate(11.04, 1.52).size(), 1u);
    EXPECT_EQ(findings::CheckTartaricKEstimate(-0.06, 0.73).size(), 1u);
    const auto k = findings::CheckTartaricKEstimate(5.0, 3.2);
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].severity, Severity::kNote);
    EXPECT_EQ(k[0].code, "estimate-outside-range");
}

} // namespace
