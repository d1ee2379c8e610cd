#include "calculate.h"

#include "solver_trace.h"

namespace orva::forecast {

SolverTrace& LastSolverTrace() {
    static thread_local SolverTrace trace;
    return trace;
}

void Calculate(TWineClass& wine) {
    for (int n = 1; n < wine::kTreatmentNumbers && wine.TreatmentType[n] != wine::kFree; ++n) {
        LastSolverTrace() = SolverTrace{};
        switch (wine.TreatmentType[n]) {
        case wine::kTartaricAddition:
            CalcTartaricAddition(wine, n);
            break;
        default:
            break; // the initial-data code and codes above 10 are carried along
        }
    }
}

} // namespace orva::forecast
