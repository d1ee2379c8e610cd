// orva-cli report and orva-cli forecast.

#include "cli.h"
#include "command_registry.h"
#include "command_support.h"
#include "options.h"
#include "plan_output.h"

#include "findings_commands.h"
#include "forecast/calculate.h"
#include "lab/wine_output.h"
#include "plan/details_block.h"
#include "report/wine_report.h"
#include "text/codepage.h"
#include "wine/wine_file.h"

#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace orva::cli {

const char* const kReportUsage =
    "orva-cli report WINE.orv [--display-flags N] [--environment FILE] [--profile NAME] "
    "[--strict]";
const char* const kForecastUsage = "orva-cli forecast WINE.orv [--display-flags N] [--csv] "
                                   "[--save OUT.orv] [--environment FILE] [--profile NAME] "
                                   "[--strict]";

namespace {

constexpr std::string_view kDisplayFlagsHelp =
    "  --display-flags N   what the header line shows: 1 alcohol, 2 tartaric acid,\n"
    "                      4 ionic strength, added up (0 to 7; above 7 none).\n"
    "                      Without it the value of the environment file is used,\n"
    "                      or 0 when that file cannot be read.\n"
    "  --environment FILE  the environment file to take the display options from\n"
    "                      (default: the program's own).\n";

constexpr std::string_view kReportHelp =
    "Prints the report of a wine as the wine window shows it after opening the\n"
    "file: the cells as they are stored, nothing recalculated.\n\n";

constexpr std::string_view kForecastHelp =
    "Reads a wine, forecasts every treatment again from the initial data and\n"
    "prints the report of the result.\n\n";

constexpr std::string_view kForecastOptionsHelp =
    "  --csv               print the wine as CSV instead of the report: a heading\n"
    "                      and one line per treatment number 0 to 10, every cell\n"
    "                      as it is.\n"
    "  --save OUT.orv      also write the forecast wine to OUT.orv.\n";

constexpr std::string_view kFindingsHelp =
    "  --profile NAME      legal limits of the findings printed to stderr after\n"
    "                      the report: eu-wine, eu-must or none (the default).\n"
    "  --strict            exit with 5 when a finding is an error.\n";

constexpr std::string_view kJsonHelp =
    "  --json              print the wine as JSON instead: every cell of the\n"
    "                      treatment numbers 0 to 10 as its text and its value\n"
    "                      (docs/json-output.md).\n";

// What parseWineCommand hands back to report and forecast: the one wine path, the resolved header
// flags, and the parsed arguments from which each command reads its own options.
struct WineCommandLine {
    std::filesystem::path wine;
    std::uint16_t displayFlags = 0;
    ParsedArgs parsed;
};

// Parses the common part of report and forecast. Returns -1 to go on, else
// the exit code.
int parseWineCommand(const std::vector<std::string>& args, std::span<const OptionSpec> specs,
                     std::string_view usage, std::ostream& out, std::ostream& err,
                     std::string_view help, const std::filesystem::path& environmentFile,
                     WineCommandLine& line) {
    // subspan(1) drops the command name, "report" or "forecast", because ParseArgs takes only what
    // follows it.
    line.parsed = ParseArgs(std::span(args).subspan(1), specs);
    const ParsedArgs& p = line.parsed;
    if (!p.error.empty())
        return UsageError(err, p.error, usage);
    if (p.help)
        return ShowHelp(out, usage, help);
    if (p.positional.size() != 1)
        return UsageError(
            err, p.positional.empty() ? "no wine file given" : "more than one wine file", usage);
    line.wine = p.positional[0];
    // An explicit --display-flags wins, and --environment is then not consulted at all. Otherwise
    // the flags come from the file named by --environment or, without it, from the program's
    // default environment file.
    if (const auto it = p.options.find("--display-flags"); it != p.options.end()) {
        const auto flags = ParseDisplayFlags(it->second);
        if (!flags)
            return UsageError(err, "--display-flags takes a number from 0 to 65535", usage);
        line.displayFlags = *flags;
    } else {
        const auto env = p.options.find("--environment");
        line.displayFlags = EnvironmentDisplayFlags(
            env != p.options.end() ? std::filesystem::path(env->second) : environmentFile);
    }
    return -1;
}

} // namespace

// A field is quoted only when it holds a comma, a double quote, CR or LF, and inner quotes are
// doubled. For example, say "hi", ok becomes "say ""hi"", ok" with the outer quotes added.
std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string ForecastCsv(const wine::TWineClass& w) {
    std::string csv =
        "n,type,treatment,added,target,target_value,pH,TA,malic,tartaric,K,BC,ionic_strength\n";
    // Writes one line per treatment number from 0 to kTreatmentNumbers - 1. The type is written as
    // a number, and the eleven text cells follow in the same order as the heading's names, giving
    // 13 columns per line.
    for (int n = 0; n < wine::kTreatmentNumbers; ++n) {
        csv += std::to_string(n) + ',' + std::to_string(w.TreatmentType[n]);
        for (std::string_view cell :
             {w.TreatmentName[n].view(), w.AddQuant[n].view(), w.TargetNames[n].view(),
              w.TargetValues[n].view(), w.pH[n].view(), w.TA[n].view(), w.MA[n].view(),
              w.Tartaric[n].view(), w.K[n].view(), w.BC[n].view(), w.IonStr[n].view()})
            csv += ',' + CsvField(wine::Cp1252ToUtf8(cell));
        csv += '\n';
    }
    return csv;
}

