// The findings of a forecast wine: rows not forecast, targets on the wrong
// side of the wine, targets not reached, results outside the model.

#include "findings.h"

#include "chemistry/number_text.h"

#include <algorithm>
#include <cmath>

namespace orva::findings {

using chemistry::ParseNumberText;
using wine::TWineClass;

namespace {

// A cell as the report shows it, without its leading blanks.
std::string Shown(std::string_view cell) {
    // An all-blank cell becomes an empty string, which OutsideModel reads as a value not known.
    const auto first = cell.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(cell.substr(first));
}

bool IsAcid(std::uint8_t code) {
    return code == wine::kTartaricAddition || code == wine::kMalicAddition ||
           code == wine::kLMalicAddition;
}

bool IsCarbonate(std::uint8_t code) {
    return code == wine::kCaCO3DoubleSalt || code == wine::kCaCO3SingleSalt ||
           code == wine::kPotassiumCarbonate || code == wine::kHydratedPotassiumCarbonate;
}

// What a target name aims at, as the solvers read it.
enum class Aim { kPH, kTA, kMA, kK };

// Malolactic fermentation always aims at malic acid, whatever its target name. Bitartrate
// precipitation aims at potassium for "K+" and at TA otherwise. Every other treatment aims at pH
// for "pH" and at TA for any other name.
Aim AimOf(const TWineClass& wine, int n) {
    const std::uint8_t code = wine.TreatmentType[n];
    const std::string_view name = wine.TargetNames[n];
    if (code == wine::kMalolactic)
        return Aim::kMA;
    if (code == wine::kBitartratePrecipitation)
        return name == "K+" ? Aim::kK : Aim::kTA;
    return name == "pH" ? Aim::kPH : Aim::kTA;
}

// kK breaks out to the return after the switch, so every path returns a cell.
const wine::Cell4& CellOf(const TWineClass& wine, Aim aim, int n) {
    switch (aim) {
    case Aim::kPH:
        return wine.pH[n];
    case Aim::kTA:
        return wine.TA[n];
    case Aim::kMA:
        return wine.MA[n];
    case Aim::kK:
        break;
    }
    return wine.K[n];
}

// "the target pH 3.80", "the target TA 5.00 g/L"
std::string TargetPhrase(Aim aim, const std::string& value) {
    switch (aim) {
    case Aim::kPH:
        return "the target pH " + value;
    case Aim::kTA:
        return "the target TA " + value + " g/L";
    case Aim::kMA:
        return "the target malic acid " + value + " g/L";
    case Aim::kK:
        break;
    }
    return "the target potassium " + value + " g/L";
}

std::string_view AimName(Aim aim) {
    switch (aim) {
    case Aim::kPH:
        return "pH";
    case Aim::kTA:
        return "TA";
    case Aim::kMA:
        return "malic acid";
    case Aim::kK:
        break;
    }
    return "potassium";
}

// The target is compared with the previous row's value of the same quantity, that is, the wine
// before this treatment. Example: a tartaric addition aiming at pH 3.80 on a wine of 3.50 gives
// "the target pH 3.80 is above the wine's 3.50: acid cannot raise the pH". A target or previous
// value that does not parse gives nothing, as do treatment types not listed below.
std::optional<Finding> OppositeDirection(const TWineClass& wine, int n) {
    const std::uint8_t code = wine.TreatmentType[n];
    const Aim aim = AimOf(wine, n);
    const auto target = ParseNumberText(wine.TargetValues[n]);
    const auto before = ParseNumberText(CellOf(wine, aim, n - 1));
    if (!target || !before)
        return std::nullopt;
    const std::string t = Shown(wine.TargetValues[n]);
    const std::string b = Shown(CellOf(wine, aim, n - 1));
    std::string why;
    if (IsAcid(code)) {
        if (aim == Aim::kPH && *target > *before)
            why = "is above the wine's " + b + ": acid cannot raise the pH";
        else if (aim == Aim::kTA && *target < *before)
            why = "is below the wine's " + b + ": acid cannot lower the TA";
    } else if (IsCarbonate(code)) {
        if (aim == Aim::kPH && *target < *before)
            why = "is below the wine's " + b + ": a carbonate cannot lower the pH";
        else if (aim == Aim::kTA && *target > *before)
            why = "is above the wine's " + b + ": a carbonate cannot raise the TA";
    } else if (code == wine::kBitartratePrecipitation) {
        // Bitartrate precipitation is checked the same way whether it aims at potassium or TA: any
        // target above the wine's value.
        if (*target > *before)
            why = "is above the wine's " + b + ": nothing precipitates";
    } else if (code == wine::kMalolactic) {
        if (*target > *before)
            why = "is above the wine's " + b + ": the fermentation cannot raise the malic acid";
    }
    if (why.empty())
        return std::nullopt;
    return Finding{n, Severity::kWarning, std::string(code::kOppositeDirection),
                   TargetPhrase(aim, t) + " " + why};
}

std::optional<Finding> TargetNotReached(const TWineClass& wine, int n) {
    if (!ReachesTargetExactly(wine.TreatmentType[n], wine.TargetNames[n]))
        return std::nullopt;
    const Aim aim = AimOf(wine, n);
    const auto target = ParseNumberText(wine.TargetValues[n]);
    const auto reached = ParseNumberText(CellOf(wine, aim, n));
    if (!target || !reached)
        return std::nullopt;
    // Both are printed with two decimals: apart by more than one in the last
    // printed place.
    if (!(std::fabs(*reached - *target) > 0.01 + 1e-9))
        return std::nullopt;
    std::string sentence = "the forecast " + std::string(AimName(aim)) + " " +
                           Shown(CellOf(wine, aim, n)) + " is not the target " +
                           Shown(wine.TargetValues[n]);
    if (wine.TreatmentType[n] == wine::kBitartratePrecipitation)
        sentence += ": the precipitation stops when the tartaric acid, the bitartrate or the "
                    "potassium runs out";
    return Finding{n, Severity::kNote, std::string(code::kTargetNotReached), sentence};
}

// The first value of row r outside the model, as the part of a sentence.
std::optional<std::string> OutsideModel(const TWineClass& wine, int r) {
    // Each Check refers to a cell of row r. The cells are tried in the order listed, and the first
    // failing one ends the search.
    struct Check {
        const wine::Cell4& cell;
        std::string_view name;
    };
    const Check checks[] = {{wine.pH[r], "pH"},         {wine.TA[r], "TA"},
                            {wine.MA[r], "malic acid"}, {wine.Tartaric[r], "tartaric acid"},
                            {wine.K[r], "potassium"},   {wine.BC[r], "buffer capacity"}};
    for (const Check& c : checks) {
        const auto v = ParseNumberText(c.cell);
        const std::string shown = Shown(c.cell);
        if (shown.empty())
            continue; // not known (a legacy file has no tartaric acid after the initial data)
        if (!v || !std::isfinite(*v))
            return "the " + std::string(c.name) + " \"" + shown + "\" is no number";
        // pH must lie within 2.5 to 4.5, ends included, and the buffer capacity must be above 0.
        // The four other values must not be below 0.
        if (c.name == "pH" && (*v < 2.5 || *v > 4.5))
            return "the pH " + shown + " lies outside 2.5 to 4.5";
        if (c.name == "buffer capacity" && !(*v > 0))
            return "the buffer capacity " + shown + " is not above 0";
        if (c.name != "pH" && c.name != "buffer capacity" && *v < 0)
            return "the " + std::string(c.name) + " " + shown + " is below 0";
    }
    return std::nullopt;
}

} // namespace

// A calcium carbonate row with any target name other than "pH" counts as reaching its target
// exactly.
bool ReachesTargetExactly(std::uint8_t typeCode, std::string_view targetName) {
    switch (typeCode) {
    case wine::kMalicAddition:           // the pH cell is the target; the TA follows from
    case wine::kLMalicAddition:          // the quantity exactly
    case wine::kMalolactic:              // the malic acid cell is the target
    case wine::kBitartratePrecipitation: // stops within a step of the target
        return true;
    case wine::kCaCO3DoubleSalt: // a TA target exactly; a pH target from the
    case wine::kCaCO3SingleSalt: // fractions at the target, the forecast at E
        return targetName != "pH";
    default: // tartaric acid (allowances 1.15 and 0.7), potassium carbonate
        return false;
    }
}

// A row whose status is kBoundReached or kNoNumber gets only its error, and other statuses except
// kForecast are passed over. A forecast row gets either the opposite-direction warning or the
// target-not-reached note, never both.
std::vector<Finding> CheckWine(const TWineClass& wine, const forecast::RowStatuses& statuses,
                               const LegalProfile& profile) {
    std::vector<Finding> found;
    const int count = wine::TreatmentCount(wine);
    for (int n = 1; n <= count; ++n) {
        const forecast::RowStatus status = statuses[static_cast<std::size_t>(n)];
        if (status == forecast::RowStatus::kBoundReached ||
            status == forecast::RowStatus::kNoNumber) {
            found.push_back(
                {n, Severity::kError, std::string(code::kNotForecast),
                 status == forecast::RowStatus::kBoundReached
                     ? "this row could not be forecast: a loop of the model ended on its bound, so "
                       "the row shows the wine before it unchanged"
                     : "this row could not be forecast: the model met a value that is no number, "
                       "so the row shows the wine before it unchanged"});
            continue;
        }
        if (status != forecast::RowStatus::kForecast)
            continue;
        if (auto f = OppositeDirection(wine, n)) {
            found.push_back(*f);
            continue;
        }
        if (auto f = TargetNotReached(wine, n))
            found.push_back(*f);
    }
    // Row 0 is always checked; its status is not consulted, and skipped rows after it are passed
    // over. The break limits a wine to one outside-model finding, on the first row found.
    for (int r = 0; r <= count; ++r) {
        if (r > 0 && statuses[static_cast<std::size_t>(r)] == forecast::RowStatus::kSkipped)
            continue;
        if (auto why = OutsideModel(wine, r)) {
            found.push_back({r, Severity::kError, std::string(code::kOutsideModel),
                             *why + ": the forecast has no physical meaning from this row on"});
            break;
        }
    }
    for (Finding& f : CheckLegalLimits(wine, statuses, profile))
        found.push_back(std::move(f));
    // The sort is stable, so within one row the findings keep the order they were added: the
    // per-row finding, then outside-model, then legal limits.
    std::stable_sort(found.begin(), found.end(),
                     [](const Finding& a, const Finding& b) { return a.treatment < b.treatment; });
    return found;
}

// The copy is recalculated only to get the statuses. The findings are about the cells of `wine` as
// they are, even where recalculating would change them.
std::vector<Finding> ReviewWine(const TWineClass& wine, const LegalProfile& profile) {
    TWineClass copy = wine;
    forecast::RowStatuses statuses{};
    forecast::Calculate(copy, &statuses);
    return CheckWine(wine, statuses, profile);
}

std::string_view SeverityName(Severity s) {
    switch (s) {
    case Severity::kError:
        return "error";
    case Severity::kWarning:
        return "warning";
    case Severity::kNote:
        break;
    }
    return "note";
}

// Any severity that is neither error nor warning is counted as a note.
Counts CountFindings(const std::vector<Finding>& findings) {
    Counts c;
    for (const Finding& f : findings) {
        if (f.severity == Severity::kError)
            ++c.errors;
        else if (f.severity == Severity::kWarning)
            ++c.warnings;
        else
            ++c.notes;
    }
    return c;
}

} // namespace orva::findings
