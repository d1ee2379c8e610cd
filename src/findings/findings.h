#pragma once
// Findings: what a winemaker must not miss in a forecast wine, a wine file or
// a calculation — rows the model could not forecast, targets on the wrong
// side of the wine, results outside the model, legal limits. A finding never
// changes a cell or a line of the report; it is shown beside it.

#include "calculators/bc_regression.h"
#include "forecast/calculate.h"
#include "wine/wine_class.h"
#include "wine/wine_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva::findings {

enum class Severity { kError, kWarning, kNote };

// The short stable codes (for scripts reading `orva-cli check --json`).
namespace code {
inline constexpr std::string_view kNotForecast = "not-forecast";
inline constexpr std::string_view kOppositeDirection = "opposite-direction";
inline constexpr std::string_view kTargetNotReached = "target-not-reached";
inline constexpr std::string_view kOutsideModel = "outside-model";
inline constexpr std::string_view kAcidificationLimit = "acidification-limit";
inline constexpr std::string_view kDeacidificationLimit = "deacidification-limit";
inline constexpr std::string_view kAcidAndDeacid = "acidification-and-deacidification";
inline constexpr std::string_view kTABelowMinimum = "ta-below-minimum";
inline constexpr std::string_view kNotAWineFile = "not-a-wine-file";
inline constexpr std::string_view kTitrationEmptyReading = "titration-empty-reading";
inline constexpr std::string_view kTitrationFalling = "titration-falling";
inline constexpr std::string_view kConstantNotPositive = "constant-not-positive";
inline constexpr std::string_view kEstimateOutsideRange = "estimate-outside-range";
} // namespace code

inline constexpr int kNoTreatment = -1; // a finding about a file or a calculation

struct Finding {
    int treatment = kNoTreatment; // treatment number 0 to 10
    Severity severity = Severity::kNote;
    std::string code;     // one of code::…
    std::string sentence; // one plain sentence, without a final full stop
    friend bool operator==(const Finding&, const Finding&) = default;
};

std::string_view SeverityName(Severity s); // "error", "warning", "note"

struct Counts {
    int errors = 0, warnings = 0, notes = 0;
};
Counts CountFindings(const std::vector<Finding>& findings);

// ---- Legal limits --------------------------------------------------------

// Limits on the treatments of one wine, all as g/L of tartaric acid. An empty
// optional is no limit.
struct LegalProfile {
    std::string name;
    std::optional<double> maxAcidification;
    std::optional<double> maxDeacidification;
    bool exclusive = false; // acidification and deacidification of one wine exclude each other
    std::optional<double> minimumTA;
    friend bool operator==(const LegalProfile&, const LegalProfile&) = default;
};

LegalProfile NoProfile();           // "None": no limits (the default)
LegalProfile EuWineProfile();       // "EU, wine"
LegalProfile EuGrapesMustProfile(); // "EU, grapes and must"
// "Custom": the limits of "EU, wine" as the starting point the user edits.
LegalProfile CustomProfile(std::optional<double> maxAcidification,
                           std::optional<double> maxDeacidification, bool exclusive,
                           std::optional<double> minimumTA);

// The tartaric acid (g/L) that a treatment's quantity is worth by the protons
// it adds (acids, positive) or neutralises (carbonates, negative); 0 for the
// treatments that add nothing.
double TartaricEquivalent(std::uint8_t typeCode, double quantity);

// The legal-limit findings of a forecast wine (part of CheckWine).
std::vector<Finding> CheckLegalLimits(const wine::TWineClass& wine,
                                      const forecast::RowStatuses& statuses,
                                      const LegalProfile& profile);

// ---- A forecast wine -----------------------------------------------------

// The findings of a wine whose cells `Calculate` has just written, with the
// statuses it returned.
std::vector<Finding> CheckWine(const wine::TWineClass& wine, const forecast::RowStatuses& statuses,
                               const LegalProfile& profile);

// The findings of a wine as it is shown: the statuses come from recalculating
// a copy; the wine itself is not changed.
std::vector<Finding> ReviewWine(const wine::TWineClass& wine, const LegalProfile& profile);

// Whether the treatments of this type code reach a target of this name to
// the printed precision (malic and L-malic acid, malolactic fermentation,
// bitartrate precipitation, calcium carbonate to a TA). The others aim near
// it by design: the tartaric addition's allowances for the precipitation it
// sets off, calcium carbonate to a pH, potassium carbonate to either target.
bool ReachesTargetExactly(std::uint8_t typeCode, std::string_view targetName);

// ---- A wine file ---------------------------------------------------------

// A warning when a record read from a file does not look like a wine: row 0
// is not initial data, a type code lies outside 0 to 10, or an initial cell
// is no number text. Such a file still opens.
std::optional<Finding> CheckWineRecord(const wine::TWineRec& rec);

// ---- The calculators -----------------------------------------------------

// Rows 1 to n with an empty reading (counted as 0), and readings that give a
// negative buffer capacity.
std::vector<Finding> CheckTitration(const calculators::BCRegressionData& data);

enum class Constant { kWineVolume, kWaterVolume, kMolarity };
// A titration constant that is no number or not above 0 (the water volume
// may be 0).
std::optional<Finding> CheckConstant(Constant which, std::string_view text);

// Estimates outside the ranges wines have.
std::vector<Finding> CheckBufferCapacityEstimate(double BC);
std::vector<Finding> CheckTartaricKEstimate(double tartaric, double potassium);

} // namespace orva::findings
