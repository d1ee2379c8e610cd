// orva-cli as the user runs it: output, exit codes and messages.

#include "wine/environment_file.h"
#include "wine/support/temp_folder.h"
#include "wine/wine_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <sys/wait.h>

namespace orva::cli {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// ORVA_EXAMPLES_DIR comes from the build and is the folder holding the checked-in sample wines.
const std::filesystem::path kExamples = ORVA_EXAMPLES_DIR;

struct CliRun {
    int code = -1;
    std::string out, err;
    // getline splits on '\n', so a trailing newline adds no empty last element. The line counts
    // checked below count only lines that have text or are blank in the middle.
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    }
};

// Quotes an argument for a POSIX shell. Each embedded single quote becomes '\'' (close the quote,
// add an escaped quote, reopen), so it's turns into 'it'\''s'.
std::string quoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The bytes are copied into the string unchanged, including any non-ASCII characters such as the
// rule characters in the table.
std::string readText(const std::filesystem::path& p) {
    const auto bytes = ReadBytes(p);
    return {bytes.begin(), bytes.end()};
}

// Runs the built program with the arguments; the environment file named by
// the build is not touched by the tests (they pass their own).
CliRun runCli(const std::vector<std::string>& args) {
    // Each run gets its own folder for the output and error captures, so text from an earlier run
    // is never read back.
    TempFolder dir;
    std::string command = quoted(ORVA_CLI_PATH);
    for (const std::string& a : args)
        command += " " + quoted(a);
    // stdout and stderr go to separate files. The tests can then demand, for example, an empty
    // stderr on success and an empty stdout on failure.
    command += " >" + quoted((dir / "out").string()) + " 2>" + quoted((dir / "err").string());
    const int status = std::system(command.c_str());
    CliRun run;
    // If the program did not exit normally, for example because a signal killed it, the code is
    // -1. No test expects -1, so such a run fails its checks.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readText(dir / "out");
    run.err = readText(dir / "err");
    return run;
}

std::string merlot() {
    return (kExamples / "merlot-2023.orv").string();
}

// The Merlot 2023 wine: a tartaric addition to pH 3.45 (1.48 g/L) and a
// malolactic fermentation to 0.10 g/L malic acid, shown with DisplayFlags 3.
const std::vector<std::string> kMerlotLines = {
    "           wine: Merlot 2023    13.5 % alcohol    2.50 g/l tartaric",
    "",
    "        treatment          target     pH      TA    malic   tartaric    K+      BC",
    "  ———————————————————————  ———————  ——————  ——————  ——————  ————————  ——————  ——————    ",
    "  0 Initial Data                     3.65    5.20    2.10     2.50     1.45    45.0",
    "  1 add tartaric 1.48 g/l  pH 3.45   3.45    6.27    2.10     3.15     1.23    48.0",
    "  2 malolactic             MA 0.10   3.52    5.15    0.10     3.15     1.23    44.7",
    "  3                                            ",
};

