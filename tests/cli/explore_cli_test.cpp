// orva-cli sweep and calibrate against the core they call.

#include "cli.h"

#include "explore/calibration.h"
#include "explore/sweep.h"
#include "wine/wine_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace orva::cli {
namespace {

// ORVA_EXAMPLES_DIR comes from the build. The example wines are read from here both by the
// in-process command runs and by the direct core calls, so both sides start from the same file.
const std::filesystem::path kExamples = ORVA_EXAMPLES_DIR;

// Holds one in-process run: the exit code and everything written to each of the two streams. The
// code starts at -1 and is then overwritten by RunCli's return value.
struct CliRun {
    int code = -1;
    std::string out, err;
};

// Runs the command inside this process with string streams, so its output can be compared byte for
// byte with strings the explore functions return. The environment path names a file the tests
// never create, so no run depends on an environment file on the machine.
CliRun run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    CliRun r;
    r.code = RunCli(args, out, err, "/nonexistent/orva.dat");
    r.out = out.str();
    r.err = err.str();
    return r;
}

// EXPECT_EQ rather than ASSERT_EQ: a read error is recorded, but the helper still fills and
// returns a wine from whatever record came back.
wine::TWineClass readWine(const std::filesystem::path& path) {
    const wine::WineReadResult read = wine::OrvaFileOpen(path);
    EXPECT_EQ(read.error, 0);
    wine::TWineClass w;
    wine::FillData(w, read.rec);
    return w;
}

TEST(SweepCommand, MatchesTheCoreSweepOnEveryThreadCount) {
    const auto path = kExamples / "merlot-2023.orv";
    const wine::TWineClass w = readWine(path);
    // The fields are given in the same order as the CLI flags used below: treatment 1, from 3.20,
    // to 3.60, step 0.02.
    const explore::PlanResult planned = explore::PlanSweep(w, {1, 3.20, 3.60, 0.02});
    ASSERT_TRUE(planned.plan);
    // The reference result is computed once on a single thread. The CLI output for 1, 2 and 5
    // threads must equal it exactly, so the thread count may change neither the values nor the row
    // order.
    explore::SweepOptions one;
    one.threads = 1;
    const explore::SweepResult core = explore::RunSweep(w, *planned.plan, one);
    for (const char* threads : {"1", "2", "5"}) {
        SCOPED_TRACE(threads);
        // This run passes each value as a separate argument ("--treatment", "1"). The table run
        // below uses the "--treatment=1" form, so both option syntaxes are covered against the
        // same core result.
        const CliRun csv = run({"sweep", path.string(), "--treatment", "1", "--from", "3.20",
                                "--to", "3.60", "--step", "0.02", "--csv", "--threads", threads});
        EXPECT_EQ(csv.code, 0) << csv.err;
        EXPECT_EQ(csv.out, explore::SweepCsv(core));
        const CliRun table = run({"sweep", path.string(), "--treatment=1", "--from=3.20",
                                  "--to=3.60", "--step=0.02", "--threads", threads});
        EXPECT_EQ(table.code, 0) << table.err;
        EXPECT_EQ(table.out, explore::SweepTable(*planned.plan, core));
    }
}

