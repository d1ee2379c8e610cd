// orva-cli batch: forecasts for every wine of a laboratory's CSV file.

#include "cli.h"
#include "command_line.h"
#include "command_registry.h"
#include "command_support.h"
#include "findings_commands.h"

#include "lab/batch.h"

#include <fstream>
#include <ostream>

namespace orva::cli {

namespace {

// Exit code for a run where RunBatch refused at least one row but nothing else failed. The
// unreadable-input and write-error checks return before it, so a file error always wins over
// refused rows.
constexpr int kExitSomeRefused = 3;

// The usage text appears in three places: the help output, every usage error and the command table
// entry. A change to it shows in all three.
constexpr const char* kBatchUsage =
    "orva-cli batch ANALYSES.csv (--plan PLAN.orv | --treat ITEM ...) [--out FILE] "
    "[--format csv|json] [--threads T] [--save-dir DIR] [--estimate-missing] "
    "[--findings [--profile NAME]]";

constexpr const char* kBatchHelp =
    "Forecasts every wine of a laboratory's CSV file under one plan of treatments.\n\n"
    "ANALYSES.csv: UTF-8 (a byte order mark is allowed), separated by commas, or by\n"
    "semicolons with a decimal point or comma. A header line names the columns in\n"
    "any order and case: name, pH, TA, malic, tartaric, K, BC, alcohol,\n"
    "ionic_strength, and optionally volume; other columns are ignored. Each wine\n"
    "passes the checks of the Initial Data dialog.\n\n"
    "  --plan PLAN.orv     the treatments of a template wine\n"
    "  --treat ITEM        a treatment, as \"tartaric pH 3.45\", \"bitartrate TA 6.00\",\n"
    "                      \"malolactic 0.10\"; kinds: tartaric, malic, l-malic,\n"
    "                      malolactic, bitartrate, k2co3, k2co3-hydrated. Repeat it\n"
    "                      for several treatments, in order.\n"
    "  --out FILE          write the forecasts to FILE instead of standard output\n"
    "  --format csv|json   one CSV line per wine and treatment (default), or JSON\n"
    "  --json              the same as --format json\n"
    "  --threads T         forecast on T threads (default 1); the output is the same\n"
    "  --save-dir DIR      also write each forecast wine to DIR as NAME.orv; an\n"
    "                      existing file is never overwritten: NAME (2).orv ...\n"
    "  --estimate-missing  estimate an empty BC (BC/TA) and an empty tartaric acid or\n"
    "                      potassium (Tartaric/K+); the output marks them estimated\n"
    "  --findings          add the findings of each forecast wine: a last CSV column\n"
    "                      \"findings\" (\"warning: sentence; ...\" per treatment),\n"
    "                      a \"findings\" array of each wine in JSON\n"
    "  --profile NAME      the legal limits the findings check: eu-wine, eu-must or\n"
    "                      none (the default)\n\n"
    "A refused row gets one message on standard error and the others go on.\n"
    "Exit codes: 0 every row done, 3 some rows refused, 1 a file could not be read\n"
    "or written, 2 a bad command line.\n";

// Checks the options and builds lab::BatchOptions, taking the plan from a template wine or from
// --treat items. It then opens the input and the optional output file and hands both streams to
// lab::RunBatch. The returned summary is turned into a line on standard error and an exit code.
// Every command-line check returns exit 2 before the analyses file is opened.
int runBatch(const std::vector<std::string>& args, CommandContext& c) {
    CLI::App app;
    PrepareCommandApp(app, std::string("usage: ") + kBatchUsage + "\n\n" + kBatchHelp);
    std::string input, planFile, outFile, format = "csv", saveDir;
    std::vector<std::string> treats;
    unsigned threads = 1;
    bool estimate = false, json = false;
    app.add_option("analyses", input)->required();
    app.add_option("--plan", planFile);
    app.add_option("--treat", treats);
    app.add_option("--out", outFile);
    app.add_option("--format", format);
    app.add_flag("--json", json);
    app.add_option("--threads", threads);
    app.add_option("--save-dir", saveDir);
    app.add_flag("--estimate-missing", estimate);
    bool withFindings = false;
    std::string profileName;
    app.add_flag("--findings", withFindings);
    CLI::Option* profileOption = app.add_option("--profile", profileName);
    // args[0] is the command name, so parsing starts at the second element; args must not be
    // empty, or subspan(1) is out of range.
    const CommandLineResult parsed = ParseCommandLine(app, std::span(args).subspan(1));
    if (parsed.help)
        return ShowHelp(c.out, kBatchUsage, kBatchHelp);
    if (!parsed.error.empty())
        return UsageError(c.err, parsed.error, kBatchUsage);
    if (format != "csv" && format != "json")
        return UsageError(c.err, "--format is csv or json", kBatchUsage);
    if (threads < 1 || threads > 256)
        return UsageError(c.err, "--threads takes a number from 1 to 256", kBatchUsage);
    // The equality holds when both are empty or both are given, so exactly one plan source passes.
    // A command line with neither --plan nor --treat also fails here.
    if (planFile.empty() == treats.empty())
        return UsageError(c.err, "give the plan with --plan or with --treat, not both",
                          kBatchUsage);

    lab::BatchOptions options;
    // --json wins over --format: "--format csv --json" gives Json.
    options.format = json || format == "json" ? lab::OutputFormat::Json : lab::OutputFormat::Csv;
    options.threads = threads;
    options.estimateMissing = estimate;
    options.saveDir = saveDir;
    options.findings = withFindings;
    // count() separates an explicit --profile from an absent one. The name is checked before the
    // pairing with --findings, so "--profile foo" without --findings reports the bad name.
    if (profileOption->count() > 0) {
        const auto profile = ProfileByName(profileName);
        if (!profile)
            return UsageError(c.err, "--profile is eu-wine, eu-must or none", kBatchUsage);
        if (!withFindings)
            return UsageError(c.err, "--profile goes with --findings", kBatchUsage);
        options.profile = *profile;
    }
    std::string error;
    // A plan file that cannot be read gives exit 1. A readable wine that yields no plan is a usage
    // error with exit 2.
    if (!planFile.empty()) {
        wine::TWineClass templateWine;
        if (!ReadWine(planFile, templateWine, c.err))
            return kExitFileError;
        const auto plan = lab::PlanFromWine(templateWine, error);
        if (!plan)
            return UsageError(c.err, "--plan " + planFile + ": " + error, kBatchUsage);
        options.plan = *plan;
    }
    // Each --treat item is appended in command-line order, which is the order the treatments are
    // applied. The first item that fails to parse stops the command.
    for (const std::string& t : treats) {
        const auto item = lab::ParseTreatment(t, error);
        if (!item)
            return UsageError(c.err, "--treat " + error, kBatchUsage);
        options.plan.push_back(*item);
    }
    // The plan size is checked only after every item has parsed, so a malformed item is reported
    // before an over-long plan.
    if (options.plan.size() > wine::kMaxUserTreatments)
        return UsageError(c.err, "a plan holds at most 6 treatments", kBatchUsage);
    if (!saveDir.empty() && !std::filesystem::is_directory(saveDir)) {
        c.err << "orva-cli batch: the folder " << saveDir << " does not exist\n";
        return kExitFileError;
    }

    // Binary mode keeps the bytes as they are: no newline translation, and a byte order mark stays
    // for RunBatch to handle.
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        c.err << ReadErrorMessage(errno) << '\n';
        return kExitFileError;
    }
    std::ofstream file;
    if (!outFile.empty()) {
        // trunc replaces an existing output file. The file is opened only after the checks and
        // after the input opened, so those failures leave it untouched.
        file.open(outFile, std::ios::binary | std::ios::trunc);
        if (!file) {
            c.err << "I/O Error type " << errno << " occurred while writing " << outFile << ".\n";
            return kExitFileError;
        }
    }
    // The forecasts go either to the command's standard output or to the opened file.
    std::ostream& out = outFile.empty() ? c.out : file;
    const lab::BatchSummary s = lab::RunBatch(in, out, c.err, options);
    // An input RunBatch could not read ends the command with exit 1 and no summary line.
    if (s.unreadable)
        return kExitFileError;
    // Flushing before the summary puts any buffered write failure into the stream state tested
    // below.
    out.flush();
    c.err << "orva-cli batch: " << s.wines << (s.wines == 1 ? " wine" : " wines") << " forecast, "
          << s.refused << (s.refused == 1 ? " row" : " rows") << " refused";
    if (!saveDir.empty())
        c.err << ", " << s.saved << " wine files written";
    c.err << '\n';
    // A failed write, a failed wine save or a read error on the input outranks refused rows. The
    // summary line has already been printed by then.
    if (!out || s.saveErrors > 0 || in.bad())
        return kExitFileError;
    return s.refused > 0 ? kExitSomeRefused : kExitOk;
}

} // namespace

// Lists batch in the main group, shown by its usage line.
void RegisterBatchCommand(CommandRegistry& registry) {
    registry.add({"batch", {kBatchUsage}, CommandGroup::Main, runBatch});
}

} // namespace orva::cli
