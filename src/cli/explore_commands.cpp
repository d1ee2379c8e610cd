// orva-cli sweep and orva-cli calibrate: many forecasts on copies of a wine.

#include "cli.h"
#include "command_registry.h"
#include "command_support.h"
#include "options.h"

#include "chemistry/number_text.h"
#include "explore/calibration.h"
#include "explore/sweep.h"
#include "text/codepage.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <span>

namespace orva::cli {

// The usage text is split over two adjacent string literals, which the compiler joins into one
// line.
const char* const kSweepUsage = "orva-cli sweep WINE.orv --treatment N --from X --to Y --step S "
                                "[--csv] [--threads T]";
const char* const kCalibrateUsage =
    "orva-cli calibrate WINE.orv --acid tartaric|malic --dose G --ph P [--json]";

namespace {

constexpr std::string_view kSweepHelp =
    "Forecasts the wine once for each target of treatment N from X to Y by S, as\n"
    "if the target had been typed into the treatment's dialog each time, and\n"
    "prints one line per target: the target cell, the quantity added and the\n"
    "cells of treatment N and of the last treatment. Targets the dialog or the\n"
    "command would refuse are listed as refused, with the message.\n\n"
    "  --treatment N   the treatment to vary, 1 to 6\n"
    "  --from X        the first target\n"
    "  --to Y          the last target (reached when the step lands on it)\n"
    "  --step S        the step, not 0, negative when Y is below X; at most\n"
    "                  10001 targets\n"
    "  --csv           print CSV instead of the table\n"
    "  --threads T     worker threads, 1 to 64 (default: one per processor);\n"
    "                  the output is the same for every number\n";

constexpr std::string_view kCalibrateHelp =
    "Finds the buffer capacity at which the forecast of a bench trial gives the\n"
    "pH measured in it: a dose G (g/L) of tartaric or malic acid added to a\n"
    "sample of the wine before its treatments, and the pH P measured after it.\n"
    "Prints the current and the calibrated buffer capacity with their forecasts\n"
    "and the residual, or says that no buffer capacity from 10 to 200 explains\n"
    "the measurement. The wine file is not changed.\n\n"
    "  --json   print the result as JSON (docs/json-output.md)\n";

// A missing option gives nothing. A present one is read by ParseNumberText, whose own rejection
// also gives nothing.
std::optional<double> numberOption(const ParsedArgs& p, std::string_view name) {
    const auto it = p.options.find(name);
    if (it == p.options.end())
        return std::nullopt;
    return chemistry::ParseNumberText(it->second);
}

// Accepts only one to four plain digits, so no sign, blank or point, and then only values in
// lo..hi. Four digits keep the value at most 9999, far below the limit of int. For example,
// "--threads 65" gives nothing and "007" gives 7.
std::optional<int> integerOption(const ParsedArgs& p, std::string_view name, int lo, int hi) {
    const auto it = p.options.find(name);
    if (it == p.options.end() || it->second.empty() || it->second.size() > 4)
        return std::nullopt;
    int value = 0;
    for (char c : it->second) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < lo || value > hi)
        return std::nullopt;
    return value;
}

// Parses the wine file name; returns -1 to go on, else the exit code.
int parseCommon(const std::vector<std::string>& args, std::span<const OptionSpec> specs,
                std::string_view usage, std::string_view help, std::ostream& out, std::ostream& err,
                ParsedArgs& p) {
    // The first argument, the command's name, is dropped before parsing; `p` is filled even when
    // an exit code is returned.
    p = ParseArgs(std::span(args).subspan(1), specs);
    if (!p.error.empty())
        return UsageError(err, p.error, usage);
    if (p.help)
        return ShowHelp(out, usage, help);
    if (p.positional.size() != 1)
        return UsageError(
            err, p.positional.empty() ? "no wine file given" : "more than one wine file", usage);
    // -1 cannot be an exit code here, since UsageError gives 2 and ShowHelp gives 0, so any value
    // of 0 or above tells the caller to stop and return it.
    return -1;
}

// A cell as JSON: its text as printed and the number read from it.
nlohmann::ordered_json cellJson(const std::string& text) {
    // "text" is always present, converted to UTF-8; "value" is null when ParseNumberText reads no
    // number from the text.
    nlohmann::ordered_json j;
    j["text"] = wine::Cp1252ToUtf8(text);
    const auto value = chemistry::ParseNumberText(text);
    j["value"] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
    return j;
}

std::string calibrationJson(const wine::TWineClass& w, const explore::BenchTrial& trial,
                            const std::string& acid, const explore::CalibrationResult& r) {
    // ordered_json keeps the keys in the order they are set, so the output lists them as written
    // here; dump(2) indents by two spaces, and a line feed ends the document.
    nlohmann::ordered_json j;
    j["name"] = wine::Cp1252ToUtf8(w.WineName.view());
    j["acid"] = acid;
    j["dose"] = cellJson(trial.dose);
    j["measured_pH"] = cellJson(trial.pH);
    j["modelled_dose"] = cellJson(r.modelledDose);
    j["target_TA"] = cellJson(r.targetCell);
    j["current"] = {{"BC", cellJson(r.currentBC)}, {"pH", cellJson(r.currentpH)}};
    j["calibrated"] = {{"BC", cellJson(r.calibratedBC)}, {"pH", cellJson(r.calibratedpH)}};
    // The residual is a number, so it is first formatted with FixedPoint(residual, 0, 2) and then
    // given as a cell, the same text that the plain report prints.
    j["residual"] = cellJson(chemistry::FixedPoint(r.residual, 0, 2));
    j["explained"] = r.explained;
    j["message"] = r.message;
    return j.dump(2) + "\n";
}

} // namespace

int RunSweepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Each spec names an option and whether it takes a value; --csv is the only one that takes
    // none.
    static constexpr OptionSpec specs[] = {{"--treatment", true}, {"--from", true},
                                           {"--to", true},        {"--step", true},
                                           {"--csv", false},      {"--threads", true}};
    ParsedArgs p;
    if (int code = parseCommon(args, specs, kSweepUsage, kSweepHelp, out, err, p); code >= 0)
        return code;
    // A missing value, a character other than a digit, or a number outside the swept-treatment
    // range all give this one message.
    const auto treatment = integerOption(p, "--treatment", explore::kFirstSweptTreatment,
                                         explore::kLastSweptTreatment);
    if (!treatment)
        return UsageError(err, "--treatment takes a treatment number from 1 to 6", kSweepUsage);
    explore::SweepRequest request;
    request.treatment = *treatment;
    // The three required numbers go through one loop. Each pair names the option and the request
    // field it fills, and the first missing or unreadable one stops with its own message.
    for (auto [name, field] : {std::pair{"--from", &request.from}, std::pair{"--to", &request.to},
                               std::pair{"--step", &request.step}}) {
        const auto v = numberOption(p, name);
        if (!v)
            return UsageError(err, std::string(name) + " takes a number (with a point, \"3.5\")",
                              kSweepUsage);
        *field = *v;
    }
    explore::SweepOptions options;
    // 0 is the value left when --threads is absent, the case the help text describes as one thread
    // per processor.
    options.threads = 0;
    if (p.has("--threads")) {
        const auto threads = integerOption(p, "--threads", 1, 64);
        if (!threads)
            return UsageError(err, "--threads takes a number from 1 to 64", kSweepUsage);
        options.threads = static_cast<unsigned>(*threads);
    }
    // The range is checked before the wine is read: a bad step is a bad
    // command line whatever the wine holds.
    if (const auto count = explore::CountSweepPoints(request.from, request.to, request.step);
        !count.error.empty())
        return UsageError(err, count.error, kSweepUsage);
    wine::TWineClass w;
    if (!ReadWine(p.positional[0], w, err))
        return kExitFileError;
    // PlanSweep checks the request against the wine; a refusal is still reported as a bad command
    // line, even though the file was read.
    const explore::PlanResult planned = explore::PlanSweep(w, request);
    if (!planned.plan)
        return UsageError(err, planned.error, kSweepUsage);
    // The sweep runs on the wine as read from the file. The table needs the plan as well as the
    // result; the CSV needs only the result.
    const explore::SweepResult result = explore::RunSweep(w, *planned.plan, options);
    if (p.has("--csv"))
        out << explore::SweepCsv(result);
    else
        out << explore::SweepTable(*planned.plan, result);
    return kExitOk;
}