TEST(SweepCommand, TheProgramPrintsTheSameTable) {
    const auto path = kExamples / "syrah-2020.orv";
    // The process id goes into the file name, so two test processes running at once write to
    // different files.
    const std::filesystem::path outFile =
        std::filesystem::temp_directory_path() / ("orva-sweep-" + std::to_string(::getpid()));
    // Each path is wrapped in single quotes so that a folder name with spaces reaches the program
    // as one argument. Only stdout is redirected; stderr goes to the test's own output.
    const std::string command = std::string("'") + ORVA_CLI_PATH + "' sweep '" + path.string() +
                                "' --treatment 1 --from 3.0 --to 3.5 --step 0.1 --threads 2 >'" +
                                outFile.string() + "'";
    // std::system returns 0 here only when the shell reports that the program exited with 0.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(outFile);
    const std::string printed((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(outFile);
    // The separate program ran with 2 threads and this run uses 1. Equal text therefore also shows
    // that threading does not change the printed table.
    const CliRun inProcess = run({"sweep", path.string(), "--treatment", "1", "--from", "3.0",
                                  "--to", "3.5", "--step", "0.1", "--threads", "1"});
    EXPECT_EQ(printed, inProcess.out);
    // This check guards against both outputs being empty, which would otherwise make them compare
    // equal.
    EXPECT_NE(printed.find("treatment 1, target "), std::string::npos) << printed;
}

TEST(SweepCommand, BadArgumentsAreRefusedWithExitCode2) {
    const std::string wine = (kExamples / "merlot-2023.orv").string();
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Each case holds the arguments that follow "sweep <wine>" and a fragment the error text must
    // contain. From 3.5 to 3.0 needs a negative step. From 1 to 14 by 0.001 is 13 000 steps, over
    // the 10001-point limit. Treatment 6 lies inside 1 to 6, but the merlot has no such treatment.
    // "3,0" uses a comma and is not taken as a number.
    const Case cases[] = {
        {{"--treatment", "1", "--from", "3.0", "--to", "3.5", "--step", "0"}, "must not be 0"},
        {{"--treatment", "1", "--from", "3.0", "--to", "3.5", "--step", "-0.1"},
         "must be positive"},
        {{"--treatment", "1", "--from", "3.5", "--to", "3.0", "--step", "0.1"}, "must be negative"},
        {{"--treatment", "1", "--from", "1", "--to", "14", "--step", "0.001"},
         "more than 10001 points"},
        {{"--treatment", "0", "--from", "3.0", "--to", "3.5", "--step", "0.1"},
         "--treatment takes a treatment number from 1 to 6"},
        {{"--treatment", "x", "--from", "3.0", "--to", "3.5", "--step", "0.1"},
         "--treatment takes"},
        {{"--treatment", "6", "--from", "3.0", "--to", "3.5", "--step", "0.1"},
         "there is no treatment number 6"},
        {{"--treatment", "1", "--to", "3.5", "--step", "0.1"}, "--from takes a number"},
        {{"--treatment", "1", "--from", "3,0", "--to", "3.5", "--step", "0.1"},
         "--from takes a number"},
        {{"--treatment", "1", "--from", "3.0", "--to", "3.5", "--step", "0.1", "--threads", "0"},
         "--threads takes a number from 1 to 64"},
        {{"--treatment", "1", "--from", "3.0", "--to", "3.5", "--step", "0.1", "--bogus"},
         "unknown option --bogus"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"sweep", wine};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun r = run(args);
        SCOPED_TRACE(c.message);
        // A refusal exits with kExitUsage, writes nothing to stdout, and must put both the
        // specific message and the sweep usage line on stderr.
        EXPECT_EQ(r.code, kExitUsage);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage: orva-cli sweep"), std::string::npos);
    }
    // With valid arguments but a missing wine the exit code is kExitFileError, not the usage code.
    // Reading the file is a separate failure from parsing the options.
    const CliRun missing = run({"sweep", "/nonexistent/wine.orv", "--treatment", "1", "--from", "3",
                                "--to", "3.5", "--step", "0.1"});
    EXPECT_EQ(missing.code, kExitFileError);
}

TEST(CalibrateCommand, PrintsTheCalibrationOfTheCore) {
    const auto path = kExamples / "merlot-2023.orv";
    const wine::TWineClass w = readWine(path);
    // The pH passed to calibrate is not typed in. It comes from BenchForecast for this trial,
    // using the string "60.0". The CLI is then expected to report that same pH with residual 0.00.
    explore::BenchTrial trial{explore::BenchAcid::Tartaric, "1.00", ""};
    trial.pH = explore::BenchForecast(w, trial, "60.0");
    const explore::CalibrationResult core = explore::Calibrate(w, trial);
    ASSERT_TRUE(core.explained);
    const CliRun r =
        run({"calibrate", path.string(), "--acid", "tartaric", "--dose", "1", "--ph", trial.pH});
    EXPECT_EQ(r.code, 0) << r.err;
    // The fragments include the exact column spacing, and every value in them comes from the core
    // result. A change in the CLI's layout or rounding therefore fails here.
    EXPECT_NE(r.out.find("current buffer capacity:    " + core.currentBC + "  forecast pH " +
                         core.currentpH),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("calibrated buffer capacity: " + core.calibratedBC + "  forecast pH " +
                         trial.pH + "  residual 0.00"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(core.message), std::string::npos);

    // For a malic dose of 1.00 and a measured pH of 4.90, no buffer capacity in the searched range
    // explains the pH. This is reported as a result with exit 0, not as an error.
    const CliRun none =
        run({"calibrate", path.string(), "--acid", "malic", "--dose", "1.00", "--ph", "4.90"});
    EXPECT_EQ(none.code, 0);
    EXPECT_NE(none.out.find("No buffer capacity from 10.0 to 200. explains"), std::string::npos)
        << none.out;
}

TEST(CalibrateCommand, BadArgumentsAreRefusedWithExitCode2) {
    const std::string wine = (kExamples / "merlot-2023.orv").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The last two messages are the explore constants themselves. The CLI must pass the core's
    // validation text through unchanged, and still exit with the usage code.
    const Case cases[] = {
        {{"--acid", "citric", "--dose", "1", "--ph", "3.4"}, "--acid takes tartaric or malic"},
        {{"--acid", "malic", "--ph", "3.4"}, "--dose is missing"},
        {{"--acid", "malic", "--dose", "1"}, "--ph is missing"},
        {{"--acid", "malic", "--dose", "0", "--ph", "3.4"}, std::string(explore::kDoseMessage)},
        {{"--acid", "malic", "--dose", "1", "--ph", "6"}, std::string(explore::kMeasuredpHMessage)},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"calibrate", wine};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun r = run(args);
        SCOPED_TRACE(c.message);
        // Unlike the sweep cases, stdout is not checked here; only the exit code and the stderr
        // text are.
        EXPECT_EQ(r.code, kExitUsage);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

} // namespace
} // namespace orva::cli
