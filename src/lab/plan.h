#pragma once
// A plan: the treatments to apply to every wine of a batch, in order, as the
// Treatments menu would add them.

#include "rules/treatment_checks.h"
#include "wine/wine_class.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva::lab {

struct PlanItem {
    app::TreatmentCommand command;
    int item = 0;           // the target chosen in the dialog (0 or 1)
    std::string targetText; // the value as the dialog's check leaves it ("3.45")
    friend bool operator==(const PlanItem&, const PlanItem&) = default;
};

using Plan = std::vector<PlanItem>;

// Reads one item such as "tartaric pH 3.45", "bitartrate TA 6.00",
// "malolactic 0.10", "k2co3 TA 5.50". The kinds: tartaric, malic, l-malic,
// malolactic, bitartrate, k2co3, k2co3-hydrated; the targets those of the
// kind's dialog (K or K+ for potassium). The value passes the dialog's check.
// On a bad item returns nothing and sets `error`.
std::optional<PlanItem> ParseTreatment(std::string_view text, std::string& error);

// The plan of a template wine: its treatments from number 1 in order (at most
// six), each as the command that edits it.
std::optional<Plan> PlanFromWine(const wine::TWineClass& wine, std::string& error);

// A plan item written back as ParseTreatment reads it.
std::string Describe(const PlanItem& item);

// Applies the plan to a wine without treatments, as the commands would: each
// target checked against the wine before it, written, and the wine forecast.
// Returns the message of the first refusal, or an empty text.
std::string ApplyPlan(wine::TWineClass& wine, const Plan& plan);

} // namespace orva::lab
