/*
 * Checks a sweep request against the wine and lays out its target values. CountSweepPoints
 * validates the range and step and counts the points, with a small allowance for binary rounding.
 * PlanSweep checks the treatment number, that the treatment has a target dialog, and that the
 * dialog offers its stored target name; it then computes each target directly from the start
 * value. TypedTarget gives the text a user would type for a value, and is used both in messages
 * and as the text the dialogs check.
 */
#include "explore/sweep_plan.h"

#include "chemistry/number_text.h"

#include <cmath>

namespace orva::explore {

namespace {

std::string describe(double v) {
    return TypedTarget(v);
}

} // namespace

PointCount CountSweepPoints(double from, double to, double step) {
    PointCount result;
    if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step)) {
        result.error = "the range and the step must be finite numbers";
        return result;
    }
    if (step == 0) {
        result.error = "the step must not be 0";
        return result;
    }
    // A range whose ends are equal passes with any nonzero step: the span is 0 and the count is
    // one point.
    if (to > from && step < 0) {
        result.error = "the step must be positive when the range runs up from " + describe(from) +
                       " to " + describe(to);
        return result;
    }
    if (to < from && step > 0) {
        result.error = "the step must be negative when the range runs down from " + describe(from) +
                       " to " + describe(to);
        return result;
    }
    // A relative allowance lets 3.00 to 3.50 by 0.01 end on 3.50 although
    // 0.5 / 0.01 falls just below 50 in binary.
    const long double span = (static_cast<long double>(to) - from) / step;
    // Example: for 3.00 to 3.50 by 0.01 the span comes out as about 49.99999999, which the
    // allowance lifts to 50 before the floor, giving 51 points.
    const long double steps = std::floor(span * (1 + 1e-12L) + 1e-9L);
    // The limit is inclusive: 0 to 10 by 0.001 gives 10001 points and passes, while 1 to 14 by
    // 0.001 gives 13001 and is refused.
    if (steps + 1 > static_cast<long double>(kMaxSweepPoints)) {
        result.error = "the range holds more than " + std::to_string(kMaxSweepPoints) +
                       " points; choose a larger step or a shorter range";
        return result;
    }
    result.count = static_cast<std::size_t>(steps) + 1;
    return result;
}

std::string TypedTarget(double value) {
    // Trailing zeros are stripped only when there is a decimal point, so "100" keeps its zeros
    // while "3.010000" becomes "3.01" and "10.000000" becomes "10".
    std::string text = chemistry::FixedPoint(value, 0, 6);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    // A negative zero, such as one coming from -0.0, would otherwise print with its sign.
    if (text == "-0")
        text = "0";
    return text;
}

std::optional<int> TargetItem(app::TreatmentCommand command, std::string_view targetName) {
    const app::TreatmentCommandSpec& spec = app::SpecOf(command);
    // Only dialog items 0 and 1 are compared, and the first match wins.
    for (int item = 0; item < 2; ++item)
        if (spec.Targets[item] == targetName)
            return item;
    return std::nullopt;
}

PlanResult PlanSweep(const TWineClass& wine, const SweepRequest& request) {
    PlanResult result;
    const int count = wine::TreatmentCount(wine);
    const int n = request.treatment;
    if (n < kFirstSweptTreatment || n > kLastSweptTreatment) {
        result.error = "the treatment number must be between " +
                       std::to_string(kFirstSweptTreatment) + " and " +
                       std::to_string(kLastSweptTreatment);
        return result;
    }
    if (n > count) {
        result.error = "there is no treatment number " + std::to_string(n) + "; the wine has " +
                       std::to_string(count) + " treatment" + (count == 1 ? "" : "s");
        return result;
    }
    // An empty result stands for a treatment type that has no target dialog, which the message
    // below names as a calcium carbonate addition.
    const auto command = app::CommandForTypeCode(wine.TreatmentType[n]);
    if (!command) {
        result.error = "treatment number " + std::to_string(n) +
                       " is a calcium carbonate addition; no target dialog edits it";
        return result;
    }
    const auto item = TargetItem(*command, wine.TargetNames[n].view());
    if (!item) {
        result.error = "treatment number " + std::to_string(n) + " has the target name \"" +
                       wine.TargetNames[n].str() + "\", which its dialog does not offer";
        return result;
    }
    const PointCount points = CountSweepPoints(request.from, request.to, request.step);
    if (!points.error.empty()) {
        result.error = points.error;
        return result;
    }
    SweepPlan plan;
    plan.treatment = n;
    plan.command = *command;
    plan.item = *item;
    plan.targetName = wine.TargetNames[n].str();
    plan.targets.reserve(points.count);
    for (std::size_t i = 0; i < points.count; ++i) {
        // Each value from the start, never by adding steps up, so that no
        // error builds along the range.
        const long double x =
            static_cast<long double>(request.from) + static_cast<long double>(i) * request.step;
        plan.targets.push_back(static_cast<double>(x));
    }
    result.plan = std::move(plan);
    return result;
}

} // namespace orva::explore