int RunCalibrateCommand(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    static constexpr OptionSpec specs[] = {
        {"--acid", true}, {"--dose", true}, {"--ph", true}, {"--json", false}};
    ParsedArgs p;
    if (int code = parseCommon(args, specs, kCalibrateUsage, kCalibrateHelp, out, err, p);
        code >= 0)
        return code;
    explore::BenchTrial trial;
    const auto acid = p.options.find("--acid");
    // Only the exact words "tartaric" and "malic" are accepted; a missing --acid gives the same
    // message.
    if (acid == p.options.end() || (acid->second != "tartaric" && acid->second != "malic"))
        return UsageError(err, "--acid takes tartaric or malic", kCalibrateUsage);
    trial.acid =
        acid->second == "tartaric" ? explore::BenchAcid::Tartaric : explore::BenchAcid::Malic;
    // When both options are missing, the message names --dose, because the choice of text tests
    // for --dose only.
    if (!p.has("--dose") || !p.has("--ph"))
        return UsageError(err, p.has("--dose") ? "--ph is missing" : "--dose is missing",
                          kCalibrateUsage);
    // The dose and pH stay as the texts given. BenchTrialCheck decides whether they are acceptable
    // before the wine file is read.
    trial.dose = p.options.find("--dose")->second;
    trial.pH = p.options.find("--ph")->second;
    if (const std::string problem = explore::BenchTrialCheck(trial); !problem.empty())
        return UsageError(err, problem, kCalibrateUsage);
    wine::TWineClass w;
    if (!ReadWine(p.positional[0], w, err))
        return kExitFileError;
    const explore::CalibrationResult r = explore::Calibrate(w, trial);
    // A calibration error is reported with exit code 2, like a bad command line, but without a
    // usage line.
    if (!r.error.empty()) {
        err << "orva-cli: " << r.error << '\n';
        return kExitUsage;
    }
    if (p.has("--json")) {
        out << calibrationJson(w, trial, acid->second, r);
        return kExitOk;
    }
    // The plain report prints the cells as given and as the calibration returns them; in this
    // output, only the wine name is converted from Windows-1252.
    out << "wine: " << wine::Cp1252ToUtf8(w.WineName.view()) << '\n'
        << "bench trial: " << trial.dose << " g/L " << acid->second << " acid (forecast as "
        << r.modelledDose << " g/L to TA " << r.targetCell << "), measured pH " << trial.pH << '\n'
        << "current buffer capacity:    " << r.currentBC << "  forecast pH " << r.currentpH << '\n'
        << "calibrated buffer capacity: " << r.calibratedBC << "  forecast pH " << r.calibratedpH
        << "  residual " << chemistry::FixedPoint(r.residual, 0, 2) << '\n'
        << r.message << '\n';
    return kExitOk;
}

// Both commands go in the Main group, with sweep registered before calibrate, so sweep is listed
// first.
void RegisterExploreCommands(CommandRegistry& registry) {
    registry.add({"sweep", {kSweepUsage}, CommandGroup::Main, [](const auto& args, auto& c) {
                      return RunSweepCommand(args, c.out, c.err);
                  }});
    registry.add(
        {"calibrate", {kCalibrateUsage}, CommandGroup::Main, [](const auto& args, auto& c) {
             return RunCalibrateCommand(args, c.out, c.err);
         }});
}

} // namespace orva::cli
