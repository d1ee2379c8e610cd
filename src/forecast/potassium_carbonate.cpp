// Potassium carbonate additions, anhydrous (K2CO3) and hydrated
// (K2CO3·1.5H2O), with the potassium bitartrate precipitation that the added
// potassium sets off.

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
    detail::kPH | detail::kTA | detail::kK | detail::kBC | detail::kTartaric | detail::kAmount;
} // namespace

void CalcPotassiumCarbonate(TWineClass& wine, int n, bool Hydrated, SolverTrace* out) {
    detail::TraceScope scope(out);
    SolverTrace& trace = scope.trace;
    const long double M = Hydrated ? 165.24L : 138.21L;
    double pK1 = kTartaricPK1, pK2 = kTartaricPK2;
    CorrectPKForAlcohol(pK1, pK2, wine.wwEtOH);
    double g1 = 1, g2 = 1;
    ActivityCoefficients(g1, g2, NumberTextValue(wine.IonStr[0]));
    const double pH0 = NumberTextValue(wine.pH[n - 1]);
    const double TA0 = NumberTextValue(wine.TA[n - 1]);
    const double K0 = NumberTextValue(wine.K[n - 1]);
    const double BC0 = NumberTextValue(wine.BC[n - 1]);
    const double T = NumberTextValue(wine.Tartaric[n - 1]);
    const double target = NumberTextValue(wine.TargetValues[n]);
    const bool pHTarget = wine.TargetNames[n] == "pH";
    double Kn = K0;
    double P = 0;

    // The quantity and every pH below rest on the buffer of the wine: with a
    // buffer capacity of 0, or with constants that are no finite numbers,
    // there is nothing to forecast. A negative buffer capacity, as a large
    // earlier treatment can leave, goes through the same formulas; the
    // precipitation decides for itself whether it can work with it.
    if (BC0 == 0 || !detail::AllFinite({pK1, pK2, g1, g2})) {
        detail::WriteUnchangedRow(trace, wine, n, kComputed);
        return;
    }

    double F0 = 0, F1 = 0, F2 = 0;
    CorrectedDiproticFractions(F0, F1, F2, wine.pH[n - 1], pK1, pK2, g1, g2);
    const double Q0 = static_cast<long double>(F1) * T * K0;

    long double r = 0;
    if (pHTarget) {
        const long double d = (static_cast<long double>(target) - pH0) * BC0 / 1000.0L;
        DiproticFractions(F0, F1, F2, wine.TargetValues[n], pK1, pK2);
        r = M * d / (2.0L + 0.6L * (static_cast<long double>(F2) - F0));
    } else {
        r = (static_cast<long double>(TA0) - target) / 150.0L / 1.3L * M;
    }
    long double E = pH0 + r / M * 2.0L / (BC0 / 1000.0L);
    trace.amount = static_cast<double>(r);
    trace.E = static_cast<double>(E);
    trace.Q0 = Q0;

    bool bounded = false;
    if (r == 0) {
        E = pH0;
    } else {
        TartratePools pools;
        CorrectedDiproticFractions(pools.F0, pools.F1, pools.F2, FixedPoint(E, 7, 5), pK1, pK2, g1,
                                   g2);
        pools.H2T = static_cast<double>(static_cast<long double>(T) * pools.F0);
        pools.HT = static_cast<double>(static_cast<long double>(T) * pools.F1);
        pools.T2 = static_cast<double>(static_cast<long double>(T) * pools.F2);
        pools.pH = static_cast<double>(E);
        PrecipitationConstants c;
        c.W = BC0;
        c.pK1 = pK1;
        c.pK2 = pK2;
        c.gamma1 = g1;
        c.gamma2 = g2;
        c.Tb = T;
        c.Kb = K0;
        const auto run = PrecipitateBitartrate(
            pools, c,
            [&](double, const TartratePools& s) {
                return static_cast<long double>(s.HT) * Kn > Q0;
            },
            [&](double precipitated) {
                Kn = static_cast<double>((r / M * 2.0L * 39.1L + K0) -
                                         precipitated / 150.0L * 39.1L);
            });
        P = run.P;
        E = pools.pH;
        bounded = run.bounded;
        trace.precipitationSteps = run.precipitationSteps;
        trace.reequilibrationSteps = run.reequilibrationSteps;
        trace.passes = run.passes;
        trace.bounded = run.bounded;
    }

    const wine::Cell4 pHCell = ValueCell(E);
    // The buffer lost with the precipitated tartaric acid is evaluated at the
    // pH the wine ends at: the target pH for a pH target, and for a TA target
    // the forecast pH as the row shows it (both texts with 2 decimals).
    const std::string_view finalPH =
        pHTarget ? std::string_view(wine.TargetValues[n]) : std::string_view(pHCell);
    const double dB =
        P == 0 ? 0.0 : DiproticBufferCapacity(finalPH, pK1, pK2, static_cast<double>(P / 150.0L));
    const long double BC = static_cast<long double>(BC0) - dB;
    const long double TA = TA0 - r * 150.0L / M - static_cast<long double>(P) / 2.0L;
    const long double Tn = static_cast<long double>(T) - P;

    trace.P = P;
    trace.pH = static_cast<double>(E);
    trace.potassium = Kn;
    trace.dB = dB;
    trace.BC = static_cast<double>(BC);
    trace.TA = static_cast<double>(TA);
    trace.tartaric = static_cast<double>(Tn);
    if (bounded || !detail::AllFinite({r, E, Kn, BC, TA, Tn})) {
        detail::WriteUnchangedRow(trace, wine, n, kComputed);
        return;
    }
    const long double amount = r;
    detail::WriteTartaricRow(wine, n, pHCell, Kn, BC, TA, Tn, &amount);
}

} // namespace orva::forecast
