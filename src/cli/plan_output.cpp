/*
 * Turns the plan options of report and forecast into a PlanRequest and prints the cellar plan from
 * it. ReadPlanRequest checks the unit options, parses --volume through ParseVolumeOption, loads
 * the details stored in the wine file and then overlays the typed volume on a copy. PrintPlan and
 * ForecastCsvWithPlan both build the plan from the wine and request.details. The CSV variant joins
 * each plan row's total onto the matching line of the plain forecast CSV.
 */
#include "plan_output.h"

#include "cli.h"
#include "command_support.h"

#include "plan/details_block.h"

#include <ostream>
#include <sstream>

namespace orva::cli {

const char* const kPlanOptionsHelp =
    "  --volume AMOUNT[UNIT]  the batch volume, e.g. 12000L, 120hl, 3000gal or\n"
    "                      500impgal (litres without a unit): prints the cellar\n"
    "                      plan with the totals for the batch after the report.\n"
    "                      Without it the volume stored with the wine is used.\n"
    "  --rate-unit UNIT    rates in the plan: g/L, g/hL (default) or lb/1000gal.\n"
    "  --mass-unit UNIT    totals in g, kg, lb or auto (default: g below 1 kg).\n";

namespace {

// Removes space characters only, so a grouped total such as "1 250" becomes "1250" for the CSV.
std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

} // namespace

std::optional<std::string> ParseVolumeOption(std::string_view text, plan::WineDetails& details) {
    plan::VolumeUnit unit = plan::VolumeUnit::Litre;
    std::string_view amount = text;
    // The longest unit first: "impgal" also ends in "gal".
    for (const auto candidate : {plan::VolumeUnit::ImperialGallon, plan::VolumeUnit::USGallon,
                                 plan::VolumeUnit::Hectolitre, plan::VolumeUnit::Litre}) {
        const std::string_view code = plan::VolumeUnitCode(candidate);
        // The size test requires at least one character before the unit code, and the suffix is
        // matched through VolumeUnitFromCode. For "120hl" the unit is hectolitre and the amount
        // "120". For "12000", which matches no suffix, the unit stays litre and the whole text is
        // the amount.
        if (text.size() > code.size() &&
            plan::VolumeUnitFromCode(text.substr(text.size() - code.size())) == candidate) {
            unit = candidate;
            amount = text.substr(0, text.size() - code.size());
            break;
        }
    }
    const plan::FieldCheck check = plan::CheckVolume(amount, unit);
    if (!check.ok) {
        // Letters left before the unit: a unit the option does not know.
        const bool endsInLetter =
            !amount.empty() && ((amount.back() >= 'a' && amount.back() <= 'z') ||
                                (amount.back() >= 'A' && amount.back() <= 'Z'));
        if (endsInLetter)
            return std::string("--volume takes an amount and a unit of L, hl, gal or impgal, "
                               "e.g. 12000L");
        return "--volume: " + check.message;
    }
    // A check that passes but yields an empty value is still rejected here, so `details` is
    // written only with a non-empty volume.
    if (check.value.empty())
        return std::string("--volume needs an amount, e.g. 12000L");
    details.volume = check.value;
    details.volumeUnit = unit;
    return std::nullopt;
}

int ReadPlanRequest(const ParsedArgs& parsed, const std::filesystem::path& wineFile,
                    std::string_view usage, std::ostream& err, PlanRequest& request) {
    // The unit options are validated before the wine file is read, so a bad unit exits without
    // touching the file.
    if (const auto it = parsed.options.find("--rate-unit"); it != parsed.options.end()) {
        const auto unit = plan::RateUnitFromCode(it->second);
        if (!unit)
            return UsageError(err, "--rate-unit takes g/L, g/hL or lb/1000gal", usage);
        request.units.rate = *unit;
    }
    if (const auto it = parsed.options.find("--mass-unit"); it != parsed.options.end()) {
        const auto unit = plan::MassUnitFromCode(it->second);
        if (!unit)
            return UsageError(err, "--mass-unit takes g, kg, lb or auto", usage);
        request.units.mass = *unit;
    }
    plan::WineDetails volume;
    const auto it = parsed.options.find("--volume");
    // --volume is parsed into a scratch WineDetails so that a bad value exits before the file is
    // read. The typed volume is copied in only after the stored details.
    if (it != parsed.options.end())
        if (const auto problem = ParseVolumeOption(it->second, volume))
            return UsageError(err, *problem, usage);
    const plan::WineFileReadResult read = plan::ReadWineFileWithDetails(wineFile);
    // A read failure is not reported here: stored and details keep their defaults, and the
    // caller's own read of the wine reports the unreadable file.
    if (read.error == 0) {
        request.stored = read.details.details;
        request.details = request.stored;
        if (!read.details.warning.empty())
            err << "orva-cli: " << wineFile.string() << ": " << read.details.warning << '\n';
    }
    // Only the volume and its unit are overwritten, and only in `details`. `stored` keeps the
    // file's own volume, which is what forecast --save writes back.
    if (it != parsed.options.end()) {
        request.details.volume = volume.volume;
        request.details.volumeUnit = volume.volumeUnit;
    }
    // The plan is wanted exactly when the resulting details give a volume amount, whether it came
    // from the file or from --volume.
    request.wanted = plan::VolumeAmount(request.details).has_value();
    // -1 means "go on", because every exit code is zero or more.
    return -1;
}

void PrintPlan(std::ostream& out, const wine::TWineClass& wine, const PlanRequest& request) {
    const plan::CellarPlan cellar = plan::BuildCellarPlan(wine, request.details, request.units);
    out << '\n';
    for (const std::string& line : cellar.lines)
        out << line << '\n';
}

std::string ForecastCsvWithPlan(const wine::TWineClass& wine, const PlanRequest& request) {
    const plan::CellarPlan cellar = plan::BuildCellarPlan(wine, request.details, request.units);
    // The same volume text, the amount, a space and the unit code, is repeated on every data line.
    const std::string volume = request.details.volume + " " +
                               std::string(plan::VolumeUnitCode(request.details.volumeUnit));
    std::istringstream plain(ForecastCsv(wine));
    std::string csv;
    std::string line;
    // The heading line of the plain CSV gets the three new column names appended.
    std::getline(plain, line);
    csv += line + ",volume,total,total_unit\n";
    // n counts the data lines from 0, which matches the treatment number n of ForecastCsv, and
    // FindPlanRow is asked for that row.
    for (int n = 0; std::getline(plain, line); ++n) {
        const plan::PlanRow* row = plan::FindPlanRow(cellar, n);
        csv += line + ',' + CsvField(volume) + ',';
        // A line with no plan row, or whose row adds no grams, gets two empty cells, so every line
        // keeps the same column count as the heading.
        if (row != nullptr && row->grams)
            csv += withoutBlanks(row->total) + ',' + row->totalUnit;
        else
            csv += ',';
        csv += '\n';
    }
    return csv;
}

} // namespace orva::cli
