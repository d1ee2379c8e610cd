// The program under a decimal-comma locale: with both the C locale and the
// C++ global locale set to de_DE.UTF-8, a number is still read and written
// with a point, "3,5" is no number, and the forecast, the report and the files
// come out byte for byte as under the "C" locale.

#include "chemistry/number_text.h"
#include "forecast/calculate.h"
#include "report/wine_report.h"
#include "text/field_format.h"
#include "wine/environment_file.h"
#include "wine/wine_file.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace orva;

// The Merlot of the report's worked example: a tartaric addition to pH 3.45,
// then a malolactic fermentation to 0.10 g/L of malic acid.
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

// What the program makes of the Merlot: its report and its file.
struct Outcome {
    std::vector<std::string> report;
    std::vector<std::uint8_t> file;
};

Outcome MerlotOutcome() {
    auto w = Merlot();
    forecast::Calculate(w);
    const auto rec = wine::BuildWineRec(w);
    return {report::FillLinesPro(w, 7), {rec.bytes.begin(), rec.bytes.end()}};
}

constexpr const char* kGerman = "de_DE.UTF-8";

class DecimalCommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        const char* current = std::setlocale(LC_ALL, nullptr);
        oldCLocale_ = current != nullptr ? current : "C";
        oldGlobal_ = std::locale();
        // The outcome under the "C" locale, to compare with.
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
        reference_ = MerlotOutcome();

        try {
            std::locale::global(std::locale(kGerman)); // sets the C locale as well
        } catch (const std::runtime_error&) {
            GTEST_SKIP() << "the locale " << kGerman << " is missing (scripts/deps generates it)";
        }
        ASSERT_NE(std::setlocale(LC_ALL, kGerman), nullptr);
        // It is a decimal-comma locale for C and for C++ alike.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        ASSERT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).decimal_point(), ',');
    }
    void TearDown() override {
        std::locale::global(oldGlobal_);
        std::setlocale(LC_ALL, oldCLocale_.c_str());
    }

    Outcome reference_;

private:
    std::string oldCLocale_;
    std::locale oldGlobal_;
};

TEST_F(DecimalCommaLocale, NumbersAreReadWithAPointOnly) {
    EXPECT_FALSE(chemistry::ParseNumberText("3,5").has_value());
    EXPECT_FALSE(chemistry::ParseNumberText("1.234,5").has_value());
    EXPECT_EQ(chemistry::ParseNumberText("3.5"), 3.5);
    EXPECT_EQ(chemistry::ParseNumberText(" 13.45"), 13.45);
    EXPECT_EQ(chemistry::ParseNumberText("2.5e+1"), 25.0);
    // Past the digits the fast path takes, the standard conversion serves.
    EXPECT_EQ(chemistry::ParseNumberText("3.14159265358979323846"), 3.14159265358979323846);
    EXPECT_EQ(chemistry::NumberTextValue("3,5"), 0.0);
}

TEST_F(DecimalCommaLocale, NumbersAreWrittenWithAPoint) {
    EXPECT_EQ(chemistry::FixedPoint(3.125, 4, 2), "3.13");
    EXPECT_EQ(chemistry::FixedPoint(13.45, 4, 1), "13.4");
    EXPECT_EQ(chemistry::FixedPoint(10.25, 4, 2), "10.25");
    EXPECT_EQ(chemistry::FixedPoint(-0.0001, 4, 2), "0.00");
    EXPECT_EQ(chemistry::FixedPoint(2.5, 4, 0), "   3");
    EXPECT_EQ(chemistry::FixedPoint(3.3355, 7, 5), "3.33550");
}

TEST_F(DecimalCommaLocale, TheFieldCheckRefusesADecimalComma) {
    std::string field = "3,5";
    bool error = false;
    double value = 0;
    chemistry::Format(field, error, value, 5, 1, 4, 2);
    EXPECT_TRUE(error);
    EXPECT_EQ(field, "3,5");

    field = "3.5";
    chemistry::Format(field, error, value, 5, 1, 4, 2);
    EXPECT_FALSE(error);
    EXPECT_EQ(field, "3.50");
    EXPECT_EQ(value, 3.5);
}

TEST_F(DecimalCommaLocale, ForecastReportAndFileAreUnchanged) {
    const Outcome german = MerlotOutcome();
    EXPECT_EQ(german.report, reference_.report);
    EXPECT_EQ(german.file, reference_.file);
    ASSERT_EQ(german.report.size(), 17u);
    EXPECT_EQ(
        german.report[5],
        "  1 add tartaric 1.48 g/l  pH 3.45   3.45    6.27    2.10     3.15     1.23    48.0");
    EXPECT_EQ(
        german.report[6],
        "  2 malolactic             MA 0.10   3.52    5.15    0.10     3.15     1.23    44.7");
}

TEST_F(DecimalCommaLocale, TheWineReadsBackTheSame) {
    auto w = Merlot();
    forecast::Calculate(w);
    wine::TWineClass read;
    wine::FillData(read, wine::BuildWineRec(w));
    EXPECT_DOUBLE_EQ(read.wwEtOH, 10.845); // 0.81 × 13.5 − 0.09
    EXPECT_EQ(read.pH[2], "3.52");
    EXPECT_EQ(report::FillLinesPro(read, 7), reference_.report);
}

TEST_F(DecimalCommaLocale, DefaultEnvironmentKeepsItsPoints) {
    const auto env = wine::DefaultEnvironment();
    EXPECT_EQ(env.DefaultAlcohol(), "13.0");
    EXPECT_EQ(env.DefaultTartaric(), "3.00");
    EXPECT_EQ(env.BCMolarity(), "0.1");
}

} // namespace
