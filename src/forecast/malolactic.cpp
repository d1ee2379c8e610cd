// Malolactic fermentation: malic acid turned into lactic acid.

#include "calculate.h"
#include "solver_support.h"
#include "solver_trace.h"

#include "chemistry/solver_steps.h"

namespace orva::forecast {

using namespace orva::chemistry;
using wine::ValueCell;

namespace {
// Cells of row n this solver computes; when nothing can be forecast MA keeps
// the malic acid of row n − 1 (copied as text, like K and Tartaric).
constexpr unsigned kComputed = detail::kPH | detail::kTA | detail::kBC;
} // namespace

void CalcMalolactic(TWineClass& wine, int n, SolverTrace* out) {
    detail::TraceScope scope(out);
    SolverTrace& trace = scope.trace;
    double pKm1 = kMalicPK1, pKm2 = kMalicPK2;
    CorrectPKForAlcohol(pKm1, pKm2, wine.wwEtOH);
    double pKl = kLacticPK, unused = 1.0;
    CorrectPKForAlcohol(pKl, unused, wine.wwEtOH);
    double g1 = 1, g2 = 1;
    ActivityCoefficients(g1, g2, NumberTextValue(wine.IonStr[0]));

    if (!detail::AllFinite({pKm1, pKm2, pKl, g1, g2})) {
        detail::WriteUnchangedRow(trace, wine, n, kComputed, 2);
        return;
    }

    double f0 = 0, f1 = 0, f2 = 0;
    CorrectedDiproticFractions(f0, f1, f2, wine.pH[n - 1], pKm1, pKm2, g1, g2);

    const double pH0 = NumberTextValue(wine.pH[n - 1]);
    const double TA0 = NumberTextValue(wine.TA[n - 1]);
    const double MA0 = NumberTextValue(wine.MA[n - 1]);
    const double BC0 = NumberTextValue(wine.BC[n - 1]);
    const double target = NumberTextValue(wine.TargetValues[n]);

    const long double c = static_cast<long double>(MA0) - target;
    const long double TA = TA0 - c / 2.0L * 1.1194029850746268657L;

    const long double C = c / 134.0L;
    const double Bm = DiproticBufferCapacity(wine.pH[n - 1], pKm1, pKm2, static_cast<double>(C));
    const double Bl = MonoproticBufferCapacity(wine.pH[n - 1], pKl, static_cast<double>(C));
    long double BC = static_cast<long double>(BC0) + Bl - Bm;
    if (BC < 5.0L)
        BC = 5.0L;
    long double W = BC - Bl;
    if (W < 1.0L)
        W = 1.0L;
    const long double E = pH0 + C * (2.0L * f2 + f1) / (W / 1000.0L);

    long double p = E;
    bool bounded = false; // the search ended on its bound
    if (c != 0 &&
        !detail::SearchEndsOnItsOwn(static_cast<double>(E), static_cast<double>(W), std::fabs(C))) {
        // A search that is not sure to end on its own (a start pH that is no
        // number or lies far above the scale, with a demand, at most C, that
        // the buffer cannot cover within the bound) is not run.
        trace.E = static_cast<double>(E);
        trace.searchNotRun = true;
        detail::WriteUnchangedRow(trace, wine, n, kComputed, 2);
        return;
    }
    if (c != 0) {
        const MonoproticConstant kl = MonoproticConstantFor(pKl);
        const auto found =
            SearchpH(static_cast<double>(E), static_cast<double>(W), [&](ReadPH trial) {
                double u = 0, g = 0;
                MonoproticFractions(u, g, trial, kl);
                g = static_cast<double>(static_cast<long double>(g) / g1);
                const long double sum = static_cast<long double>(u) + g;
                u = static_cast<double>(u / sum);
                g = static_cast<double>(g / sum);
                return static_cast<double>(C * g);
            });
        p = found.pH;
        trace.searchSteps = found.steps;
        trace.bounded = found.bounded;
        bounded = found.bounded;
    }
    trace.Bm = Bm;
    trace.Bl = Bl;
    trace.BC = static_cast<double>(BC);
    trace.W = static_cast<double>(W);
    trace.E = static_cast<double>(E);
    trace.pH = static_cast<double>(p);
    trace.TA = static_cast<double>(TA);

    if (bounded || !detail::AllFinite({TA, BC, p})) {
        detail::WriteUnchangedRow(trace, wine, n, kComputed, 2);
        return;
    }
    wine.MA[n] = wine.TargetValues[n];
    wine.K[n] = wine.K[n - 1];
    wine.Tartaric[n] = wine.Tartaric[n - 1];
    wine.TA[n] = ValueCell(TA);
    wine.BC[n] = ValueCell(BC); // two decimals here, cut to four characters
    wine.pH[n] = ValueCell(p);
}

} // namespace orva::forecast
