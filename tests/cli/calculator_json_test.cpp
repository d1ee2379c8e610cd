// --json of bc-regression and calibrate: the document parses, holds the cells
// the text output prints, and the text output without the flag is unchanged.

#include "cli.h"

#include "calculators/bc_regression.h"
#include "explore/calibration.h"
#include "wine/wine_file.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace orva::cli {
namespace {

// Folder of the example wine files, set by the build through ORVA_EXAMPLES_DIR.
const std::filesystem::path kExamples = ORVA_EXAMPLES_DIR;

struct CliRun {
    int code = -1;
    std::string out, err;
};

// Runs the command in-process, with string streams capturing stdout and stderr, so tests can
// compare whole outputs and exit codes.
CliRun run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    CliRun r;
    r.code = RunCli(args, out, err, "/nonexistent/orva.dat");
    r.out = out.str();
    r.err = err.str();
    return r;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(CalculatorJson, BCRegressionHoldsThePrintedCells) {
    // The fourth pH is empty on purpose, so both the text output and the JSON have to handle an
    // empty cell.
    const std::vector<std::string> args = {
        "bc-regression",    "--wine-volume", "25",   "--water-volume",       "25",
        "--molarity",       "0.1",           "--ph", "3.20,3.55,3.90,,4.60", "--buret",
        "0,1.1,2.2,3.3,4.4"};
    const CliRun text = run(args);
    ASSERT_EQ(text.code, 0) << text.err;
    // The text output is that of the calculator itself.
    calculators::BCRegressionData data{"25", "25", "0.1", 5, {}, {}};
    data.pH = {"3.20", "3.55", "3.90", "", "4.60"};
    data.Buret = {"0", "1.1", "2.2", "3.3", "4.4"};
    std::string lines;
    for (const std::string& line : calculators::BCRegression(data).Lines)
        lines += line + "\n";
    // Each calculator line is followed by a newline, exactly as the CLI prints it.
    EXPECT_EQ(text.out, lines);

    std::vector<std::string> withJson = args;
    withJson.push_back("--json");
    const CliRun json = run(withJson);
    ASSERT_EQ(json.code, 0) << json.err;
    const nlohmann::json j = nlohmann::json::parse(json.out);
    // The JSON "text" cells must appear word for word in the plain output, so the two forms cannot
    // drift apart.
    EXPECT_TRUE(contains(text.out, "The buffer capacity is " + j["BC"]["text"].get<std::string>()));
    EXPECT_TRUE(contains(text.out, "...with a correlation of " +
                                       j["correlation"]["text"].get<std::string>()));
    EXPECT_TRUE(j["BC"]["value"].is_number());
    ASSERT_EQ(j["pH"].size(), 5u);
    EXPECT_EQ(j["pH"][1]["text"], "3.55");
    EXPECT_TRUE(j["pH"][3]["value"].is_null()); // an empty value, counted as 0
    EXPECT_EQ(j["buret"][4]["value"].get<double>(), 4.4);
    EXPECT_EQ(j["molarity"]["text"], "0.1");
    EXPECT_EQ(j["wine_volume"]["value"].get<double>(), 25.0);

    // A regression that cannot be done gives its message, as without --json.
    const CliRun bad =
        run({"bc-regression", "--wine-volume", "25", "--water-volume", "25", "--molarity", "0.1",
             "--ph", "3.2,3.2,x,3.2", "--buret", "0,1,2,3", "--json"});
    const CliRun badText =
        run({"bc-regression", "--wine-volume", "25", "--water-volume", "25", "--molarity", "0.1",
             "--ph", "3.2,3.2,x,3.2", "--buret", "0,1,2,3"});
    EXPECT_NE(bad.code, 0);
    EXPECT_EQ(bad.code, badText.code);
    EXPECT_EQ(bad.err, badText.err);
    EXPECT_EQ(bad.out, "");
}

TEST(CalculatorJson, CalibrateHoldsThePrintedCells) {
    const std::string path = (kExamples / "merlot-2023.orv").string();
    // Both acids run against the same example wine. SCOPED_TRACE labels any failure with the acid.
    for (const char* acid : {"tartaric", "malic"}) {
        SCOPED_TRACE(acid);
        const std::vector<std::string> args = {"calibrate", path,   "--acid", acid,
                                               "--dose",    "1.00", "--ph",   "3.50"};
        const CliRun text = run(args);
        ASSERT_EQ(text.code, 0) << text.err;
        std::vector<std::string> withJson = args;
        withJson.push_back("--json");
        const CliRun json = run(withJson);
        ASSERT_EQ(json.code, 0) << json.err;
        const nlohmann::json j = nlohmann::json::parse(json.out);
        // Reads the "text" member that each numeric JSON cell carries.
        const auto cell = [&](const nlohmann::json& c) { return c["text"].get<std::string>(); };
        EXPECT_EQ(j["acid"], acid);
        EXPECT_TRUE(contains(text.out, "wine: " + j["name"].get<std::string>() + "\n"));
        EXPECT_TRUE(contains(text.out, "(forecast as " + cell(j["modelled_dose"]) + " g/L to TA " +
                                           cell(j["target_TA"]) + ")"));
        EXPECT_TRUE(contains(text.out, "current buffer capacity:    " + cell(j["current"]["BC"]) +
                                           "  forecast pH " + cell(j["current"]["pH"])));
        EXPECT_TRUE(
            contains(text.out, "calibrated buffer capacity: " + cell(j["calibrated"]["BC"]) +
                                   "  forecast pH " + cell(j["calibrated"]["pH"]) + "  residual " +
                                   cell(j["residual"])));
        EXPECT_TRUE(contains(text.out, j["message"].get<std::string>()));
        EXPECT_EQ(cell(j["measured_pH"]), "3.50");
        EXPECT_TRUE(j["explained"].is_boolean());
    }
}

} // namespace
} // namespace orva::cli
