/*
 * Runs the three laboratory calculators from the command line. RunCalculatorCommand dispatches on
 * the command name. Each command binds its options, through ReadOptions, to the text fields of its
 * calculator's data record, so values stay text until the calculator reads them. Each command then
 * prints either the calculator's lines through Show or, with --json, the checked inputs and
 * computed values. bc-regression also splits comma lists into titration points and fills any
 * constant not given from the environment file.
 */
#include "calculator_commands.h"

#include "command_line.h"

#include "calculators/bc_regression.h"
#include "calculators/bc_ta_estimate.h"
#include "calculators/tartaric_k_estimate.h"
#include "chemistry/number_text.h"
#include "lab/wine_output.h"
#include "orva_config.h"
#include "text/codepage.h"
#include "wine/environment_file.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace orva::cli {

namespace {

// Exit codes: 0 for success; 1 when a calculation is abandoned or the environment file fails; 2
// for bad input or a bad command line.
constexpr int kSuccess = 0;
constexpr int kAbandoned = 1;
constexpr int kBadInput = 2;

constexpr const char* kBCRegressionHelp =
    "Usage: orva-cli bc-regression [--wine-volume ML] [--water-volume ML] [--molarity M]\n"
    "                              --ph P1,P2,... --buret B1,B2,...\n"
    "\n"
    "Buffer capacity of a wine from a titration series: 4 to 8 points, each a pH\n"
    "and a buret reading (ml), in the same order in both lists. An empty value\n"
    "counts as 0. The volume of the wine sample, the volume of water added and\n"
    "the molarity of the titrant not given here are taken from the environment\n"
    "file.\n"
    "--json prints the constants, the points and the result as JSON (docs/json-output.md).\n";

constexpr const char* kBCEstimateHelp =
    "Usage: orva-cli bc-estimate --ph X --ta X --tartaric X --malic X --alcohol X\n"
    "                            --ionic-strength X\n"
    "\n"
    "Estimate of the buffer capacity (BC/TA) from pH (1 to 5), TA (1 to 20 g/L),\n"
    "tartaric acid and malic acid (0 to 20 g/L), alcohol (0 to 20 % v/v) and\n"
    "ionic strength (0 to 200 mM). A value left out counts as an empty field.\n"
    "--json prints the checked values and the estimate as JSON (docs/json-output.md).\n";

constexpr const char* kTartaricKHelp =
    "Usage: orva-cli tartaric-k --ph X --ta X --malic X --alcohol X --ionic-strength X\n"
    "\n"
    "Estimate of tartaric acid and potassium from pH (1 to 5), TA (1 to 20 g/L),\n"
    "malic acid (0 to 10 g/L), alcohol (0 to 20 % v/v) and ionic strength\n"
    "(0 to 200 mM). A value left out counts as an empty field.\n"
    "--json prints the checked values and the estimates as JSON (docs/json-output.md).\n";

// The options of one command: each name with the text it receives.
struct Option {
    // The option name without its leading dashes; ReadOptions adds "--".
    std::string_view name;
    // Points into the caller's data record, which must outlive the parse; CLI11 writes the parsed
    // text straight into it.
    std::string* value;
    // Filled by ReadOptions only after a successful parse. It means the option appeared on the
    // command line, whatever its text.
    bool given = false;
};

// Reads "--name value" and "--name=value" pairs into the options; a later
// value of an option replaces an earlier one. Returns false with a message on
// `err` for anything else. `help` is set by --help.
bool ReadOptions(std::string_view command, const std::vector<std::string>& args,
                 std::vector<Option>& options, bool& help, std::ostream& err,
                 bool* json = nullptr) {
    CLI::App app;
    PrepareCommandApp(app, {});
    if (json != nullptr)
        app.add_flag("--json", *json);
    // Kept parallel to options, so added[i] is the CLI11 option of options[i]; this is how given
    // is filled below.
    std::vector<CLI::Option*> added;
    added.reserve(options.size());
    for (Option& o : options)
        added.push_back(app.add_option("--" + std::string(o.name), *o.value)
                            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast));
    const CommandLineResult result = ParseCommandLine(app, std::span(args).subspan(1));
    help = result.help;
    // Everything after --help is left unread.
    const auto helpAt = std::find_if(args.begin() + 1, args.end(), [](const std::string& a) {
        return a == "--help" || a == "-h";
    });
    // A parse error still yields help when --help or -h is present and any unknown option comes
    // after it. "bc-estimate --help --bogus" shows help; "bc-estimate --bogus --help" reports the
    // unknown option.
    if (!result.error.empty() && helpAt != args.end() &&
        (result.unknown.empty() || std::find(args.begin() + 1, helpAt, result.unknown) == helpAt)) {
        help = true;
        return true;
    }
    if (!result.unknown.empty()) {
        err << "orva-cli " << command << ": unknown option " << result.unknown << "\n";
        return false;
    }
    if (!result.error.empty()) {
        err << "orva-cli " << command << ": " << result.error << "\n";
        return false;
    }
    for (std::size_t i = 0; i < options.size(); ++i)
        options[i].given = added[i]->count() > 0;
    return true;
}

