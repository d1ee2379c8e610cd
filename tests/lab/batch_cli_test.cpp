// orva-cli batch as the user runs it: exit codes, files never overwritten,
// the same output on any number of threads.

#include "lab/save_dir.h"
#include "wine/support/temp_folder.h"
#include "wine/wine_file.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <sys/wait.h>

namespace orva::lab {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// A path macro supplied at compile time. The example CSV and the merlot-2023.orv template are read
// from it.
const std::filesystem::path kExamples = ORVA_EXAMPLES_DIR;

// The code stays -1 when the process did not end through exit, for example when a signal killed
// it. No expected code in these tests is -1.
struct CliRun {
    int code = -1;
    std::string out, err;
};

// Wraps an argument in single quotes for the POSIX shell. Each embedded quote becomes '\'' (close,
// escaped quote, reopen), so it's becomes 'it'\''s'.
std::string quoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string readText(const std::filesystem::path& p) {
    const auto bytes = ReadBytes(p);
    return {bytes.begin(), bytes.end()};
}

// Runs the CLI through the shell with stdout and stderr sent to files in a fresh temporary folder.
// Both files are read back before the folder goes out of scope at return.
CliRun runCli(const std::vector<std::string>& args) {
    TempFolder dir;
    std::string command = quoted(ORVA_CLI_PATH);
    for (const std::string& a : args)
        command += " " + quoted(a);
    command += " >" + quoted((dir / "out").string()) + " 2>" + quoted((dir / "err").string());
    const int status = std::system(command.c_str());
    CliRun run;
    // WEXITSTATUS is meaningful only when WIFEXITED holds. Otherwise the run keeps -1.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readText(dir / "out");
    run.err = readText(dir / "err");
    return run;
}

void writeText(const std::filesystem::path& p, const std::string& text) {
    WriteBytes(p, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Three --treat items appended to every batch call. Three is why the saved Merlot file below has
// treatment 3 as malolactic.
const std::vector<std::string> kPlan = {
    "--treat", "tartaric pH 3.40", "--treat", "bitartrate TA 6.00", "--treat", "malolactic 0.10"};

// Taken by value, so the caller's list is not touched. The subcommand goes first and the plan
// last, after any options the caller gave.
std::vector<std::string> batch(std::vector<std::string> args) {
    args.insert(args.begin(), "batch");
    args.insert(args.end(), kPlan.begin(), kPlan.end());
    return args;
}

// The stdout of the 1-thread and 2-thread runs must match byte for byte. Stderr warns about the
// extra lab_id column and then prints the counts line.
TEST(BatchCli, TheExampleRunsOnOneAndTwoThreadsWithTheSameOutput) {
    const std::string csv = (kExamples / "lab-analyses.csv").string();
    const CliRun one = runCli(batch({csv, "--estimate-missing", "--threads", "1"}));
    const CliRun two = runCli(batch({csv, "--estimate-missing", "--threads", "2"}));
    EXPECT_EQ(one.code, 0) << one.err;
    EXPECT_EQ(one.out, two.out);
    EXPECT_EQ(one.err, "unknown columns, ignored: lab_id\n"
                       "orva-cli batch: 12 wines forecast, 0 rows refused\n");
    const CliRun json = runCli(batch({csv, "--estimate-missing", "--format", "json"}));
    EXPECT_EQ(json.code, 0);
    // An rfind starting at position 0 only matches at the start, so this is a starts-with test on
    // the JSON.
    EXPECT_EQ(json.out.rfind("{\"wines\":[\n{\"line\":2,", 0), 0u);
}

// The exit codes checked here: 3 when some rows were refused, 1 when the input can't be read
// (missing or empty), 2 for a usage error, and 0 for --help.
TEST(BatchCli, ExitCodes) {
    TempFolder dir;
    writeText(dir / "bad.csv", "name,pH,TA,malic,tartaric,K,BC,alcohol,ionic_strength\n"
                               "A,3.65,5.20,2.10,2.50,1.45,45.0,13.5,50\n"
                               "B,9.65,5.20,2.10,2.50,1.45,45.0,13.5,50\n");
    const CliRun some = runCli(batch({(dir / "bad.csv").string()}));
    EXPECT_EQ(some.code, 3);
    EXPECT_EQ(some.err, "line 3, column pH, value \"9.65\": pH is out of Range. Please enter a "
                        "value between 1 and 5.\n"
                        "orva-cli batch: 1 wine forecast, 1 row refused\n");
    const CliRun missing = runCli(batch({(dir / "none.csv").string()}));
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, "I/O Error type 2 occurred while reading file.\n");
    writeText(dir / "empty.csv", "");
    EXPECT_EQ(runCli(batch({(dir / "empty.csv").string()})).code, 1);

    // For usage errors only the first line of stderr is compared, so any usage text after it may
    // change freely.
    struct Case {
        std::vector<std::string> args;
        std::string firstLine;
    } usage[] = {
        {{"batch"}, "orva-cli: analyses is required"},
        {{"batch", "a.csv"}, "orva-cli: give the plan with --plan or with --treat, not both"},
        {{"batch", "a.csv", "--treat", "sugar 3"},
         "orva-cli: --treat \"sugar 3\": a treatment begins with tartaric, malic, l-malic, "
         "malolactic, bitartrate, k2co3 or k2co3-hydrated"},
        {{"batch", "a.csv", "--treat", "malolactic 0", "--format", "xml"},
         "orva-cli: --format is csv or json"},
        {{"batch", "a.csv", "--treat", "malolactic 0", "--threads", "0"},
         "orva-cli: --threads takes a number from 1 to 256"},
        {{"batch", "a.csv", "--treat", "malolactic 0", "--frob"},
         "orva-cli: unknown option --frob"},
    };
    for (const Case& c : usage) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.code, 2) << c.firstLine;
        // When stderr has no newline, find returns npos and substr keeps the whole text.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstLine);
    }
    const CliRun help = runCli({"batch", "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out.rfind("usage: orva-cli batch ANALYSES.csv", 0), 0u);
}

// The folder already holds a Merlot.orv with three bytes. Two passes of three rows each must add
// six files beside it and never touch it.
TEST(BatchCli, SaveDirNeverOverwrites) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "wines");
    WriteBytes(dir / "wines" / "Merlot.orv", {1, 2, 3});
    writeText(dir / "w.csv", "name,pH,TA,malic,tartaric,K,BC,alcohol,ionic_strength\n"
                             "Merlot,3.65,5.20,2.10,2.50,1.45,45.0,13.5,50\n"
                             "Merlot,3.65,5.20,2.10,2.50,1.45,45.0,13.5,50\n"
                             "../Merlot,3.65,5.20,2.10,2.50,1.45,45.0,13.5,50\n");
    // In the first pass the two Merlot rows become "Merlot (2)" and "(3)", and "../Merlot" becomes
    // "_Merlot". The second pass continues with "(4)", "(5)" and "_Merlot (2)".
    for (int pass = 0; pass < 2; ++pass) {
        const CliRun run =
            runCli(batch({(dir / "w.csv").string(), "--save-dir", (dir / "wines").string()}));
        EXPECT_EQ(run.code, 0) << run.err;
    }
    EXPECT_EQ(ReadBytes(dir / "wines" / "Merlot.orv"), (std::vector<std::uint8_t>{1, 2, 3}));
    const std::vector<std::string> expected = {
        "Merlot (2).orv", "Merlot (3).orv",  "Merlot (4).orv", "Merlot (5).orv",
        "Merlot.orv",     "_Merlot (2).orv", "_Merlot.orv"};
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir / "wines"))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected);
    // Only the CSV and the folder may remain at the top level. A temporary file written beside the
    // folder and left there would show up here.
    auto top = dir.names(); // no temporary file left beside the folder
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, (std::vector<std::string>{"w.csv", "wines"}));
    // "Merlot (2).orv" is the first forecast written. It must read back with the row's name and
    // with kPlan's third item, malolactic, as treatment 3.
    const auto read = wine::OrvaFileOpen(dir / "wines" / "Merlot (2).orv");
    ASSERT_EQ(read.error, 0);
    wine::TWineClass saved;
    wine::FillData(saved, read.rec);
    EXPECT_EQ(saved.WineName, "Merlot");
    EXPECT_EQ(saved.TreatmentType[3], wine::kMalolactic);
}

