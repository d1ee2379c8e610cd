#pragma once
// The cellar plan on the command line: --volume, --rate-unit and
// --mass-unit of report and forecast, the plan after the report, and the
// CSV columns volume, total and total_unit.

#include "options.h"

#include "plan/cellar_plan.h"
#include "plan/wine_details.h"
#include "wine/wine_class.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace orva::cli {

// The options the plan adds to report and forecast.
inline constexpr OptionSpec kVolumeOption{"--volume", true};
inline constexpr OptionSpec kRateUnitOption{"--rate-unit", true};
inline constexpr OptionSpec kMassUnitOption{"--mass-unit", true};

extern const char* const kPlanOptionsHelp;

// A volume as typed after --volume: a number text followed by a unit code
// (L, hl, gal, impgal; letter case ignored; litres when there is none),
// blanks allowed between them: "12000L", "120 hl", "3000gal". On success
// `details` gets the volume; otherwise the message says what is allowed.
std::optional<std::string> ParseVolumeOption(std::string_view text, plan::WineDetails& details);

// What the plan options of a command line ask for.
struct PlanRequest {
    plan::WineDetails stored;  // the wine's own, as read from its file
    plan::WineDetails details; // the same with the volume of --volume
    plan::PlanUnits units;
    bool wanted = false; // a volume is known: print the plan and the CSV columns
};

// Reads the details of the wine file (writing a warning about a damaged block
// to `err`) and applies the options. Returns the exit code of a bad option,
// else -1.
int ReadPlanRequest(const ParsedArgs& parsed, const std::filesystem::path& wineFile,
                    std::string_view usage, std::ostream& err, PlanRequest& request);

// The plan printed after the report: an empty line, then the plan's lines.
void PrintPlan(std::ostream& out, const wine::TWineClass& wine, const PlanRequest& request);

// The CSV of forecast with the columns volume, total, total_unit added: the
// volume as "12000 L" on every line, the total of a treatment that adds
// something (digits not grouped) and its unit.
std::string ForecastCsvWithPlan(const wine::TWineClass& wine, const PlanRequest& request);

} // namespace orva::cli
