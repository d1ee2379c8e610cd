// The calculator commands of orva-cli: the same checks and result lines as
// the desktop program, on stdout and stderr with exit codes.

#include "cli/calculator_commands.h"
#include "wine/environment_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace orva::cli {
namespace {

// The command writes the dash as these three UTF-8 bytes, not as a single byte.
const std::string kDash = "\xE2\x80\x94"; // U+2014 in UTF-8

// Repeats the three-byte dash, so 26 dashes are 78 bytes.
std::string Dashes(int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += kDash;
    return s;
}

// Ends every line with a newline, the last one included, as the command writes them.
std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& line : lines)
        s += line + "\n";
    return s;
}

// Each test gets its own temporary folder with a random suffix, so runs never share an environment
// file. environmentFile_ only names a path; the file exists only once WriteEnvironment has been
// called.
class CalculatorCommands : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() /
                  ("orva-calculators-test-" + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
        environmentFile_ = folder_ / "orva.dat";
    }
    // The error_code overload keeps a failed cleanup from throwing in TearDown.
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Starts from the default environment and replaces only the three buffer capacity constants. A
    // failed ASSERT here leaves only this helper, not the calling test.
    void WriteEnvironment(const std::string& wine, const std::string& water,
                          const std::string& molarity) {
        wine::TEnvironmentRec env = wine::DefaultEnvironment();
        env.SetBCWineVolume(wine);
        env.SetBCWaterVolume(water);
        env.SetBCMolarity(molarity);
        ASSERT_EQ(wine::WriteDataFile(environmentFile_, env), 0);
    }

    // Both streams are cleared first, so a test that runs several commands checks only the latest
    // one's output. args starts with the command name, not the program name.
    int Run(const std::vector<std::string>& args) {
        out_.str("");
        err_.str("");
        return RunCalculatorCommand(args, out_, err_, environmentFile_);
    }

    std::filesystem::path folder_;
    std::filesystem::path environmentFile_;
    std::ostringstream out_;
    std::ostringstream err_;
};

// The "--ionic-strength=50" form is accepted alongside a separate value. Inputs such as "3.5" and
// "13" come back as "3.50" and "13.0".
TEST_F(CalculatorCommands, BCEstimateWorkedExample) {
    EXPECT_EQ(Run({"bc-estimate", "--ph", "3.5", "--ta", "6.5", "--tartaric", "2.5", "--malic", "2",
                   "--alcohol", "13", "--ionic-strength=50"}),
              0);
    EXPECT_EQ(err_.str(), "");
    EXPECT_EQ(out_.str(), Join({
                              "            Data Entered            Estimate",
                              "   " + Dashes(26) + "    " + Dashes(14),
                              "               pH: 3.50 g/L      BC: 40.1 mM/pH",
                              "               TA: 6.50",
                              "         Tartaric: 2.50",
                              "            Malic: 2.00 g/L",
                              "          Alcohol: 13.0 % v/v",
                              "   Ionic Strength: 50.0 mM",
                          }));
}

TEST_F(CalculatorCommands, TartaricKWorkedExample) {
    EXPECT_EQ(Run({"tartaric-k", "--ph", "3.50", "--ta", "6.50", "--malic", "2.00", "--alcohol",
                   "13.0", "--ionic-strength", "50.0"}),
              0);
    EXPECT_EQ(err_.str(), "");
    EXPECT_EQ(out_.str(), Join({
                              "          Data Entered            Estimates",
                              "  " + Dashes(26) + "  " + Dashes(18),
                              "              pH: 3.50        Tartaric: 6.23 g/L",
                              "              TA: 6.50 g/L           K: 1.83 g/L",
                              "           Malic: 2.00 g/L",
                              "         Alcohol: 13.0 % v/v",
                              "  Ionic Strength: 50.0 mM",
                          }));
}

struct FieldFailureCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class CalculatorFieldFailures : public CalculatorCommands,
                                public ::testing::WithParamInterface<FieldFailureCase> {};

// A field that fails its check gives exit code 2, nothing on stdout and one message line on
// stderr.
TEST_P(CalculatorFieldFailures, MessageOnStderrAndExitTwo) {
    EXPECT_EQ(Run(GetParam().args), 2);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(), std::string(GetParam().message) + "\n");
}