// Forbidden characters and tabs become "_", device names gain a leading "_", and names made only
// of dots or empty become "wine". In the long case, 98 x's plus two two-byte characters (102
// bytes) are cut to 100 bytes, keeping one whole character.
TEST(BatchCli, FileNamesAreMadeSafe) {
    struct Case {
        std::string name, stem;
    } cases[] = {
        {"Merlot 2023", "Merlot 2023"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {"..", "wine"},
        {"", "wine"},
        {" .hidden. ", "hidden"},
        {"CON", "_CON"},
        {"com1.txt", "_com1.txt"},
        {"Ros\xC3\xA9", "Ros\xC3\xA9"},
        {std::string(98, 'x') + "\xC3\xA9\xC3\xA9", std::string(98, 'x') + "\xC3\xA9"},
        {"tab\there", "tab_here"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SafeFileStem(c.name), c.stem) << c.name;
}

// The template's stored plan must give the same stdout as the equivalent --treat items.
TEST(BatchCli, ThePlanOfATemplateFileEqualsTheTreatItems) {
    TempFolder dir;
    const std::string csv = (kExamples / "lab-analyses.csv").string();
    // The Merlot sample: a tartaric addition to pH 3.45, then malolactic to 0.10.
    const CliRun fromFile = runCli(
        {"batch", csv, "--estimate-missing", "--plan", (kExamples / "merlot-2023.orv").string()});
    const CliRun fromItems = runCli({"batch", csv, "--estimate-missing", "--treat",
                                     "tartaric pH 3.45", "--treat", "malolactic MA 0.10"});
    EXPECT_EQ(fromFile.code, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, fromItems.out);
}

// forecast --json holds the cells of forecast --csv, as texts and as values;
// the calculators give their checked fields and estimates.
TEST(BatchCli, JsonOfTheForecastAndTheCalculators) {
    // Checks forecast --json against forecast --csv for the same template, then the JSON of the
    // two calculators.
    const std::string merlot = (kExamples / "merlot-2023.orv").string();
    const CliRun json = runCli({"forecast", merlot, "--json"});
    ASSERT_EQ(json.code, 0) << json.err;
    const auto doc = nlohmann::json::parse(json.out);
    EXPECT_EQ(doc["name"], "Merlot 2023");
    EXPECT_EQ(doc["alcohol"]["value"], 13.5);
    const CliRun csv = runCli({"forecast", merlot, "--csv"});
    std::istringstream lines(csv.out);
    std::string line;
    // Skips the CSV heading, so each following line pairs with one JSON treatment.
    std::getline(lines, line);
    ASSERT_EQ(doc["treatments"].size(), 11u);
    for (const auto& t : doc["treatments"]) {
        ASSERT_TRUE(std::getline(lines, line));
        // The CSV line is rebuilt from the JSON "text" fields in column order. Any difference in a
        // cell's text between the two outputs fails the match.
        std::string expected =
            std::to_string(t["n"].get<int>()) + ',' + std::to_string(t["type"].get<int>()) + ',' +
            t["treatment"].get<std::string>() + ',' + t["added"]["text"].get<std::string>() + ',' +
            t["target"].get<std::string>();
        for (const char* key :
             {"target_value", "pH", "TA", "malic", "tartaric", "K", "BC", "ionic_strength"})
            expected += ',' + t[key]["text"].get<std::string>();
        EXPECT_EQ(line, expected);
    }
    // The added amount is given as a number where there is one. The initial-data row (index 0) has
    // null instead.
    EXPECT_EQ(doc["treatments"][1]["added"]["value"], 1.48);
    EXPECT_TRUE(doc["treatments"][0]["added"]["value"].is_null());
    // Asking for both output forms is a usage error.
    EXPECT_EQ(runCli({"forecast", merlot, "--json", "--csv"}).code, 2);
    EXPECT_EQ(nlohmann::json::parse(
                  runCli({"report", merlot, "--json"}).out)["treatments"][2]["malic"]["text"],
              "0.10");

    // The same analysis as the batch estimate test. The BC text "40.1" and its value 40.1 must
    // agree.
    const CliRun bc =
        runCli({"bc-estimate", "--ph", "3.5", "--ta", "6.5", "--tartaric", "2.5", "--malic", "2",
                "--alcohol", "13", "--ionic-strength", "50", "--json"});
    ASSERT_EQ(bc.code, 0) << bc.err;
    const auto bcDoc = nlohmann::json::parse(bc.out);
    EXPECT_EQ(bcDoc["pH"]["text"], "3.50");
    EXPECT_EQ(bcDoc["BC"]["text"], "40.1");
    EXPECT_EQ(bcDoc["BC"]["value"], 40.1);
    // This analysis has no tartaric or K input. The estimate 6.23 and 1.83 is what the batch's
    // --estimate-missing fills in for that analysis.
    const CliRun tk = runCli({"tartaric-k", "--ph", "3.5", "--ta", "6.5", "--malic", "2",
                              "--alcohol", "13", "--ionic-strength", "50", "--json"});
    ASSERT_EQ(tk.code, 0) << tk.err;
    const auto tkDoc = nlohmann::json::parse(tk.out);
    EXPECT_EQ(tkDoc["tartaric"]["text"], "6.23");
    EXPECT_EQ(tkDoc["K"]["text"], "1.83");
}

} // namespace
} // namespace orva::lab
