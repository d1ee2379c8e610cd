/*
 * Computes activity-corrected diprotic fractions and the steps shared by the treatment solvers.
 * The fraction overloads turn a pK pair into constants and a text into a ReadPH, and end in
 * DiproticFractions followed by CorrectForActivity. ReequilibrationFor is taken once per
 * precipitation, and each ReequilibrationStep reads it to move tartaric acid into the bitartrate
 * pool, shift the pH and retake the fractions.
 */
#include "solver_steps.h"

namespace orva::chemistry {

void CorrectedDiproticFractions(double& F0, double& F1, double& F2, std::string_view pH, double pK1,
                                double pK2, double gamma1, double gamma2) {
    CorrectedDiproticFractions(F0, F1, F2, pH, DiproticConstantsFor(pK1, pK2), gamma1, gamma2);
}

void CorrectedDiproticFractions(double& F0, double& F1, double& F2, std::string_view pH,
                                const DiproticConstants& k, double gamma1, double gamma2) {
    CorrectedDiproticFractions(F0, F1, F2, ReadPH{NumberTextValue(pH)}, k, gamma1, gamma2);
}

void CorrectedDiproticFractions(double& F0, double& F1, double& F2, ReadPH pH,
                                const DiproticConstants& k, double gamma1, double gamma2) {
    DiproticFractions(F0, F1, F2, pH, k);
    detail::CorrectForActivity(F0, F1, F2, gamma1, gamma2);
}

std::string SearchTrialText(double p) {
    // This is the same text that SearchpH writes with FixedPointTo for each trial.
    return FixedPoint(p, 7, 5);
}

namespace detail {

Reequilibration ReequilibrationFor(const PrecipitationConstants& c) {
    Reequilibration r;
    r.k = TartaricConstants(c);
    r.buffer = c.W / 1000.0L;
    r.gamma1 = c.gamma1;
    r.gamma2 = c.gamma2;
    return r;
}

void ReequilibrationStep(TartratePools& pools, const Reequilibration& r) {
    const long double F0 = pools.F0, F2 = pools.F2;
    // HT gains exactly what H2T and T2 lose. The pH moves by (F2 − F0) × (0.0001/150)/buffer: with
    // F0 = 0.2, F2 = 0.1 and W = 50 it falls by about 1.3e-6.
    pools.H2T = static_cast<double>(pools.H2T - kPrecipitationStep * F0);
    pools.HT = static_cast<double>(pools.HT + (F0 + F2) * kPrecipitationStep);
    pools.T2 = static_cast<double>(pools.T2 - kPrecipitationStep * F2);
    const double pH = static_cast<double>(
        pools.pH + (F2 - F0) * (kPrecipitationStep / kTartaricMolarMass) / r.buffer);
    pools.pH = pH;
    // CorrectedDiproticFractions at the pH's trial text, written out here so
    // that the step runs without calls but the one power of ten.
    double f0 = 0, f1 = 0, f2 = 0;
    // FixedPointValue(pH, 14) is the value that the 14-decimal text would read as.
    DiproticFractionsOfPower(f0, f1, f2, TenToMinus(FixedPointValue(pH, 14)), r.k);
    CorrectForActivity(f0, f1, f2, r.gamma1, r.gamma2);
    pools.F0 = f0;
    pools.F1 = f1;
    pools.F2 = f2;
}

} // namespace detail

} // namespace orva::chemistry