TEST(OrvaCli, ForecastOfTheMerlotShowsTheHeaderTheTableAndTheTartaricAddition) {
    const CliRun run = runCli({"forecast", merlot(), "--display-flags", "3"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto lines = run.lines();
    ASSERT_EQ(lines.size(), 17u);
    // Line index 6, the malolactic row, is skipped here and compared in the next test.
    for (std::size_t i : {0u, 1u, 2u, 3u, 4u, 5u, 7u})
        EXPECT_EQ(lines[i], kMerlotLines[i]) << "line " << i + 1;
    // Treatments 3 to 10 are empty. From column 3 onward, just past the row number, their lines
    // must hold nothing but spaces.
    for (std::size_t i = 8; i < 17; ++i)
        EXPECT_EQ(lines[i].find_first_not_of(' ', 3), std::string::npos) << "line " << i + 1;
}

TEST(OrvaCli, ForecastOfTheMerlotShowsTheMalolacticFermentation) {
    const CliRun run = runCli({"forecast", merlot(), "--display-flags", "3"});
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_GE(run.lines().size(), 7u);
    EXPECT_EQ(run.lines()[6], kMerlotLines[6]);
}

// The report shows the cells as stored; the forecast recomputes them.
TEST(OrvaCli, ReportDoesNotRecalculate) {
    // Treatment 1 is given a wrong stored pH of 9.99 and a blank amount. The report must show 9.99
    // and no "1.48 g/l" in the treatment text, while the forecast recomputes both back to the
    // expected merlot line.
    TempFolder dir;
    const auto read = wine::OrvaFileOpen(merlot());
    ASSERT_EQ(read.error, 0);
    wine::TWineClass w;
    wine::FillData(w, read.rec);
    w.pH[1] = "9.99";
    w.AddQuant[1] = "    ";
    ASSERT_EQ(wine::WriteWineFile(dir / "stale.orv", w), 0);

    const CliRun report = runCli({"report", (dir / "stale.orv").string(), "--display-flags", "3"});
    ASSERT_EQ(report.code, 0);
    ASSERT_EQ(report.lines().size(), 17u);
    EXPECT_EQ(
        report.lines()[5],
        "  1 add tartaric           pH 3.45   9.99    6.27    2.10     3.15     1.23    48.0");
    const CliRun forecast =
        runCli({"forecast", (dir / "stale.orv").string(), "--display-flags", "3"});
    EXPECT_EQ(forecast.lines()[5], kMerlotLines[5]);
}

// Without --display-flags the header follows the environment file, or shows
// none of the three items when it cannot be read.
TEST(OrvaCli, DisplayFlagsComeFromTheEnvironmentFile) {
    // The header lines in these tests show what each flag bit adds. Flags 3 show alcohol and
    // tartaric, 5 show alcohol and ionic strength, 2 shows only tartaric, and 6 (the Riesling
    // test) shows tartaric and ionic strength. So 1 adds alcohol, 2 adds tartaric and 4 adds ionic
    // strength.
    TempFolder dir;
    wine::TEnvironmentRec env = wine::DefaultEnvironment();
    env.SetDisplayFlags(5);
    ASSERT_EQ(wine::WriteDataFile(dir / "orva.dat", env), 0);
    const CliRun withFile =
        runCli({"report", merlot(), "--environment", (dir / "orva.dat").string()});
    ASSERT_EQ(withFile.code, 0);
    EXPECT_EQ(withFile.lines()[0],
              "         wine: Merlot 2023    13.5 % alcohol  50 mM Ionic Strength");
    const CliRun without =
        runCli({"report", merlot(), "--environment", (dir / "none.dat").string()});
    ASSERT_EQ(without.code, 0);
    EXPECT_EQ(without.lines()[0], "                               wine: Merlot 2023");
    // A --display-flags value on the command line wins over the flags stored in the environment
    // file.
    const CliRun explicitFlags = runCli(
        {"report", merlot(), "--environment", (dir / "orva.dat").string(), "--display-flags", "2"});
    EXPECT_EQ(explicitFlags.lines()[0],
              "                    wine: Merlot 2023    2.50 g/l tartaric");
}

TEST(OrvaCli, ForecastCsv) {
    const CliRun run = runCli({"forecast", merlot(), "--csv"});
    ASSERT_EQ(run.code, 0);
    const auto lines = run.lines();
    // Twelve lines: the heading plus rows for treatments 0 to 10. Blank cells keep their stored
    // spaces, as in the "    " and "  " cells of the empty rows.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(
        lines[0],
        "n,type,treatment,added,target,target_value,pH,TA,malic,tartaric,K,BC,ionic_strength");
    EXPECT_EQ(lines[1], "0,1,Initial Data,    ,  ,    ,3.65,5.20,2.10,2.50,1.45,45.0,50");
    EXPECT_EQ(lines[2], "1,2,add tartaric,1.48,pH,3.45,3.45,6.27,2.10,3.15,1.23,48.0,");
    EXPECT_EQ(lines[11], "10,0,,    ,  ,    ,,,,,,,");
}

TEST(OrvaCli, ForecastSavesTheRecalculatedWine) {
    TempFolder dir;
    const auto stale = dir / "stale.orv";
    wine::TWineClass w;
    wine::FillData(w, wine::OrvaFileOpen(merlot()).rec);
    // Treatment 1's TA is spoiled before saving. The forecast must recompute it to 6.27 and write
    // that value to the new file.
    w.TA[1] = "0.00";
    ASSERT_EQ(wine::WriteWineFile(stale, w), 0);

    const CliRun run = runCli({"forecast", stale.string(), "--save", (dir / "new.orv").string()});
    ASSERT_EQ(run.code, 0) << run.err;
    // The saved file is exactly one record long, with nothing appended.
    EXPECT_EQ(std::filesystem::file_size(dir / "new.orv"), wine::kWineRecSize);
    wine::TWineClass saved;
    wine::FillData(saved, wine::OrvaFileOpen(dir / "new.orv").rec);
    EXPECT_EQ(saved.TA[1], "6.27");
    EXPECT_EQ(saved.AddQuant[1], "1.48");
    EXPECT_EQ(saved.WineName, "Merlot 2023");
}

TEST(OrvaCli, ForecastOfALegacyFileSavesA993ByteFile) {
    TempFolder dir;
    const auto legacy = kExamples / "riesling-1998-legacy.orv";
    // The legacy sample has the legacy size and is still read. Saving it must write a record of
    // the current size, so the program always saves in the current layout.
    ASSERT_EQ(std::filesystem::file_size(legacy), wine::kLegacyWineRecSize);
    const CliRun report = runCli({"report", legacy.string(), "--display-flags", "6"});
    ASSERT_EQ(report.code, 0);
    EXPECT_EQ(report.lines()[0],
              "       wine: Riesling 1998    3.00 g/l tartaric   100 mM Ionic Strength");
    const CliRun run =
        runCli({"forecast", legacy.string(), "--save", (dir / "riesling.orv").string()});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(std::filesystem::file_size(dir / "riesling.orv"), wine::kWineRecSize);
}

TEST(OrvaCli, FailedSaveKeepsTheOldFileAndSaysSo) {
    TempFolder dir;
    // A folder stands where the file should be saved, so the save fails with EISDIR.
    std::filesystem::create_directory(dir / "folder.orv");
    const CliRun run = runCli({"forecast", merlot(), "--save", (dir / "folder.orv").string()});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "I/O Error type " + std::to_string(EISDIR) +
                           " occurred while saving the wine file. Your data was not saved!\n");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.orv"));
    // After the failed save the folder is untouched and no other entry is left behind in the
    // temporary folder.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"folder.orv"});
}