// In BCEstimateFirstFailureOnly, several fields are bad or missing, but only the pH message
// appears. In TartaricKTAComma, "6,5" gives the range message, whereas bc-regression reports a
// comma as not a number.
INSTANTIATE_TEST_SUITE_P(
    Table, CalculatorFieldFailures,
    ::testing::Values(
        FieldFailureCase{"BCEstimateIonicStrength250",
                         {"bc-estimate", "--ph", "3.5", "--ta", "6.5", "--tartaric", "2.5",
                          "--malic", "2", "--alcohol", "13", "--ionic-strength", "250"},
                         "Ionic Strength is out of Range. Please enter a value between 0 and 200."},
        // A value left out is an empty field, which fails its check.
        FieldFailureCase{"BCEstimateAlcoholMissing",
                         {"bc-estimate", "--ph", "3.5", "--ta", "6.5", "--tartaric", "2.5",
                          "--malic", "2", "--ionic-strength", "50"},
                         "Alcohol is out of Range. Please enter a value between 0 and 20."},
        FieldFailureCase{"BCEstimateFirstFailureOnly",
                         {"bc-estimate", "--ph", "0.99", "--ta", "99"},
                         "pH is out of Range. Please enter a value between 1 and 5."},
        FieldFailureCase{"TartaricKMalic1001",
                         {"tartaric-k", "--ph", "3.5", "--ta", "6.5", "--malic", "10.01",
                          "--alcohol", "13", "--ionic-strength", "50"},
                         "Malic Acid is out of Range. Please enter a value between 0 and 10."},
        FieldFailureCase{"TartaricKTAComma",
                         {"tartaric-k", "--ph", "3.5", "--ta", "6,5", "--malic", "1", "--alcohol",
                          "13", "--ionic-strength", "50"},
                         "TA is out of Range. Please enter a value between 1 and 20."}),
    [](const auto& info) { return std::string(info.param.name); });

// No environment file is written, yet the command succeeds, because all three constants are given.
TEST_F(CalculatorCommands, BCRegressionWithConstantsGiven) {
    EXPECT_EQ(Run({"bc-regression", "--wine-volume", "50", "--water-volume", "0", "--molarity",
                   "0.1", "--ph", "3.00,3.30,3.70,4.00", "--buret", "10.0,11.0,12.6,13.5"}),
              0);
    EXPECT_EQ(err_.str(), "");
    EXPECT_EQ(out_.str(), Join({" ", "   The buffer capacity is  6.7", " ", " ",
                                "                  ...with a correlation of 0.998"}));
}

TEST_F(CalculatorCommands, BCRegressionConstantsFromTheEnvironmentFile) {
    // The file supplies all three constants here, since none is given on the command line.
    WriteEnvironment("25", "25", "0.1");
    EXPECT_EQ(Run({"bc-regression", "--ph", "3.20,3.45,3.80,4.15,4.40", "--buret",
                   "1.0,3.5,6.3,9.4,12.8"}),
              0);
    EXPECT_EQ(err_.str(), "");
    EXPECT_EQ(out_.str(), Join({" ", "   The buffer capacity is 30.7", " ", " ",
                                "                  ...with a correlation of 0.998"}));
    // A constant given on the command line wins over the file.
    WriteEnvironment("50", "25", "0.1");
    // The water volume 0 from the command line replaces the file's 25, while the wine volume 50
    // still comes from the file. The result is 6.7, as with 50 mL wine and no water.
    EXPECT_EQ(Run({"bc-regression", "--water-volume", "0", "--ph", "3.00,3.30,3.70,4.00", "--buret",
                   "10.0,11.0,12.6,13.5"}),
              0);
    EXPECT_NE(out_.str().find("is  6.7\n"), std::string::npos) << out_.str();
}

TEST_F(CalculatorCommands, BCRegressionWithoutEnvironmentFile) {
    // With no file and no constants given, loading fails with exit code 1. rfind(..., 0) == 0
    // checks only that stderr starts with the message.
    EXPECT_EQ(Run({"bc-regression", "--ph", "3.0,3.3,3.7,4.0", "--buret", "10,11,12.6,13.5"}), 1);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str().rfind("I/O Error type 2 occurred while loading environment file", 0), 0u)
        << err_.str();
    // With all three constants given, the file is not needed.
    EXPECT_EQ(Run({"bc-regression", "--wine-volume", "25", "--water-volume", "25", "--molarity",
                   "0.1", "--ph", "3.20,3.50,3.80,4.10", "--buret", "12.8,9.4,6.3,3.5"}),
              0);
    EXPECT_EQ(out_.str(), Join({" ", "   The buffer capacity is -50.8", " ", " ",
                                "                  ...with a correlation of -1.000"}));
}

