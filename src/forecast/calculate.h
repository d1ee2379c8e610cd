#pragma once
// Recalculation of a wine: every treatment in order, each from the freshly
// recomputed analysis of the treatment before it.

#include "wine/wine_class.h"

namespace orva::forecast {

using wine::TWineClass;

// Recomputes treatment numbers 1, 2, … while the type code is not 0.
void Calculate(TWineClass& wine);

// The solvers: each reads row n − 1 and the target of row n and writes row n.
void CalcTartaricAddition(TWineClass& wine, int n);
void CalcMalicAddition(TWineClass& wine, int n, bool Malic);
void CalcMalolactic(TWineClass& wine, int n);
void CalcKHTaPrecipitation(TWineClass& wine, int n);
void CalcCaCO3DoubleSalt(TWineClass& wine, int n);
void CalcCaCO3SingleSalt(TWineClass& wine, int n);
void CalcPotassiumCarbonate(TWineClass& wine, int n, bool Hydrated);

} // namespace orva::forecast
