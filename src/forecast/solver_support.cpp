/*
 * Helpers the solvers share. One decides whether a pH search can be trusted to end before its step
 * bound. One writes a row that shows the wine unchanged. One writes the cells of a treatment that
 * moves tartaric acid and potassium.
 */
#include "solver_support.h"

#include "chemistry/number_text.h"
#include "chemistry/solver_steps.h"

#include "solver_trace.h"
#include <cmath>

namespace orva::forecast::detail {

using chemistry::FixedPoint;
using chemistry::NumberTextValue;
using wine::Cell4;

bool SearchEndsOnItsOwn(double S, double W, long double maxDemand) {
    if (!SearchCanMove(S) || !std::isfinite(W) || std::isnan(maxDemand))
        return false;
    // Covers a buffer capacity of 0 and negative ones, where the first step settles the search.
    if (!(W > 0))
        return true; // decided at the first step: it ends there or never
    // The walk down to the lowest trial pH fits the step bound, or the
    // uptake within the step bound covers the largest demand.
    const long double room = chemistry::kMaxSearchSteps - 10;
    // The first test holds when the walk down to kLowestTrialPH, in 0.001 steps, fits within
    // `room` steps. The second holds when the uptake over those steps covers maxDemand.
    return static_cast<long double>(S) - chemistry::kLowestTrialPH <= room * 0.001L ||
           maxDemand <= room * 0.001L * (W / 1000.0L);
}

void WriteUnchangedRow(SolverTrace& trace, wine::TWineClass& wine, int n, unsigned computed,
                       int bcDecimals) {
    auto rewrite = [&](wine::PerTreatment<Cell4>& cells, unsigned bit, int decimals) {
        // Computed cells are re-read and re-formatted, so they look like solver output; the other
        // cells keep row n − 1's text exactly.
        if (computed & bit)
            cells[n] = Cell4(FixedPoint(NumberTextValue(cells[n - 1]), 4, decimals));
        else
            cells[n] = cells[n - 1];
    };
    rewrite(wine.pH, kPH, 2);
    rewrite(wine.TA, kTA, 2);
    rewrite(wine.MA, kMA, 2);
    rewrite(wine.K, kK, 2);
    rewrite(wine.BC, kBC, bcDecimals);
    rewrite(wine.Tartaric, kTartaric, 2);
    // AddQuant is touched only when the solver writes it, so the row states that nothing was
    // added.
    if (computed & kAmount)
        wine.AddQuant[n] = wine::ValueCell(0.0L);
    trace.unchanged = true;
}

void WriteTartaricRow(wine::TWineClass& wine, int n, const Cell4& pH, long double K, long double BC,
                      long double TA, long double tartaric, const long double* amount) {
    if (amount != nullptr)
        wine.AddQuant[n] = wine::ValueCell(*amount);
    wine.pH[n] = pH;
    wine.K[n] = wine::ValueCell(K);
    wine.BC[n] = wine::BufferCapacityCell(BC);
    wine.TA[n] = wine::ValueCell(TA);
    wine.Tartaric[n] = wine::ValueCell(tartaric);
    wine.MA[n] = wine.MA[n - 1];
}

} // namespace orva::forecast::detail
