// Malic and L-malic acid additions to a pH or titratable-acidity target.
// Nothing precipitates: potassium and tartaric acid stay.

#include "calculate.h"
#include "solver_support.h"
#include "solver_trace.h"

#include "chemistry/solver_steps.h"

namespace orva::forecast {

using namespace orva::chemistry;
using wine::BufferCapacityCell;
using wine::ValueCell;

namespace {
// Cells of row n this solver computes (K and Tartaric are copied as text).
constexpr unsigned kComputed =
    detail::kPH | detail::kTA | detail::kMA | detail::kBC | detail::kAmount;
} // namespace

void CalcMalicAddition(TWineClass& wine, int n, bool Malic, SolverTrace* out) {
    detail::TraceScope scope(out);
    SolverTrace& trace = scope.trace;
    double pK1 = kMalicPK1, pK2 = Malic ? kMalicAdditionPK2 : kMalicPK2;
    CorrectPKForAlcohol(pK1, pK2, wine.wwEtOH);
    double g1 = 1, g2 = 1;
    ActivityCoefficients(g1, g2, NumberTextValue(wine.IonStr[0]));

    // Constants that are no finite numbers (a damaged alcohol or ionic
    // strength) leave the model nothing to compute with.
    if (!detail::AllFinite({pK1, pK2, g1, g2})) {
        detail::WriteUnchangedRow(trace, wine, n, kComputed);
        return;
    }

    const double MA0 = NumberTextValue(wine.MA[n - 1]);
    const double BC0 = NumberTextValue(wine.BC[n - 1]);
    const double pH0 = NumberTextValue(wine.pH[n - 1]);
    const double TA0 = NumberTextValue(wine.TA[n - 1]);
    const double t = NumberTextValue(wine.TargetValues[n]);

    double A = 0;
    bool bounded = false; // the search ended on its bound
    wine::Cell4 pHCell;
    if (wine.TargetNames[n] == "pH") {
        // The target text becomes the pH cell: a text that is no number
        // (only a damaged file brings one) is no target.
        if (!ParseNumberText(wine.TargetValues[n])) {
            detail::WriteUnchangedRow(trace, wine, n, kComputed);
            return;
        }
        pHCell = wine.TargetValues[n];
        const double delta = static_cast<long double>(pH0) - t;
        double F0 = 0, F1 = 0, F2 = 0;
        CorrectedDiproticFractions(F0, F1, F2, wine.TargetValues[n], pK1, pK2, g1, g2);
        const double protons = BC0 / 1000.0L * delta;
        A = static_cast<double>(protons / (2.0L * F2 + F1) * 134.0L);
        trace.pH = t;
    } else {
        A = static_cast<double>((static_cast<long double>(t) - TA0) * 134.0L / 150.0L);
        double p = pH0;
        if (A != 0) {
            // The search must be sure to end on its own: the demand never exceeds 2A/134.
            if (!detail::SearchEndsOnItsOwn(pH0, BC0, 2.0L * std::fabs(A) / 134.0L)) {
                trace.amount = A;
                trace.searchNotRun = true;
                detail::WriteUnchangedRow(trace, wine, n, kComputed);
                return;
            }
            const DiproticConstants k = DiproticConstantsFor(pK1, pK2);
            const auto found = SearchpH(pH0, BC0, [&](ReadPH trial) {
                double f0 = 0, f1 = 0, f2 = 0;
                CorrectedDiproticFractions(f0, f1, f2, trial, k, g1, g2);
                return static_cast<double>(A / kMalicMolarMass * (2.0L * f2 + f1));
            });
            p = found.pH;
            trace.searchSteps = found.steps;
            trace.bounded = found.bounded;
            bounded = found.bounded;
        }
        pHCell = ValueCell(p);
        trace.pH = p;
    }
    trace.amount = A;

    const double dB = DiproticBufferCapacity(pHCell, pK1, pK2, static_cast<double>(A / 134.0L));
    const long double BC = static_cast<long double>(BC0) + dB;
    const long double TA = static_cast<long double>(A) * 150.0L / 134.0L + TA0;
    const long double MA =
        Malic ? MA0 + static_cast<long double>(A) / 2.0L : static_cast<long double>(MA0) + A;
    trace.dB = dB;
    trace.BC = static_cast<double>(BC);
    trace.TA = static_cast<double>(TA);

    if (bounded || !detail::AllFinite({A, dB, BC, TA, MA, trace.pH})) {
        detail::WriteUnchangedRow(trace, wine, n, kComputed);
        return;
    }
    wine.pH[n] = pHCell;
    wine.AddQuant[n] = ValueCell(A);
    wine.BC[n] = BufferCapacityCell(BC);
    wine.TA[n] = ValueCell(TA);
    wine.MA[n] = ValueCell(MA);
    wine.K[n] = wine.K[n - 1];
    wine.Tartaric[n] = wine.Tartaric[n - 1];
}

} // namespace orva::forecast
