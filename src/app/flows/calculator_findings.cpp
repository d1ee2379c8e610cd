/*
 * Gathers the findings the result window lists beside each calculator's result. The regression
 * gets its constant checks, its titration checks and a range check on the computed capacity; the
 * two estimates get only the range checks of their estimated values.
 */
#include "app/flows/calculator_findings.h"

namespace orva::app {

std::vector<findings::Finding> RegressionFindings(const calculators::BCRegressionData& data) {
    using findings::Constant;
    std::vector<findings::Finding> found;
    // The three constants are pointed to, not copied, and checked in this order, so their findings
    // come first in the list.
    const std::pair<Constant, const std::string*> constants[] = {
        {Constant::kWineVolume, &data.WineVolume},
        {Constant::kWaterVolume, &data.WaterVolume},
        {Constant::kMolarity, &data.Molarity}};
    for (const auto& [which, text] : constants)
        if (auto f = findings::CheckConstant(which, *text))
            found.push_back(std::move(*f));
    for (auto& f : findings::CheckTitration(data))
        found.push_back(std::move(f));
    // A negative buffer capacity is the falling readings' finding already.
    calculators::BCRegressionValues values;
    // The capacity check runs only when ComputeBCRegression returns false and BC is not negative;
    // otherwise only the input findings are returned.
    if (!calculators::ComputeBCRegression(data, values) && values.BC >= 0)
        for (auto& f : findings::CheckBufferCapacityEstimate(values.BC))
            found.push_back(std::move(f));
    return found;
}

std::vector<findings::Finding> BCTAFindings(const calculators::BCTAValues& values) {
    return findings::CheckBufferCapacityEstimate(values.BC);
}

std::vector<findings::Finding> TartaricKFindings(const calculators::TartaricKValues& values) {
    return findings::CheckTartaricKEstimate(values.T, values.K);
}

} // namespace orva::app
