// Calcium carbonate additions: the double salt (tartaric and malic acid
// precipitate together) and the single salt (tartaric acid alone).
// No activity correction; the pH handed to the chemistry has 5 decimals.

#include "calculate.h"
#include "solver_support.h"
#include "solver_trace.h"

#include "chemistry/solver_steps.h"

#include <string>

namespace orva::forecast {

using namespace orva::chemistry;
using wine::BufferCapacityCell;
using wine::ValueCell;

namespace {

// g/L of carbonate per g/L of TA (100.1/150 to extended precision).
constexpr long double kCarbonatePerTA = 0.66733333333333333333L;

struct CarbonateInputs {
    double pH0, TA0, MA0, BC0, T0, target;
    bool pHTarget;
};

CarbonateInputs ReadInputs(const TWineClass& wine, int n) {
    return {NumberTextValue(wine.pH[n - 1]),
            NumberTextValue(wine.TA[n - 1]),
            NumberTextValue(wine.MA[n - 1]),
            NumberTextValue(wine.BC[n - 1]),
            NumberTextValue(wine.Tartaric[n - 1]),
            NumberTextValue(wine.TargetValues[n]),
            wine.TargetNames[n] == "pH"};
}

// A buffer capacity of 0 leaves no pH response to compute (the quantity for
// a pH target, the pH after the addition and the forecast pH all divide by
// it): the wine is shown unchanged with nothing added (see solver_support.h).
// A negative one, as a large earlier treatment can leave, is computed with the
// same formulas.
bool BufferUnusable(SolverTrace& trace, TWineClass& wine, int n, double BC0, unsigned computed) {
    if (BC0 != 0)
        return false;
    detail::WriteUnchangedRow(trace, wine, n, computed);
    return true;
}

// pK values that are no finite numbers (a damaged alcohol) leave the model
// nothing to compute with.
bool ConstantsUnusable(SolverTrace& trace, TWineClass& wine, int n,
                       std::initializer_list<long double> pK, unsigned computed) {
    if (detail::AllFinite(pK))
        return false;
    detail::WriteUnchangedRow(trace, wine, n, computed);
    return true;
}

// Cells of row n the solvers compute (K, and MA for the single salt, are
// copied as text).
constexpr unsigned kDoubleSaltCells =
    detail::kPH | detail::kTA | detail::kMA | detail::kBC | detail::kTartaric | detail::kAmount;
constexpr unsigned kSingleSaltCells =
    detail::kPH | detail::kTA | detail::kBC | detail::kTartaric | detail::kAmount;

} // namespace

void CalcCaCO3DoubleSalt(TWineClass& wine, int n, SolverTrace* out) {
    detail::TraceScope scope(out);
    SolverTrace& trace = scope.trace;
    double tK1 = kTartaricPK1, tK2 = kTartaricPK2;
    CorrectPKForAlcohol(tK1, tK2, wine.wwEtOH);
    double mK1 = kMalicPK1, mK2 = kMalicPK2;
    CorrectPKForAlcohol(mK1, mK2, wine.wwEtOH);
    const CarbonateInputs in = ReadInputs(wine, n);
    if (BufferUnusable(trace, wine, n, in.BC0, kDoubleSaltCells) ||
        ConstantsUnusable(trace, wine, n, {tK1, tK2, mK1, mK2}, kDoubleSaltCells))
        return;

    long double r = 0;
    if (in.pHTarget) {
        const long double d = (static_cast<long double>(in.target) - in.pH0) * in.BC0 / 1000.0L;
        double t0 = 0, t1 = 0, t2 = 0, m0 = 0, m1 = 0, m2 = 0;
        DiproticFractions(t0, t1, t2, wine.TargetValues[n], tK1, tK2);
        DiproticFractions(m0, m1, m2, wine.TargetValues[n], mK1, mK2);
        const long double S = (2.0L * t0 + t1) / 2.0L + (2.0L * m0 + m1) / 2.0L;
        r = 100.1L * d / (2.0L - 0.81L * S);
    } else {
        r = (static_cast<long double>(in.TA0) - in.target) * kCarbonatePerTA;
    }
    const long double E = in.pH0 + r / 100.1L * 2.0L / (in.BC0 / 1000.0L);
    const std::string text = FixedPoint(E, 7, 5);
    const long double m = 0.9L * r / 2.0L / 100.1L;
    const double dT = DiproticBufferCapacity(text, tK1, tK2, static_cast<double>(m));
    const double dM = DiproticBufferCapacity(text, mK1, mK2, static_cast<double>(m));
    const long double BC = static_cast<long double>(in.BC0) - dT - dM;
    const long double MA = in.MA0 - 0.9L * r / 2.0L * 134.0L / 100.1L;
    const long double T = in.T0 - 0.9L * r / 2.0L * 150.0L / 100.1L;
    double t0 = 0, t1 = 0, t2 = 0, m0 = 0, m1 = 0, m2 = 0;
    DiproticFractions(t0, t1, t2, text, tK1, tK2);
    DiproticFractions(m0, m1, m2, text, mK1, mK2);
    const long double S = (2.0L * t0 + t1) / 2.0L + (2.0L * m0 + m1) / 2.0L;
    const long double pH = E - S * (0.9L * r / 100.1L) / (in.BC0 / 1000.0L);
    const long double TA = in.TA0 - r * 150.0L / 100.1L;

    trace.amount = static_cast<double>(r);
    trace.E = static_cast<double>(E);
    trace.m = static_cast<double>(m);
    trace.dB = static_cast<double>(static_cast<long double>(dT) + dM);
    trace.BC = static_cast<double>(BC);
    trace.pH = static_cast<double>(pH);
    trace.TA = static_cast<double>(TA);
    trace.tartaric = static_cast<double>(T);
    if (!detail::AllFinite({r, E, BC, MA, T, pH, TA})) {
        detail::WriteUnchangedRow(trace, wine, n, kDoubleSaltCells);
        return;
    }
    wine.AddQuant[n] = ValueCell(r);
    wine.BC[n] = BufferCapacityCell(BC);
    wine.MA[n] = ValueCell(MA);
    wine.Tartaric[n] = ValueCell(T);
    wine.pH[n] = ValueCell(pH);
    wine.TA[n] = ValueCell(TA);
    wine.K[n] = wine.K[n - 1];
}

void CalcCaCO3SingleSalt(TWineClass& wine, int n, SolverTrace* out) {
    detail::TraceScope scope(out);
    SolverTrace& trace = scope.trace;
    double tK1 = kTartaricPK1, tK2 = kTartaricPK2;
    CorrectPKForAlcohol(tK1, tK2, wine.wwEtOH);
    const CarbonateInputs in = ReadInputs(wine, n);
    if (BufferUnusable(trace, wine, n, in.BC0, kSingleSaltCells) ||
        ConstantsUnusable(trace, wine, n, {tK1, tK2}, kSingleSaltCells))
        return;

    long double r = 0;
    if (in.pHTarget) {
        const long double d = (static_cast<long double>(in.target) - in.pH0) * in.BC0 / 1000.0L;
        double t0 = 0, t1 = 0, t2 = 0;
        DiproticFractions(t0, t1, t2, wine.TargetValues[n], tK1, tK2);
        r = 100.1L * d / (2.0L - 0.425L * (2.0L * t0 + t1));
    } else {
        r = (static_cast<long double>(in.TA0) - in.target) * kCarbonatePerTA;
    }
    const long double E = in.pH0 + r / 100.1L * 2.0L / (in.BC0 / 1000.0L);
    const std::string text = FixedPoint(E, 7, 5);
    const long double m = 0.85L * r / 100.1L;
    const double dT = DiproticBufferCapacity(text, tK1, tK2, static_cast<double>(m));
    const long double BC = static_cast<long double>(in.BC0) - dT;
    const long double T = in.T0 - 0.85L * r * 150.0L / 100.1L;
    double t0 = 0, t1 = 0, t2 = 0;
    DiproticFractions(t0, t1, t2, text, tK1, tK2);
    const long double pH = E - 0.85L * r / 100.1L * ((2.0L * t0 + t1) / 2.0L) / (in.BC0 / 1000.0L);
    const long double TA = in.TA0 - r * 150.0L / 100.1L;

    trace.amount = static_cast<double>(r);
    trace.E = static_cast<double>(E);
    trace.m = static_cast<double>(m);
    trace.dB = dT;
    trace.BC = static_cast<double>(BC);
    trace.pH = static_cast<double>(pH);
    trace.TA = static_cast<double>(TA);
    trace.tartaric = static_cast<double>(T);
    if (!detail::AllFinite({r, E, BC, T, pH, TA})) {
        detail::WriteUnchangedRow(trace, wine, n, kSingleSaltCells);
        return;
    }
    wine.AddQuant[n] = ValueCell(r);
    wine.BC[n] = BufferCapacityCell(BC);
    wine.MA[n] = wine.MA[n - 1];
    wine.Tartaric[n] = ValueCell(T);
    wine.pH[n] = ValueCell(pH);
    wine.TA[n] = ValueCell(TA);
    wine.K[n] = wine.K[n - 1];
}

} // namespace orva::forecast