TEST(OrvaCli, UnreadableWineFile) {
    TempFolder dir;
    // 100 bytes is too short for a wine record, so reading it gives the program's own
    // kShortWineFileError instead of an errno value.
    WriteBytes(dir / "short.orv", std::vector<std::uint8_t>(100, 1));
    struct Case {
        std::string path;
        int error;
    } cases[] = {
        {(dir / "missing.orv").string(), ENOENT},
        {dir.path().string(), EISDIR},
        {(dir / "short.orv").string(), wine::kShortWineFileError},
    };
    for (const Case& c : cases) {
        // report and forecast must fail in the same way: exit code 1, nothing on stdout and the
        // same single-line message.
        for (const char* command : {"report", "forecast"}) {
            const CliRun run = runCli({command, c.path});
            EXPECT_EQ(run.code, 1) << command << ' ' << c.path;
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, "I/O Error type " + std::to_string(c.error) +
                                   " occurred while reading file.\n");
        }
    }
}

TEST(OrvaCli, BadCommandLinesGiveAUsageLineAndExitCode2) {
    struct Case {
        std::vector<std::string> args;
        std::string firstLine, usage;
    } cases[] = {
        {{}, "orva-cli: no command given", "usage: orva-cli report"},
        {{"frobnicate"}, "orva-cli: unknown command frobnicate", "usage: orva-cli report"},
        {{"report"}, "orva-cli: no wine file given", "usage: orva-cli report"},
        {{"report", "a.orv", "b.orv"},
         "orva-cli: more than one wine file",
         "usage: orva-cli report"},
        {{"report", "a.orv", "--display-flags", "x"},
         "orva-cli: --display-flags takes a number from 0 to 65535",
         "usage: orva-cli report"},
        {{"report", "a.orv", "--display-flags"},
         "orva-cli: --display-flags needs a value",
         "usage: orva-cli report"},
        {{"forecast", "a.orv", "--cvs"},
         "orva-cli: unknown option --cvs",
         "usage: orva-cli forecast"},
        {{"forecast", "a.orv", "--save="},
         "orva-cli: --save needs a file name",
         "usage: orva-cli forecast"},
        {{"environment"}, "orva-cli: init or show?", "usage: orva-cli environment"},
        {{"environment", "erase"}, "orva-cli: unknown action erase", "usage: orva-cli environment"},
        {{"environment", "show", "a", "b"},
         "orva-cli: too many arguments",
         "usage: orva-cli environment"},
        {{"example", "nothing", "x.orv"},
         "orva-cli: no example wine called nothing",
         "usage: orva-cli example"},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.code, 2) << run.err;
        EXPECT_EQ(run.out, "");
        // If stderr has no newline, find returns npos and substr takes the whole text. Either way
        // only the first line is compared with the expected message.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstLine);
        // Searching for '\n' followed by the usage text requires the usage to start on a later
        // line, after the message line.
        EXPECT_NE(run.err.find('\n' + c.usage), std::string::npos) << run.err;
    }
}

