#include "solver_steps.h"

namespace orva::chemistry {

void CorrectedDiproticFractions(double& F0, double& F1, double& F2, std::string_view pH, double pK1,
                                double pK2, double gamma1, double gamma2) {
    CorrectedDiproticFractions(F0, F1, F2, pH, DiproticConstantsFor(pK1, pK2), gamma1, gamma2);
}

void CorrectedDiproticFractions(double& F0, double& F1, double& F2, std::string_view pH,
                                const DiproticConstants& k, double gamma1, double gamma2) {
    DiproticFractions(F0, F1, F2, pH, k);
    F1 = static_cast<double>(static_cast<long double>(F1) / gamma1);
    F2 = static_cast<double>(static_cast<long double>(F2) / gamma2);
    const double S = static_cast<long double>(F0) + F1 + F2;
    F0 = static_cast<double>(static_cast<long double>(F0) / S);
    F1 = static_cast<double>(static_cast<long double>(F1) / S);
    F2 = static_cast<double>(static_cast<long double>(F2) / S);
}

std::string SearchTrialText(double p) {
    return FixedPoint(p, 7, 5);
}

namespace detail {

void ReequilibrationStep(TartratePools& pools, const PrecipitationConstants& c,
                         const DiproticConstants& k, char* text, int& textLen) {
    pools.H2T = static_cast<double>(pools.H2T - 0.0001L * pools.F0);
    pools.HT =
        static_cast<double>(pools.HT + (static_cast<long double>(pools.F0) + pools.F2) * 0.0001L);
    pools.T2 = static_cast<double>(pools.T2 - 0.0001L * pools.F2);
    pools.pH = static_cast<double>(pools.pH + (static_cast<long double>(pools.F2) - pools.F0) *
                                                  (0.0001L / 150.0L) / (c.W / 1000.0L));
    textLen = FixedPointTo(text, pools.pH, 16, 14);
    CorrectedDiproticFractions(pools.F0, pools.F1, pools.F2,
                               std::string_view(text, static_cast<std::size_t>(textLen)), k,
                               c.gamma1, c.gamma2);
}

} // namespace detail

} // namespace orva::chemistry
