#include "calculate.h"

#include "solver_trace.h"

namespace orva::forecast {

SolverTrace& LastSolverTrace() {
    static thread_local SolverTrace trace;
    return trace;
}

namespace {

RowStatus StatusOf(const SolverTrace& trace) {
    if (!trace.unchanged)
        return RowStatus::kForecast;
    return trace.bounded || trace.searchNotRun ? RowStatus::kBoundReached : RowStatus::kNoNumber;
}

} // namespace

void Calculate(TWineClass& wine, RowStatuses* statuses) {
    if (statuses != nullptr)
        statuses->fill(RowStatus::kNotRecalculated);
    for (int n = 1; n < wine::kTreatmentNumbers && wine.TreatmentType[n] != wine::kFree; ++n) {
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
