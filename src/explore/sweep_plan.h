#pragma once
// What a sweep of a treatment's target is to do: which treatment, which of
// its targets, and the target values from one end to the other by a step.

#include "rules/treatment_checks.h"
#include "wine/wine_class.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva::explore {

using wine::TWineClass;

// More points than this are refused: a sweep from 1 to 14 by 0.001 is
// 13 001 points, past any plot a user reads, and a slip in the step should
// not start hours of work.
inline constexpr std::size_t kMaxSweepPoints = 10001;

// The treatments a sweep can vary: those the Edit command can reach.
inline constexpr int kFirstSweptTreatment = 1;
inline constexpr int kLastSweptTreatment = wine::kMaxUserTreatments;

struct SweepRequest {
    int treatment = 1; // treatment number 1 to 6
    double from = 0;
    double to = 0;
    double step = 0;
};

struct SweepPlan {
    int treatment = 1;
    app::TreatmentCommand command{};
    int item = 0;                // the target item of the dialog (0 or 1)
    std::string targetName;      // the target name the treatment keeps ("pH", "TA", …)
    std::vector<double> targets; // the values typed, one per point
};

struct PlanResult {
    std::optional<SweepPlan> plan;
    std::string error; // why there is no plan
};

// The number of points from `from` to `to` by `step` (both ends included when
// the step lands on them), or the reason the range is refused: a step of 0,
// a step pointing away from `to`, a value that is not finite, or more than
// kMaxSweepPoints points.
struct PointCount {
    std::size_t count = 0;
    std::string error;
};
PointCount CountSweepPoints(double from, double to, double step);

// Checks the request against the wine and lays out the target values. The
// treatment must exist and be one a target dialog edits (not a calcium
// carbonate addition, which only a wine file brings).
PlanResult PlanSweep(const TWineClass& wine, const SweepRequest& request);

// The text a user would type for a target value: up to six decimals, no
// trailing zeros ("3.01", "10", "-0.5").
std::string TypedTarget(double value);

// The dialog item a treatment's stored target name selects, if it selects
// one.
std::optional<int> TargetItem(app::TreatmentCommand command, std::string_view targetName);

} // namespace orva::explore