TEST(OrvaCli, EveryCommandHasHelp) {
    const CliRun overview = runCli({"--help"});
    EXPECT_EQ(overview.code, 0);
    // The overview must mention each of these commands. "example" is not required in the overview
    // but must still answer its own --help below.
    for (const char* command :
         {"report", "forecast", "environment", "bc-regression", "bc-estimate", "tartaric-k"})
        EXPECT_NE(overview.out.find("orva-cli " + std::string(command)), std::string::npos)
            << command;
    for (const char* command : {"report", "forecast", "environment", "example", "bc-regression",
                                "bc-estimate", "tartaric-k"}) {
        const CliRun run = runCli({command, "--help"});
        // Help is not an error: it exits with 0, prints to stdout and leaves stderr empty.
        EXPECT_EQ(run.code, 0) << command << ": " << run.err;
        EXPECT_NE(run.out.find(command), std::string::npos) << command;
        EXPECT_EQ(run.err, "") << command;
    }
}

TEST(OrvaCli, EnvironmentInitLaysDownTheDefaultsOnceAndShowPrintsThem) {
    TempFolder dir;
    // Two folders on this path do not exist yet, and one name contains a space. init must create
    // them and write the default bytes.
    const auto path = dir / "ORVA Pro" / "nested" / "orva.dat";
    const CliRun init = runCli({"environment", "init", path.string()});
    ASSERT_EQ(init.code, 0) << init.err;
    const auto bytes = ReadBytes(path);
    const auto defaults = wine::DefaultEnvironment().bytes;
    EXPECT_EQ(bytes, std::vector<std::uint8_t>(defaults.begin(), defaults.end()));

    // Replacing the file with other contents shows that init refuses any file already there,
    // whatever it holds. The refusal exits with 1 and leaves the bytes unchanged.
    WriteBytes(path, std::vector<std::uint8_t>(1320, 0));
    const CliRun again = runCli({"environment", "init", path.string()});
    EXPECT_EQ(again.code, 1);
    EXPECT_EQ(again.err, "orva-cli: the environment file " + path.string() +
                             " already exists; it is left as it is.\n");
    EXPECT_EQ(ReadBytes(path), std::vector<std::uint8_t>(1320, 0));

    // The default bytes are put back so that show prints the default values listed below.
    WriteBytes(path, bytes);
    const CliRun show = runCli({"environment", "show", path.string()});
    ASSERT_EQ(show.code, 0);
    EXPECT_EQ(show.out, "Environment file      " + path.string() +
                            "\n"
                            "DefaultAlcohol        \"13.0\"\n"
                            "DefaultTartaric       \"3.00\"\n"
                            "DefaultIonicStrength  \"50\"\n"
                            "DisplayFlags          7\n"
                            "BCWineVolume          \"25\"\n"
                            "BCWaterVolume         \"25\"\n"
                            "BCMolarity            \"0.1\"\n");

    const CliRun missing = runCli({"environment", "show", (dir / "none.dat").string()});
    EXPECT_EQ(missing.code, 1);
    // A missing environment file is reported in the same form as an unreadable wine file, with
    // exit code 1.
    EXPECT_EQ(missing.err, "I/O Error type 2 occurred while reading file.\n");
}

TEST(OrvaCli, EnvironmentInitReportsAFolderItCannotMake) {
    TempFolder dir;
    WriteBytes(dir / "plain", {1, 2, 3});
    // A plain file sits where a parent folder would have to be created, so init cannot make the
    // folder.
    const CliRun run = runCli({"environment", "init", (dir / "plain" / "orva.dat").string()});
    EXPECT_EQ(run.code, 1);
    // rfind with start position 0 is a starts-with check on the message.
    EXPECT_EQ(run.err.rfind("I/O Error type ", 0), 0u) << run.err;
    EXPECT_EQ(ReadBytes(dir / "plain"), (std::vector<std::uint8_t>{1, 2, 3}));
}

// The checked-in sample wines hold the inputs the program makes for them:
// forecasting a checked-in file and a freshly made one gives the same wine.
TEST(OrvaCli, SampleWinesAreWhatTheExampleCommandMakes) {
    TempFolder dir;
    for (const char* name :
         {"merlot-2023", "chardonnay-2022", "syrah-2020", "riesling-1998-legacy"}) {
        const auto fresh = dir / (std::string(name) + ".orv");
        const auto stored = kExamples / (std::string(name) + ".orv");
        // Each sample is made again with the example command. It must match the stored file in
        // size and give the same forecast CSV; the bytes themselves are not compared.
        ASSERT_EQ(runCli({"example", name, fresh.string()}).code, 0) << name;
        EXPECT_EQ(std::filesystem::file_size(fresh), std::filesystem::file_size(stored)) << name;
        EXPECT_EQ(runCli({"forecast", fresh.string(), "--csv"}).out,
                  runCli({"forecast", stored.string(), "--csv"}).out)
            << name;
    }
}

} // namespace
} // namespace orva::cli
