#pragma once
// What the result window lists beside a calculator's result: the findings of
// its inputs and of its estimate.

#include "calculators/bc_regression.h"
#include "calculators/bc_ta_estimate.h"
#include "calculators/tartaric_k_estimate.h"
#include "findings/findings.h"

#include <vector>

namespace orva::app {

// The titration constants that are not positive numbers, the titration
// points with empty readings or falling readings, and a buffer capacity
// outside the range wines have.
std::vector<findings::Finding> RegressionFindings(const calculators::BCRegressionData& data);

// An estimated buffer capacity outside the range wines have.
std::vector<findings::Finding> BCTAFindings(const calculators::BCTAValues& values);

// An estimated tartaric acid or potassium outside the ranges wines have.
std::vector<findings::Finding> TartaricKFindings(const calculators::TartaricKValues& values);

} // namespace orva::app
