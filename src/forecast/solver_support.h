#pragma once
// Small helpers shared by the solvers of this folder (not by the chemistry).

#include "solver_trace.h"
#include "wine/wine_class.h"

#include <cmath>
#include <initializer_list>

namespace orva::forecast::detail {

// True when every value is a finite number (no infinity, no NaN).
inline bool AllFinite(std::initializer_list<long double> values) {
    for (const long double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// False when the pH search could not move from S: S − 0.001 rounds back to S
// (a start pH of 9e99 from a damaged row) or S is no number. Such a search
// could end only on its step bound, after kMaxSearchSteps idle steps.
inline bool SearchCanMove(double S) {
    return static_cast<double>(S - 0.001L) < S;
}

// True when a pH search from S with buffer capacity W (mM/pH) is sure to end
// before its step bound (the model gives it none; the shared step stops
// after kMaxSearchSteps or below kLowestTrialPH): either the trial pH falls
// to the lowest trial pH first, or the uptake within the step bound covers
// the largest demand the caller can make. A search that is not sure to end
// is not run: it could only end on the bound, after kMaxSearchSteps idle steps.
// Without a positive buffer capacity the search is decided at its first
// step (it ends there or never), so it is run.
bool SearchEndsOnItsOwn(double S, double W, long double maxDemand);

// The record a solver fills while it runs. When the solver returns, the record
// goes to the caller's out-parameter (if any) and becomes the thread's last
// trace; the solver decides only from its own local values.
class TraceScope {
public:
    explicit TraceScope(SolverTrace* out) : out_(out) {}
    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;
    ~TraceScope() {
        if (out_ != nullptr)
            *out_ = trace;
        LastSolverTrace() = trace;
    }
    SolverTrace trace;

private:
    SolverTrace* out_;
};

// The cells of row n that a solver computes (the others it copies as text).
enum ComputedCells : unsigned {
    kPH = 1u << 0,
    kTA = 1u << 1,
    kMA = 1u << 2,
    kK = 1u << 3,
    kBC = 1u << 4,
    kTartaric = 1u << 5,
    kAmount = 1u << 6, // AddQuant; cells outside the mask other than it are copied
};

// The result a solver writes when its formulas break down on a damaged row
// (a value that is not finite, a loop that ended on its safety bound, or a
// buffer capacity that is not positive where the solver divides by it): the
// wine is shown unchanged, as a treatment that changes nothing writes it. The
// computed cells of the mask are row n − 1 read and re-formatted (2 decimals;
// BC with `bcDecimals`), the other analysis cells are copied as text, and
// AddQuant becomes 0.00 when the solver writes it: nothing is added.
// `trace` records that the row was written unchanged.
void WriteUnchangedRow(SolverTrace& trace, wine::TWineClass& wine, int n, unsigned computed,
                       int bcDecimals = 1);

// Writes the row of a treatment that moves tartaric acid and potassium:
// pH (the cell given), potassium, buffer capacity (1 decimal), titratable
// acidity and tartaric acid, the malic acid copied from row n − 1, and the
// quantity added where the treatment adds one.
void WriteTartaricRow(wine::TWineClass& wine, int n, const wine::Cell4& pH, long double K,
                      long double BC, long double TA, long double tartaric,
                      const long double* amount = nullptr);

} // namespace orva::forecast::detail
