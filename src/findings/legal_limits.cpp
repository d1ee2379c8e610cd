// Legal limits of acidification and deacidification. The totals are tartaric
// acid by proton equivalents: tartaric acid (150 g/mol) and malic acid
// (134 g/mol) each give two protons per molecule; calcium carbonate
// (100.1 g/mol) and potassium carbonate (138.21 g/mol, hydrated 165.24 g/mol)
// each take up two protons per formula unit. Sources: docs/findings.md.

#include "findings.h"

#include "chemistry/number_text.h"

namespace orva::findings {

namespace {

// Molar masses in g/mol. Every substance here gives or takes two protons per unit, so the proton
// counts cancel and a quantity is worth quantity × 150 / its molar mass in tartaric acid.
constexpr double kTartaricMolarMass = 150.0;
constexpr double kMalicMolarMass = 134.0;
constexpr double kCalciumCarbonateMolarMass = 100.1;
constexpr double kPotassiumCarbonateMolarMass = 138.21;
constexpr double kHydratedPotassiumCarbonateMolarMass = 165.24;

// Two decimals and the unit, used for every amount in the limit sentences.
std::string Grams(double x) {
    return chemistry::FixedPoint(x, 0, 2) + " g/L";
}

std::string Quoted(const LegalProfile& profile) {
    return "the profile \"" + profile.name + "\"";
}

} // namespace

// With no maxima, no minimum TA and exclusive false, CheckLegalLimits finds nothing for this
// profile.
LegalProfile NoProfile() {
    return {"None", std::nullopt, std::nullopt, false, std::nullopt};
}

LegalProfile EuWineProfile() {
    return {"EU, wine", 2.5, 1.0, true, 3.5};
}

LegalProfile EuGrapesMustProfile() {
    return {"EU, grapes and must", 1.5, std::nullopt, true, std::nullopt};
}

LegalProfile CustomProfile(std::optional<double> maxAcidification,
                           std::optional<double> maxDeacidification, bool exclusive,
                           std::optional<double> minimumTA) {
    return {"Custom", maxAcidification, maxDeacidification, exclusive, minimumTA};
}

// Example: 1.34 g/L of malic acid gives 1.34 × 150 / 134 = 1.50 g/L, and 1.001 g/L of either
// calcium carbonate gives −1.50 g/L. Any type code not listed gives 0.
double TartaricEquivalent(std::uint8_t typeCode, double quantity) {
    switch (typeCode) {
    case wine::kTartaricAddition:
        return quantity;
    case wine::kMalicAddition:
    case wine::kLMalicAddition:
        return quantity * kTartaricMolarMass / kMalicMolarMass;
    case wine::kCaCO3DoubleSalt:
    case wine::kCaCO3SingleSalt:
        return -quantity * kTartaricMolarMass / kCalciumCarbonateMolarMass;
    case wine::kPotassiumCarbonate:
        return -quantity * kTartaricMolarMass / kPotassiumCarbonateMolarMass;
    case wine::kHydratedPotassiumCarbonate:
        return -quantity * kTartaricMolarMass / kHydratedPotassiumCarbonateMolarMass;
    default:
        return 0;
    }
}

// Forecast rows 1 to TreatmentCount are walked in order, with running totals of acidification and
// deacidification. Each kind of finding is raised at most once, on the first row where it occurs,
// which the four flags record. Example under "EU, wine": two tartaric additions of 1.5 g/L reach
// 3.00 on the second row, above 2.5, so that row gets the finding. The 1e-9 margin keeps a total
// that only rounding lifts past the limit from being flagged.
std::vector<Finding> CheckLegalLimits(const wine::TWineClass& wine,
                                      const forecast::RowStatuses& statuses,
                                      const LegalProfile& profile) {
    std::vector<Finding> found;
    double acidification = 0, deacidification = 0;
    bool acidOver = false, deacidOver = false, mixed = false, lowTA = false;
    const int count = wine::TreatmentCount(wine);
    for (int n = 1; n <= count; ++n) {
        if (statuses[static_cast<std::size_t>(n)] != forecast::RowStatus::kForecast)
            continue;
        const auto quantity = chemistry::ParseNumberText(wine.AddQuant[n]);
        // A negative quantity is a target on the wrong side of the wine,
        // found as such; it neither acidifies nor deacidifies.
        const double e =
            quantity && *quantity > 0 ? TartaricEquivalent(wine.TreatmentType[n], *quantity) : 0;
        if (e > 0) {
            // Under an exclusive profile, the first row that acidifies after any deacidification
            // is flagged. Only one mixing finding is raised per wine, whichever direction comes
            // second.
            if (profile.exclusive && deacidification > 0 && !mixed) {
                mixed = true;
                found.push_back({n, Severity::kWarning, std::string(code::kAcidAndDeacid),
                                 "this acidification follows a deacidification of the same wine, "
                                 "which " +
                                     Quoted(profile) + " does not allow"});
            }
            acidification += e;
            if (profile.maxAcidification && acidification > *profile.maxAcidification + 1e-9 &&
                !acidOver) {
                acidOver = true;
                found.push_back({n, Severity::kWarning, std::string(code::kAcidificationLimit),
                                 "the acidification adds up to " + Grams(acidification) +
                                     " as tartaric acid, above the " +
                                     Grams(*profile.maxAcidification) + " of " + Quoted(profile)});
            }
        } else if (e < 0) {
            if (profile.exclusive && acidification > 0 && !mixed) {
                mixed = true;
                found.push_back({n, Severity::kWarning, std::string(code::kAcidAndDeacid),
                                 "this deacidification follows an acidification of the same wine, "
                                 "which " +
                                     Quoted(profile) + " does not allow"});
            }
            // e is negative here, so subtracting it keeps the deacidification total positive.
            deacidification -= e;
            if (profile.maxDeacidification &&
                deacidification > *profile.maxDeacidification + 1e-9 && !deacidOver) {
                deacidOver = true;
                found.push_back({n, Severity::kWarning, std::string(code::kDeacidificationLimit),
                                 "the deacidification adds up to " + Grams(deacidification) +
                                     " as tartaric acid, above the " +
                                     Grams(*profile.maxDeacidification) + " of " +
                                     Quoted(profile)});
            }
        }
        // Every forecast row is checked, including rows that neither acidify nor deacidify. A TA
        // that does not parse is skipped, and only the first row below the minimum is reported.
        const auto ta = chemistry::ParseNumberText(wine.TA[n]);
        if (profile.minimumTA && ta && *ta < *profile.minimumTA && !lowTA) {
            lowTA = true;
            found.push_back({n, Severity::kWarning, std::string(code::kTABelowMinimum),
                             "the forecast TA " + Grams(*ta) + " is below the " +
                                 Grams(*profile.minimumTA) + " that " + Quoted(profile) +
                                 " requires"});
        }
    }
    return found;
}

} // namespace orva::findings