// Always returns at least one item, and empty items are kept. "" gives {""}, "3.1,,3.5" gives
// {"3.1", "", "3.5"}, and a trailing comma adds an empty last item. When no comma remains, comma
// is npos and substr takes the rest of the text.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        items.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos)
            return items;
        start = comma + 1;
    }
}

// The calculator's error and lines are CP1252 text, converted to UTF-8. An error goes alone to err
// with failureCode; otherwise every line goes to out and the result is 0.
int Show(const calculators::CalculationResult& result, int failureCode, std::ostream& out,
         std::ostream& err) {
    if (!result.Error.empty()) {
        err << wine::Cp1252ToUtf8(result.Error) << "\n";
        return failureCode;
    }
    for (const std::string& line : result.Lines)
        out << wine::Cp1252ToUtf8(line) << "\n";
    return kSuccess;
}

int BCRegressionCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                        const std::filesystem::path& environmentFile) {
    calculators::BCRegressionData data;
    std::string pH, buret;
    // The index checks below depend on this order: 0 to 2 are the titration constants, 3 is --ph
    // and 4 is --buret.
    std::vector<Option> options = {{"wine-volume", &data.WineVolume},
                                   {"water-volume", &data.WaterVolume},
                                   {"molarity", &data.Molarity},
                                   {"ph", &pH},
                                   {"buret", &buret}};
    bool help = false;
    bool json = false;
    if (!ReadOptions(args[0], args, options, help, err, &json)) {
        err << kBCRegressionHelp;
        return kBadInput;
    }
    if (help) {
        out << kBCRegressionHelp;
        return kSuccess;
    }
    // Required means the option appeared; an empty value still passes and becomes a single empty
    // point.
    if (!options[3].given || !options[4].given) {
        err << "orva-cli bc-regression: --ph and --buret are required\n" << kBCRegressionHelp;
        return kBadInput;
    }
    const std::vector<std::string> pHs = SplitList(pH);
    const std::vector<std::string> readings = SplitList(buret);
    // The counts must match and lie within the calculator's bounds. For example, 5 pH values and 4
    // readings are refused, and the message reports both counts.
    if (pHs.size() != readings.size() || pHs.size() < calculators::kMinTitrationPoints ||
        pHs.size() > calculators::kMaxTitrationPoints) {
        err << "orva-cli bc-regression: give 4 to 8 pH values and as many buret readings ("
            << pHs.size() << " pH values, " << readings.size() << " buret readings)\n";
        return kBadInput;
    }
    // The bounds check above keeps i within the fixed pH and Buret arrays.
    data.n = static_cast<int>(pHs.size());
    for (std::size_t i = 0; i < pHs.size(); ++i) {
        data.pH[i] = pHs[i];
        data.Buret[i] = readings[i];
    }

    // The constants not given come from the environment file, as typed there.
    if (!options[0].given || !options[1].given || !options[2].given) {
        wine::TEnvironmentRec environment;
        if (const int code = wine::ReadDataFileForViewing(environmentFile, environment);
            code != 0) {
            err << "I/O Error type " << code
                << " occurred while loading environment file ORVA.DAT (" << environmentFile.string()
                << ").\n";
            return kAbandoned;
        }
        if (!options[0].given)
            data.WineVolume = environment.BCWineVolume();
        if (!options[1].given)
            data.WaterVolume = environment.BCWaterVolume();
        if (!options[2].given)
            data.Molarity = environment.BCMolarity();
    }
    // The JSON path calls ComputeBCRegression directly, so its error is reported as abandoned,
    // like the text path.
    if (json) {
        calculators::BCRegressionValues values;
        if (auto error = calculators::ComputeBCRegression(data, values)) {
            err << wine::Cp1252ToUtf8(*error) << "\n";
            return kAbandoned;
        }
        // Only the first n entries of the fixed arrays are points; the rest are left out of the
        // JSON.
        const std::vector<std::string> points(data.pH.begin(), data.pH.begin() + data.n);
        const std::vector<std::string> buret(data.Buret.begin(), data.Buret.begin() + data.n);
        out << lab::CellsJson({{"wine_volume", {data.WineVolume}},
                               {"water_volume", {data.WaterVolume}},
                               {"molarity", {data.Molarity}},
                               {"pH", points, true},
                               {"buret", buret, true},
                               {"BC", {chemistry::FixedPoint(values.BC, 4, 1)}},
                               {"correlation", {chemistry::FixedPoint(values.r, 4, 3)}}})
            << "\n";
        return kSuccess;
    }
    // The text path reports a calculator error through Show as abandoned (exit 1), unlike the
    // other two calculators, which give 2.
    return Show(calculators::BCRegression(data), kAbandoned, out, err);
}

int BCEstimateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    calculators::BCTAData data;
    std::vector<Option> options = {{"ph", &data.pH},
                                   {"ta", &data.TA},
                                   {"tartaric", &data.Tartaric},
                                   {"malic", &data.Malic},
                                   {"alcohol", &data.Alcohol},
                                   {"ionic-strength", &data.IonicStrength}};
    bool help = false;
    bool json = false;
    // args.size() == 1 means no option was given. This prints the help on err with exit 2 instead
    // of running on all-empty fields.
    if (!ReadOptions(args[0], args, options, help, err, &json) || args.size() == 1) {
        err << kBCEstimateHelp;
        return kBadInput;
    }
    if (help) {
        out << kBCEstimateHelp;
        return kSuccess;
    }
    const calculators::CalculationResult result = calculators::BCTACalc(data);
    // JSON is printed only when BCTACalc accepted the fields. With --json and a failing field,
    // Show prints the error and returns 2. The BC value is computed again by EstimateBCTA for the
    // JSON output.
    if (json && result.Error.empty()) {
        out << lab::FieldsJson(
                   {{"pH", data.pH},
                    {"TA", data.TA},
                    {"tartaric", data.Tartaric},
                    {"malic", data.Malic},
                    {"alcohol", data.Alcohol},
                    {"ionic_strength", data.IonicStrength},
                    {"BC", chemistry::FixedPoint(calculators::EstimateBCTA(data).BC, 4, 1)}})
            << "\n";
        return kSuccess;
    }
    return Show(result, kBadInput, out, err);
}

int TartaricKCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    calculators::TartaricKData data;
    std::vector<Option> options = {{"ph", &data.pH},
                                   {"ta", &data.TA},
                                   {"malic", &data.Malic},
                                   {"alcohol", &data.Alcohol},
                                   {"ionic-strength", &data.IonicStrength}};
    bool help = false;
    bool json = false;
    // A command line with only the name prints the help on err and exits 2, as bc-estimate does.
    if (!ReadOptions(args[0], args, options, help, err, &json) || args.size() == 1) {
        err << kTartaricKHelp;
        return kBadInput;
    }
    if (help) {
        out << kTartaricKHelp;
        return kSuccess;
    }
    const calculators::CalculationResult result = calculators::TartaricKCalc(data);
    // JSON is printed only after TartaricKCalc accepts the fields; EstimateTartaricK then supplies
    // the tartaric (T) and K values.
    if (json && result.Error.empty()) {
        const calculators::TartaricKValues v = calculators::EstimateTartaricK(data);
        out << lab::FieldsJson({{"pH", data.pH},
                                {"TA", data.TA},
                                {"malic", data.Malic},
                                {"alcohol", data.Alcohol},
                                {"ionic_strength", data.IonicStrength},
                                {"tartaric", chemistry::FixedPoint(v.T, 4, 2)},
                                {"K", chemistry::FixedPoint(v.K, 4, 2)}})
            << "\n";
        return kSuccess;
    }
    return Show(result, kBadInput, out, err);
}

} // namespace

// These names must match both the dispatch below and the entries added to the command table.
bool IsCalculatorCommand(const std::string& name) {
    return name == "bc-regression" || name == "bc-estimate" || name == "tartaric-k";
}

int RunCalculatorCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                         const std::filesystem::path& environmentFile) {
    // This check also guarantees args[0] exists for every command function.
    if (args.empty() || !IsCalculatorCommand(args[0])) {
        err << "orva-cli: unknown calculator command"
            << (args.empty() ? std::string() : " " + args[0]) << "\n";
        return kBadInput;
    }
    if (args[0] == "bc-regression")
        return BCRegressionCommand(args, out, err, environmentFile);
    if (args[0] == "bc-estimate")
        return BCEstimateCommand(args, out, err);
    // Only tartaric-k can remain after the checks above.
    return TartaricKCommand(args, out, err);
}

// Convenience form writing to the process's standard streams.
int RunCalculatorCommand(const std::vector<std::string>& args) {
    return RunCalculatorCommand(args, std::cout, std::cerr,
                                std::filesystem::path(ORVA_ENVIRONMENT_FILE));
}

} // namespace orva::cli
