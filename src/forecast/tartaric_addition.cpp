// Tartaric acid addition to a pH or titratable-acidity target, with the
// potassium bitartrate precipitation that the addition sets off.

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

// Reads row n − 1 and finds the tartaric acid amount A for row n's target. It then lets potassium
// bitartrate precipitate from the raised tartrate and writes row n, or writes row n − 1 unchanged
// when a loop hit its bound or a result is not finite.
void CalcTartaricAddition(TWineClass& wine, int n, SolverTrace* out) {
    // Values go into scope.trace as each is settled, before the damaged-row check, so an unchanged
    // row still leaves the record filled.
    detail::TraceScope scope(out);
    SolverTrace& trace = scope.trace;
    double pK1 = kTartaricPK1, pK2 = kTartaricPK2;
    CorrectPKForAlcohol(pK1, pK2, wine.wwEtOH);
    double g1 = 1, g2 = 1;
    // The activity coefficients come from the ionic strength of row 0, whatever n is.
    ActivityCoefficients(g1, g2, NumberTextValue(wine.IonStr[0]));

    const double T0 = NumberTextValue(wine.Tartaric[n - 1]);
    const double pH0 = NumberTextValue(wine.pH[n - 1]);
    const double TA0 = NumberTextValue(wine.TA[n - 1]);
    const double BC0 = NumberTextValue(wine.BC[n - 1]);
    const double K0 = NumberTextValue(wine.K[n - 1]);
    double K = K0;

    double F0 = 0, F1 = 0, F2 = 0;
    CorrectedDiproticFractions(F0, F1, F2, wine.pH[n - 1], pK1, pK2, g1, g2);
    // Q0, the bitartrate–potassium product of row n − 1, is the level the precipitation below
    // brings the product back down to.
    const double Q0 = static_cast<long double>(F1) * T0 * K0;

    const double t = NumberTextValue(wine.TargetValues[n]);
    double A = 0;
    double p = pH0;
    bool bounded = false; // a loop ended on its bound
    std::string text;
    if (wine.TargetNames[n] == "pH") {
        // Worked example: pH0 3.6 and target 3.4 give p = 3.6 − 0.2 / 1.15 ≈ 3.426, a
        // pre-precipitation pH short of the target.
        p = static_cast<double>(pH0 - (static_cast<long double>(pH0) - t) / 1.15L);
        text = SearchTrialText(p);
        CorrectedDiproticFractions(F0, F1, F2, text, pK1, pK2, g1, g2);
        const double protons = (static_cast<long double>(pH0) - p) * (BC0 / 1000.0L);
        // A is the mass whose protons, 2·F2 + F1 per mole at p and 150 per mole, match (pH0 − p) ·
        // BC0 / 1000; with BC0 40 and 2·F2 + F1 = 1, the drop 0.174 gives about 1.04.
        A = static_cast<double>(protons / (2.0L * F2 + F1) * 150.0L);
    } else {
        // TA target: TA0 6.0 and target 7.4 give A = 2.0; a lower target gives a negative A, and A
        // = 0 skips both the search and the precipitation.
        A = static_cast<double>((static_cast<long double>(t) - TA0) / 0.7L);
        if (A != 0) {
            const DiproticConstants k = DiproticConstantsFor(pK1, pK2);
            // SearchpH starts from pH0 and BC0 and asks this callback for the protons A releases
            // at each trial pH.
            const auto found = SearchpH(pH0, BC0, [&](ReadPH trial) {
                double f0 = 0, f1 = 0, f2 = 0;
                CorrectedDiproticFractions(f0, f1, f2, trial, k, g1, g2);
                return static_cast<double>(A / kTartaricMolarMass * (2.0L * f2 + f1));
            });
            p = found.pH;
            trace.searchSteps = found.steps;
            trace.bounded = trace.bounded || found.bounded;
            bounded = bounded || found.bounded;
            text = SearchTrialText(p);
        }
    }
    trace.amount = A;
    trace.prePrecipitationPH = p;
    trace.Q0 = Q0;

    double P = 0;
    if (A != 0) {
        TartratePools pools;
        CorrectedDiproticFractions(pools.F0, pools.F1, pools.F2, text, pK1, pK2, g1, g2);
        const long double total = static_cast<long double>(T0) + A;
        pools.H2T = static_cast<double>(total * pools.F0);
        pools.HT = static_cast<double>(total * pools.F1);
        pools.T2 = static_cast<double>(total * pools.F2);
        pools.pH = p;
        PrecipitationConstants c;
        c.W = BC0;
        c.pK1 = pK1;
        c.pK2 = pK2;
        c.gamma1 = g1;
        c.gamma2 = g2;
        c.Tb = total;
        c.Kb = K0;
        // Precipitation goes on while HT times K exceeds Q0; the second callback lowers K by
        // kPotassiumPerTartaric per unit precipitated, and the first reads that same K by
        // reference, so each test sees the potassium left by the last step.
        const auto run = PrecipitateBitartrate(
            pools, c,
            [&](double, const TartratePools& s) { return static_cast<long double>(s.HT) * K > Q0; },
            [&](double precipitated) {
                K = static_cast<double>(K0 - kPotassiumPerTartaric * precipitated);
            });
        P = run.P;
        p = pools.pH;
        if (!pools.text.empty())
            text = pools.text;
        trace.precipitationSteps = run.precipitationSteps;
        trace.reequilibrationSteps = run.reequilibrationSteps;
        trace.passes = run.passes;
        trace.bounded = trace.bounded || run.bounded;
        bounded = bounded || run.bounded;
    }
    const double D = static_cast<long double>(A) - P;
    const double dB = DiproticBufferCapacity(text, pK1, pK2, static_cast<double>(D / 150.0L));
    trace.P = P;
    trace.pH = p;
    trace.dB = dB;
    trace.potassium = K;

    // A damaged row (a loop that could only end on its bound, or a value
    // that is no number): the wine is shown unchanged, nothing added.
    const long double BC = static_cast<long double>(BC0) + dB;
    // Half of P still counts into TA: A 2.0 and P 0.4 give D 1.6, so TA rises by 1.8 and tartaric
    // by 1.6.
    const long double TA = static_cast<long double>(TA0) + D + static_cast<long double>(P) / 2.0L;
    const long double T = static_cast<long double>(T0) + D;
    if (bounded || !detail::AllFinite({A, p, K, BC, TA, T})) {
        detail::WriteUnchangedRow(trace, wine, n, kComputed);
        return;
    }
    const long double amount = A;
    detail::WriteTartaricRow(wine, n, ValueCell(p), K, BC, TA, T, &amount);
}

} // namespace orva::forecast