// An undefined regression exits with 1, not the 2 used for bad input, and writes the regression's
// own error text.
TEST_F(CalculatorCommands, BCRegressionUndefinedIsAbandoned) {
    WriteEnvironment("0", "25", "0.1");
    EXPECT_EQ(Run({"bc-regression", "--ph", "3.0,3.3,3.7,4.0", "--buret", "10,11,12.6,13.5"}), 1);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(),
              "The buffer capacity cannot be calculated: the volume of the wine sample is 0.\n");
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    // stderr must start with this text; anything after it is not checked.
    const char* errStart; // the first line on stderr
};

class CalculatorUsage : public CalculatorCommands,
                        public ::testing::WithParamInterface<UsageCase> {};

// Usage errors give exit code 2 and no result on stdout.
TEST_P(CalculatorUsage, ExitTwoWithoutResult) {
    EXPECT_EQ(Run(GetParam().args), 2);
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str().rfind(GetParam().errStart, 0), 0u) << err_.str();
}

// UnknownOption shows that option names are case-sensitive. NoOptions sends the usage text to
// stderr with code 2, unlike --help.
INSTANTIATE_TEST_SUITE_P(
    Table, CalculatorUsage,
    ::testing::Values(
        UsageCase{"ThreePoints",
                  {"bc-regression", "--ph", "3,4,5", "--buret", "1,2,3"},
                  "orva-cli bc-regression: give 4 to 8 pH values and as many buret readings (3 "
                  "pH values, 3 buret readings)"},
        UsageCase{"NinePoints",
                  {"bc-regression", "--ph", "1,2,3,4,5,6,7,8,9", "--buret", "1,2,3,4,5,6,7,8,9"},
                  "orva-cli bc-regression: give 4 to 8"},
        UsageCase{"UnequalLists",
                  {"bc-regression", "--ph", "3,3.5,4,4.5", "--buret", "1,2,3,4,5"},
                  "orva-cli bc-regression: give 4 to 8"},
        UsageCase{"NoReadings",
                  {"bc-regression", "--ph", "3,3.5,4,4.5"},
                  "orva-cli bc-regression: --ph and --buret are required"},
        UsageCase{"UnknownOption",
                  {"bc-estimate", "--pH", "3.5"},
                  "orva-cli bc-estimate: unknown option --pH"},
        UsageCase{
            "MissingValue", {"tartaric-k", "--ph"}, "orva-cli tartaric-k: --ph needs a value"},
        UsageCase{"NoOptions", {"tartaric-k"}, "Usage: orva-cli tartaric-k"},
        UsageCase{"UnknownCommand", {"bc-calc"}, "orva-cli: unknown calculator command bc-calc"}),
    [](const auto& info) { return std::string(info.param.name); });

// --help writes the usage text to stdout and exits with 0 for every command.
TEST_F(CalculatorCommands, HelpOnStdout) {
    for (const char* command : {"bc-regression", "bc-estimate", "tartaric-k"}) {
        EXPECT_EQ(Run({command, "--help"}), 0);
        EXPECT_EQ(out_.str().rfind(std::string("Usage: orva-cli ") + command, 0), 0u);
        EXPECT_EQ(err_.str(), "");
    }
}

// "-1" after --ionic-strength is taken as its value, not as an option. The range check then
// rejects it with exit code 2.
TEST_F(CalculatorCommands, NegativeValueIsTakenAsAValue) {
    EXPECT_EQ(Run({"tartaric-k", "--ph", "3.80", "--ta", "3.00", "--malic", "4.00", "--alcohol",
                   "13.0", "--ionic-strength", "-1"}),
              2);
    EXPECT_EQ(err_.str(),
              "Ionic Strength is out of Range. Please enter a value between 0 and 200.\n");
}

} // namespace
} // namespace orva::cli
