#pragma once
// Recalculation of a wine: every treatment in order, each from the freshly
// recomputed analysis of the treatment before it.

#include "wine/wine_class.h"

#include <array>

namespace orva::forecast {

using wine::TWineClass;
struct SolverTrace;

// What the recalculation did with one treatment number.
enum class RowStatus : unsigned char {
    kNotRecalculated, // number 0, and every number from the first free one on
    kSkipped,         // a type code without a solver (1, or above 10)
    kForecast,        // the solver forecast the row
    kBoundReached,    // a loop ended, or could only have ended, on its safety bound:
                      // the row shows the wine before it, nothing added
    kNoNumber,        // the solver met a value that is no number (or a division by
                      // a buffer capacity of 0): the row shows the wine before it
};
using RowStatuses = std::array<RowStatus, wine::kTreatmentNumbers>;

// Recomputes treatment numbers 1, 2, … while the type code is not 0. When
// `statuses` is given it receives what happened to each number; the cells
// are the same with or without it.
void Calculate(TWineClass& wine, RowStatuses* statuses = nullptr);

// The solvers: each reads row n − 1 and the target of row n and writes row n.
// When `trace` is given it receives the intermediate values of this run.
void CalcTartaricAddition(TWineClass& wine, int n, SolverTrace* trace = nullptr);
void CalcMalicAddition(TWineClass& wine, int n, bool Malic, SolverTrace* trace = nullptr);
void CalcMalolactic(TWineClass& wine, int n, SolverTrace* trace = nullptr);
void CalcKHTaPrecipitation(TWineClass& wine, int n, SolverTrace* trace = nullptr);
void CalcCaCO3DoubleSalt(TWineClass& wine, int n, SolverTrace* trace = nullptr);
void CalcCaCO3SingleSalt(TWineClass& wine, int n, SolverTrace* trace = nullptr);
void CalcPotassiumCarbonate(TWineClass& wine, int n, bool Hydrated, SolverTrace* trace = nullptr);

} // namespace orva::forecast