int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const std::filesystem::path& environmentFile) {
    static constexpr OptionSpec specs[] = {{"--display-flags", true}, {"--environment", true},
                                           {"--json", false},         kVolumeOption,
                                           kRateUnitOption,           kMassUnitOption,
                                           {"--profile", true},       {"--strict", false}};
    // The help text is assembled from shared blocks, so the report and forecast help stay
    // consistent for the options they share.
    const std::string help = std::string(kReportHelp) + std::string(kDisplayFlagsHelp) +
                             std::string(kJsonHelp) + kPlanOptionsHelp + std::string(kFindingsHelp);
    WineCommandLine line;
    if (int code =
            parseWineCommand(args, specs, kReportUsage, out, err, help, environmentFile, line);
        code >= 0)
        return code;
    PlanRequest plan;
    // The order of the checks fixes which usage error appears first: plan options, then --profile,
    // and only then is the wine file read.
    if (int code = ReadPlanRequest(line.parsed, line.wine, kReportUsage, err, plan); code >= 0)
        return code;
    wine::TWineClass w;
    const auto profile = ProfileOption(line.parsed);
    if (!profile)
        return UsageError(err, "--profile takes eu-wine, eu-must or none", kReportUsage);
    if (!ReadWine(line.wine, w, err))
        return kExitFileError;
    if (line.parsed.has("--json")) {
        // JSON replaces both the report and the plan, but the findings below are still written to
        // stderr.
        out << lab::WineFileJson(w, wine::kTreatmentNumbers - 1) << '\n';
    } else {
        PrintLines(out, report::FillLinesPro(w, line.displayFlags));
        if (plan.wanted)
            PrintPlan(out, w, plan);
    }
    // The stored cells, with the statuses of their recalculation.
    wine::TWineClass again = w;
    forecast::RowStatuses statuses{};
    // Unlike forecast, report neither prints nor checks the recalculated cells. `again` is kept
    // only so Calculate can fill `statuses`.
    forecast::Calculate(again, &statuses);
    const auto found = FileFindings(line.wine, w, statuses, *profile);
    PrintFindings(err, found);
    // Report exits 0 unless --strict is given and a finding is an error. Warnings never change its
    // exit code.
    return StrictExitCode(kExitOk, line.parsed.has("--strict"), found);
}

int RunForecastCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       const std::filesystem::path& environmentFile) {
    static constexpr OptionSpec specs[] = {
        {"--display-flags", true}, {"--environment", true}, {"--csv", false}, {"--save", true},
        {"--json", false},         kVolumeOption,           kRateUnitOption,  kMassUnitOption,
        {"--profile", true},       {"--strict", false}};
    const std::string help = std::string(kForecastHelp) + std::string(kDisplayFlagsHelp) +
                             std::string(kForecastOptionsHelp) + std::string(kJsonHelp) +
                             kPlanOptionsHelp + std::string(kFindingsHelp);
    WineCommandLine line;
    if (int code =
            parseWineCommand(args, specs, kForecastUsage, out, err, help, environmentFile, line);
        code >= 0)
        return code;
    // Both conflicts are caught before the wine file is read.
    if (line.parsed.has("--csv") && line.parsed.has("--json"))
        return UsageError(err, "--csv or --json, not both", kForecastUsage);
    const auto save = line.parsed.options.find("--save");
    const bool saving = save != line.parsed.options.end();
    // An empty file name for --save is refused before anything is read or written.
    if (saving && save->second.empty())
        return UsageError(err, "--save needs a file name", kForecastUsage);
    PlanRequest plan;
    if (int code = ReadPlanRequest(line.parsed, line.wine, kForecastUsage, err, plan); code >= 0)
        return code;
    const auto profile = ProfileOption(line.parsed);
    if (!profile)
        return UsageError(err, "--profile takes eu-wine, eu-must or none", kForecastUsage);
    wine::TWineClass w;
    if (!ReadWine(line.wine, w, err))
        return kExitFileError;
    forecast::RowStatuses statuses{};
    // The recalculation happens in place on `w`. Everything after it, the save, the output and the
    // findings, uses the forecast cells.
    forecast::Calculate(w, &statuses);
    if (saving) {
        // The wine keeps the details it was read with (a --volume only prints).
        if (int error = plan::WriteWineFileWithDetails(save->second, w, plan.stored); error != 0) {
            err << "I/O Error type " << error
                << " occurred while saving the wine file. Your data was not saved!\n";
            // A failed save stops the command before any report, CSV, JSON or findings are
            // printed.
            return kExitFileError;
        }
    }
    if (line.parsed.has("--json")) {
        out << lab::WineFileJson(w, wine::kTreatmentNumbers - 1) << '\n';
    } else if (line.parsed.has("--csv")) {
        // The plan columns are added to the CSV only when a volume is known. Otherwise the plain
        // forecast CSV is printed.
        out << (plan.wanted ? ForecastCsvWithPlan(w, plan) : ForecastCsv(w));
    } else {
        PrintLines(out, report::FillLinesPro(w, line.displayFlags));
        if (plan.wanted)
            PrintPlan(out, w, plan);
    }
    // The findings follow the output on stderr, so stdout carries only the report, CSV or JSON.
    const auto found = FileFindings(line.wine, w, statuses, *profile);
    PrintFindings(err, found);
    return StrictExitCode(kExitOk, line.parsed.has("--strict"), found);
}

} // namespace orva::cli

namespace orva::cli {

void RegisterWineCommands(CommandRegistry& registry) {
    // Both commands receive the context's environment file, which parseWineCommand uses when
    // neither --display-flags nor --environment is given.
    registry.add({"report", {kReportUsage}, CommandGroup::Main, [](const auto& args, auto& c) {
                      return RunReportCommand(args, c.out, c.err, c.environmentFile);
                  }});
    registry.add({"forecast", {kForecastUsage}, CommandGroup::Main, [](const auto& args, auto& c) {
                      return RunForecastCommand(args, c.out, c.err, c.environmentFile);
                  }});
}

} // namespace orva::cli
