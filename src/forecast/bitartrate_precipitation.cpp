// Potassium bitartrate precipitation down to a final potassium or a final
// titratable acidity.

#include "calculate.h"
#include "solver_support.h"
#include "solver_trace.h"

#include "chemistry/solver_steps.h"

namespace orva::forecast {

using namespace orva::chemistry;
using wine::ValueCell;

namespace {
// Cells of row n this solver computes (MA is copied as text).
constexpr unsigned kComputed =
    detail::kPH | detail::kTA | detail::kK | detail::kBC | detail::kTartaric;
} // namespace

// The tartaric pK values are corrected for alcohol, and the activity coefficients come from row
// 0's ionic strength. The previous row's tartaric acid is then split into three pools by the
// corrected fractions at its pH. Bitartrate precipitates until the chosen target is met; each unit
// of tartaric acid lost lowers TA by half a unit and potassium by kPotassiumPerTartaric.
void CalcKHTaPrecipitation(TWineClass& wine, int n, SolverTrace* out) {
    detail::TraceScope scope(out);
    SolverTrace& trace = scope.trace;
    double pK1 = kTartaricPK1, pK2 = kTartaricPK2;
    CorrectPKForAlcohol(pK1, pK2, wine.wwEtOH);
    double g1 = 1, g2 = 1;
    ActivityCoefficients(g1, g2, NumberTextValue(wine.IonStr[0]));

    // A non-finite constant leaves the row as the wine before it, with no precipitation tried.
    if (!detail::AllFinite({pK1, pK2, g1, g2})) {
        detail::WriteUnchangedRow(trace, wine, n, kComputed);
        return;
    }

    TartratePools pools;
    CorrectedDiproticFractions(pools.F0, pools.F1, pools.F2, wine.pH[n - 1], pK1, pK2, g1, g2);

    const double pH0 = NumberTextValue(wine.pH[n - 1]);
    const double TA0 = NumberTextValue(wine.TA[n - 1]);
    const double BC0 = NumberTextValue(wine.BC[n - 1]);
    const double K0 = NumberTextValue(wine.K[n - 1]);
    const double T0 = NumberTextValue(wine.Tartaric[n - 1]);
    const double t = NumberTextValue(wine.TargetValues[n]);
    double p = pH0, TA = TA0, BC = BC0, K = K0, T = T0;

    // The pool products are formed in long double and then rounded back to double.
    pools.H2T = static_cast<double>(static_cast<long double>(T0) * pools.F0);
    pools.HT = static_cast<double>(static_cast<long double>(T0) * pools.F1);
    pools.T2 = static_cast<double>(static_cast<long double>(T0) * pools.F2);
    pools.pH = p;
    double P = 0;

    PrecipitationConstants c;
    c.W = BC0;
    c.pK1 = pK1;
    c.pK2 = pK2;
    c.gamma1 = g1;
    c.gamma2 = g2;
    c.Tb = T0;
    c.Kb = K0;

    // A target name of "K+" aims at potassium; any other name aims at TA. A target equal to the
    // starting value precipitates nothing, so P stays 0 and every value is carried over.
    const bool potassiumTarget = wine.TargetNames[n] == "K+";
    const bool precipitates = potassiumTarget ? t != K0 : t != TA0;
    PrecipitationResult run;
    if (precipitates) {
        if (potassiumTarget) {
            run = PrecipitateBitartrate(
                pools, c,
                [&](double, const TartratePools&) {
                    // The run is given this test: potassium still above the target by more than
                    // 0.00005 × 39.1 / 150 ≈ 0.000013 g/L, the TA tolerance converted to potassium
                    // by mass.
                    return static_cast<long double>(K) - t > 0.00005L * 39.1L / 150.0L;
                },
                [&](double precipitated) {
                    K = static_cast<double>(K0 - kPotassiumPerTartaric * precipitated);
                });
            P = run.P;
            TA = static_cast<double>(TA0 - static_cast<long double>(P) / 2.0L);
        } else {
            run = PrecipitateBitartrate(
                pools, c,
                [&](double, const TartratePools&) {
                    return static_cast<long double>(TA) - t > 0.00005L;
                },
                [&](double precipitated) {
                    // Example: 0.40 g/L of tartaric acid precipitated lowers TA by 0.20 g/L.
                    TA = static_cast<double>(TA0 - static_cast<long double>(precipitated) / 2.0L);
                });
            P = run.P;
            K = static_cast<double>(K0 - kPotassiumPerTartaric * P);
        }
        p = pools.pH;
        // P / 150 turns grams per litre of tartaric acid into moles per litre. The capacity
        // removed is taken at the previous row's pH, not the new one.
        const double dB =
            DiproticBufferCapacity(wine.pH[n - 1], pK1, pK2, static_cast<double>(P / 150.0L));
        BC = static_cast<double>(BC0 - static_cast<long double>(dB));
        T = static_cast<double>(T0 - static_cast<long double>(P));
        trace.dB = dB;
        trace.precipitationSteps = run.precipitationSteps;
        trace.reequilibrationSteps = run.reequilibrationSteps;
        trace.passes = run.passes;
        trace.bounded = run.bounded;
    }
    trace.P = P;
    trace.pH = p;
    trace.potassium = K;
    trace.TA = TA;
    trace.BC = BC;
    trace.tartaric = T;

    // A run that ended on its bound, or any non-finite result, leaves the row unchanged. Otherwise
    // the new pH, potassium, buffer capacity, TA and tartaric acid are written.
    if (run.bounded || !detail::AllFinite({p, K, BC, TA, T})) {
        detail::WriteUnchangedRow(trace, wine, n, kComputed);
        return;
    }
    detail::WriteTartaricRow(wine, n, ValueCell(p), K, BC, TA, T);
}

} // namespace orva::forecast
