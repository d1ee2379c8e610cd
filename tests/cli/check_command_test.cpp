// orva-cli check, and the findings report and forecast print after the
// report: output, JSON and exit codes, run in-process.

#include "cli.h"
#include "findings_commands.h"

#include "wine/support/temp_folder.h"
#include "wine/wine_file.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace orva::cli {
namespace {

using test::TempFolder;
using test::WriteBytes;

const std::filesystem::path kExamples = ORVA_EXAMPLES_DIR;

struct CliResult {
    int code = -1;
    std::string out, err;
};

// Runs the command in-process, with string streams capturing stdout and stderr, so exit codes and
// both streams can be checked.
CliResult run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    CliResult r;
    r.code = RunCli(args, out, err, "/nonexistent/orva.dat");
    r.out = out.str();
    r.err = err.str();
    return r;
}

std::string example(const char* name) {
    return (kExamples / name).string();
}

// A wine whose precipitation at a buffer capacity of 0 ends on its bound.
std::filesystem::path BoundedWine(const TempFolder& dir) {
    // The wine is built in memory and then written, so the test does not depend on an example
    // file.
    auto w = wine::MakeWine({"bounded", "13.0", "3.00", "50", "3.50", "6.00", "2.00", "1.20", "0"});
    // Treatment 1 becomes a bitartrate precipitation aiming at TA 5.50, which ends on its bound
    // for this wine.
    w.TreatmentType[1] = wine::kBitartratePrecipitation;
    w.TreatmentName[1] = wine::kBitartrateName;
    w.TargetNames[1] = "TA";
    w.TargetValues[1] = "5.50";
    auto path = dir / "bounded.orv";
    // A return of 0 from WriteWineFile is expected; otherwise later checks would read a missing
    // file.
    EXPECT_EQ(wine::WriteWineFile(path, w), 0);
    return path;
}

TEST(CheckCommand, ExitCodesFollowTheWorstFinding) {
    TempFolder dir;
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    // Expected exit codes: clean files give 0, and profile warnings give 4. Bounded runs and
    // findings with errors give 5. A profile name "eu" and a missing file argument give 2, and a
    // file that does not exist gives 1.
    const Case cases[] = {
        {{"check", example("merlot-2023.orv")}, 0},
        {{"check", example("syrah-2020.orv")}, 0},
        {{"check", example("syrah-2020.orv"), "--profile", "eu-wine"}, 4},
        {{"check", example("riesling-1998-legacy.orv"), "--profile=eu-wine"}, 4},
        {{"check", example("riesling-1998-legacy.orv"), "--profile", "eu-must"}, 0},
        {{"check", BoundedWine(dir).string()}, 5},
        {{"check", example("merlot-2023.orv"), "--profile", "eu"}, 2},
        {{"check"}, 2},
        {{"check", (dir / "missing.orv").string()}, 1},
    };
    for (const Case& c : cases) {
        const CliResult r = run(c.args);
        // Prints the last argument and both streams, so a failing case shows which file or flag it
        // was.
        EXPECT_EQ(r.code, c.code) << c.args.back() << "\n" << r.out << r.err;
    }
}

TEST(CheckCommand, ListsOneLinePerFinding) {
    const CliResult r = run({"check", example("syrah-2020.orv"), "--profile", "eu-wine"});
    EXPECT_EQ(r.out, "treatment 2: warning acidification-limit: the acidification adds up to 3.61 "
                     "g/L as tartaric acid, above the 2.50 g/L of the profile \"EU, wine\"\n"
                     "treatment 6: warning acidification-and-deacidification: this "
                     "deacidification follows an acidification of the same wine, which the "
                     "profile \"EU, wine\" does not allow\n");
    EXPECT_EQ(r.err, "");
}

TEST(CheckCommand, JsonNamesTheFileTheProfileAndEachFinding) {
    TempFolder dir;
    std::vector<std::uint8_t> text;
    // 1100 'x' bytes, enough text that is not a wine file to raise the not-a-wine-file finding.
    for (const char c : std::string(1100, 'x'))
        text.push_back(static_cast<std::uint8_t>(c));
    WriteBytes(dir / "notes.orv", text);
    const CliResult r = run({"check", (dir / "notes.orv").string(), "--json"});
    EXPECT_EQ(r.code, 5);
    const auto doc = nlohmann::json::parse(r.out);
    // With no --profile the JSON names the profile "None". A file-level finding has a null
    // treatment.
    EXPECT_EQ(doc["profile"], "None");
    ASSERT_GE(doc["findings"].size(), 1u);
    EXPECT_TRUE(doc["findings"][0]["treatment"].is_null());
    EXPECT_EQ(doc["findings"][0]["code"], "not-a-wine-file");
    EXPECT_EQ(doc["findings"][0]["severity"], "warning");
    EXPECT_EQ(doc["findings"][0]["sentence"], "this file does not look like an ORVA wine");
    EXPECT_GE(doc["counts"]["errors"], 1);
}

// report and forecast print findings to stderr and exit 0. With --strict they exit kExitErrors
// while stdout stays the same; a clean wine stays at 0 with empty stderr.
TEST(ReportAndForecast, PrintFindingsToStderrAndKeepTheirExitCodes) {
    TempFolder dir;
    const std::string bounded = BoundedWine(dir).string();
    for (const char* command : {"report", "forecast"}) {
        const CliResult plain = run({command, bounded, "--display-flags", "0"});
        EXPECT_EQ(plain.code, 0) << command;
        EXPECT_NE(plain.out.find("KHTa ppt"), std::string::npos);
        EXPECT_NE(plain.err.find("treatment 1: error not-forecast: "), std::string::npos)
            << plain.err;
        const CliResult strict = run({command, bounded, "--display-flags", "0", "--strict"});
        EXPECT_EQ(strict.code, kExitErrors) << command;
        EXPECT_EQ(strict.out, plain.out) << command;
        const CliResult clean =
            run({command, example("merlot-2023.orv"), "--display-flags", "0", "--strict"});
        EXPECT_EQ(clean.code, 0) << command;
        EXPECT_EQ(clean.err, "") << command;
    }
}

} // namespace
} // namespace orva::cli
