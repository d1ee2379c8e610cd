// orva-cli example: lays down the sample wines of the examples folder. The
// wines are built here from their initial data and targets and forecast by
// the program itself.

#include "cli.h"
#include "command_registry.h"
#include "command_support.h"
#include "options.h"

#include "files/safe_save.h"
#include "forecast/calculate.h"
#include "wine/wine_file.h"

#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace orva::cli {

const char* const kExampleUsage = "orva-cli example NAME OUT.orv";

namespace {

using wine::TWineClass;

// Fills slot n of the four parallel arrays TreatmentType, TreatmentName, TargetNames and
// TargetValues; the sample wines fill their slots from 1 upward.
void addTreatment(TWineClass& w, int n, std::uint8_t code, std::string_view name,
                  std::string_view target, std::string_view value) {
    w.TreatmentType[n] = code;
    w.TreatmentName[n] = name;
    w.TargetNames[n] = target;
    w.TargetValues[n] = value;
}

TWineClass merlot2023() {
    // The wine is only built here from its nine text cells and its treatments; forecast::Calculate
    // runs later, in RunExampleCommand.
    TWineClass w = wine::MakeWine(
        {"Merlot 2023", "13.5", "2.50", "50", "3.65", "5.20", "2.10", "1.45", "45.0"});
    addTreatment(w, 1, wine::kTartaricAddition, wine::kTartaricName, "pH", "3.45");
    addTreatment(w, 2, wine::kMalolactic, wine::kMalolacticName, "MA", "0.10");
    return w;
}

TWineClass chardonnay2022() {
    TWineClass w = wine::MakeWine(
        {"Chardonnay 2022", "13.0", "2.20", "50", "3.55", "5.80", "3.20", "1.30", "40.0"});
    addTreatment(w, 1, wine::kMalolactic, wine::kMalolacticName, "MA", "0.20");
    addTreatment(w, 2, wine::kBitartratePrecipitation, wine::kBitartrateName, "K+", "1.10");
    addTreatment(w, 3, wine::kTartaricAddition, wine::kTartaricName, "pH", "3.50");
    return w;
}

// Six treatments, one of every kind a command can add.
TWineClass syrah2020() {
    TWineClass w = wine::MakeWine(
        {"Syrah 2020, Block 7", "14.5", "2.00", "60", "3.80", "4.60", "2.50", "1.70", "50.0"});
    addTreatment(w, 1, wine::kTartaricAddition, wine::kTartaricName, "TA", "6.00");
    addTreatment(w, 2, wine::kMalicAddition, wine::kMalicName, "pH", "3.45");
    addTreatment(w, 3, wine::kLMalicAddition, wine::kLMalicName, "TA", "8.00");
    addTreatment(w, 4, wine::kMalolactic, wine::kMalolacticName, "MA", "0.10");
    addTreatment(w, 5, wine::kBitartratePrecipitation, wine::kBitartrateName, "K+", "1.20");
    addTreatment(w, 6, wine::kPotassiumCarbonate, wine::kK2CO3Name, "pH", "3.65");
    return w;
}

// A wine of the older file layout, which knew neither tartaric acid nor ionic
// strength: forecast with what reading such a file assumes for them.
TWineClass riesling1998() {
    // The ionic strength cell is " 100", with a leading blank, kept as it stands, unlike the "50"
    // and "60" of the other wines.
    TWineClass w = wine::MakeWine(
        {"Riesling 1998", "11.5", "3.00", " 100", "3.10", "8.50", "4.00", "0.90", "55.0"});
    addTreatment(w, 1, wine::kHydratedPotassiumCarbonate, wine::kK2CO3HydratedName, "TA", "7.00");
    return w;
}

// One sample wine: its name on the command line, a builder that returns the wine before it is
// forecast, and whether it is saved in the older layout.
struct Example {
    std::string_view name;
    std::function<TWineClass()> build;
    bool legacy;
};

// Built once. The order here is the order of the names in the help text and in ExampleNames.
const std::vector<Example>& examples() {
    static const std::vector<Example> all = {
        {"merlot-2023", merlot2023, false},
        {"chardonnay-2022", chardonnay2022, false},
        {"syrah-2020", syrah2020, false},
        {"riesling-1998-legacy", riesling1998, true},
    };
    return all;
}

} // namespace

std::vector<std::string> ExampleNames() {
    std::vector<std::string> names;
    for (const Example& e : examples())
        names.emplace_back(e.name);
    return names;
}

int RunExampleCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ParsedArgs p = ParseArgs(std::span(args).subspan(1), {});
    // The help text is built before the arguments are checked, so it can list every example name
    // and mark the legacy one with its layout.
    std::string help = "Writes one of the sample wines, forecast by the program. NAME is one of:\n";
    for (const Example& e : examples())
        help += "  " + std::string(e.name) + (e.legacy ? "  (older 883-byte layout)\n" : "\n");
    if (!p.error.empty())
        return UsageError(err, p.error, kExampleUsage);
    if (p.help)
        return ShowHelp(out, kExampleUsage, help);
    // Exactly two positional arguments are needed: the example name, then the output file.
    if (p.positional.size() != 2)
        return UsageError(err, "NAME and OUT.orv are needed", kExampleUsage);
    // Linear search by exact name. The first matching example is built, forecast and saved, and
    // the loop returns on it.
    for (const Example& e : examples()) {
        if (e.name != p.positional[0])
            continue;
        TWineClass w = e.build();
        forecast::Calculate(w);
        const std::filesystem::path target = p.positional[1];
        int error = 0;
        // The legacy wine is saved as the raw bytes of BuildLegacyWineRec through SafeSave; every
        // other wine goes through WriteWineFile.
        if (e.legacy)
            error = wine::SafeSave(target, wine::BuildLegacyWineRec(w).bytes);
        else
            error = wine::WriteWineFile(target, w);
        // Any nonzero save error gives exit code 1. On success, nothing is printed to out.
        if (error != 0) {
            err << "I/O Error type " << error
                << " occurred while saving the wine file. Your data was not saved!\n";
            return kExitFileError;
        }
        return kExitOk;
    }
    // Reached only when no example carries the given name, including an empty name.
    return UsageError(err, "no example wine called " + p.positional[0], kExampleUsage);
}

} // namespace orva::cli

namespace orva::cli {

// Registered in the Maintenance group, so the overview lists it apart from the usage lines.
void RegisterExampleCommand(CommandRegistry& registry) {
    registry.add(
        {"example", {kExampleUsage}, CommandGroup::Maintenance, [](const auto& args, auto& c) {
             return RunExampleCommand(args, c.out, c.err);
         }});
}

} // namespace orva::cli
