/*
 * Runs the treatment solvers row by row and reports what happened to each row. CalculateRows picks
 * the solver from each row's type code, in order from the first number asked for. Each row is
 * solved from the row before it, which has already been recomputed. The row's own SolverTrace,
 * filled by the solver, is then turned into a RowStatus.
 */
#include "calculate.h"
#include "calculate_rows.h"

#include "solver_trace.h"

#include <algorithm>

namespace orva::forecast {

// One trace per thread, so recalculations on different threads do not overwrite each other's last
// trace.
SolverTrace& LastSolverTrace() {
    static thread_local SolverTrace trace;
    return trace;
}

namespace {

RowStatus StatusOf(const SolverTrace& trace) {
    if (!trace.unchanged)
        return RowStatus::kForecast;
    // A row shown unchanged counts as kBoundReached when its loop hit its bound or was not run,
    // and as kNoNumber otherwise.
    return trace.bounded || trace.searchNotRun ? RowStatus::kBoundReached : RowStatus::kNoNumber;
}

} // namespace

void Calculate(TWineClass& wine, RowStatuses* statuses) {
    CalculateRows(wine, 1, wine::kTreatmentNumbers - 1, statuses);
}

void CalculateRows(TWineClass& wine, int first, int last, RowStatuses* statuses) {
    // Filled first, so numbers outside the range and after the first free one stay
    // kNotRecalculated.
    if (statuses != nullptr)
        statuses->fill(RowStatus::kNotRecalculated);
    // Row 0 is the initial data and each solver reads row n − 1, so n starts at 1; `last` is
    // capped at the final treatment number.
    const int end = std::min(last + 1, wine::kTreatmentNumbers);
    for (int n = std::max(first, 1); n < end && wine.TreatmentType[n] != wine::kFree; ++n) {
        // A fresh trace for each row, so flags from the previous row cannot change this row's
        // status.
        SolverTrace trace;
        bool solved = true;
        switch (wine.TreatmentType[n]) {
        case wine::kTartaricAddition:
            CalcTartaricAddition(wine, n, &trace);
            break;
        case wine::kMalicAddition:
            CalcMalicAddition(wine, n, true, &trace);
            break;
        case wine::kLMalicAddition:
            CalcMalicAddition(wine, n, false, &trace);
            break;
        case wine::kMalolactic:
            CalcMalolactic(wine, n, &trace);
            break;
        case wine::kBitartratePrecipitation:
            CalcKHTaPrecipitation(wine, n, &trace);
            break;
        case wine::kCaCO3DoubleSalt:
            CalcCaCO3DoubleSalt(wine, n, &trace);
            break;
        case wine::kCaCO3SingleSalt:
            CalcCaCO3SingleSalt(wine, n, &trace);
            break;
        case wine::kPotassiumCarbonate:
            CalcPotassiumCarbonate(wine, n, false, &trace);
            break;
        case wine::kHydratedPotassiumCarbonate:
            CalcPotassiumCarbonate(wine, n, true, &trace);
            break;
        default:
            solved = false; // the initial-data code and codes above 10 are carried along
            break;
        }
        if (statuses != nullptr)
            (*statuses)[static_cast<std::size_t>(n)] =
                solved ? StatusOf(trace) : RowStatus::kSkipped;
    }
}

} // namespace orva::forecast
