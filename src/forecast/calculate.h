#pragma once
// Recalculation of a wine: every treatment in order, each from the freshly
// recomputed analysis of the treatment before it.

#include "wine/wine_class.h"

namespace orva::forecast {

using wine::TWineClass;
struct SolverTrace;

// Recomputes treatment numbers 1, 2, … while the type code is not 0.
void Calculate(TWineClass& wine);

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
