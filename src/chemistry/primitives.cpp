/*
 * Implements the acid–base routines: an alcohol shift of pK values, Davies activity coefficients,
 * mono- and diprotic fractions, buffer capacities and a least-squares line. Each expression runs
 * in long double and is rounded to double wherever it is stored in a double local or output. The
 * overloads that take pH text read it once with NumberTextValue and forward to the ReadPH or
 * constant forms, so every form of a call gives the same result.
 */
#include "primitives.h"

#include "number_text.h"

#include <cmath>

namespace orva::chemistry {

namespace {

// The pK shift for alcohol: the dielectric constant of water, its fall per
// unit of the alcohol figure, the offset added to it and the reference value
// (130.5 = 78.5 + 52, so that a wine without alcohol keeps its pK values), and
// the slope and intercept of the shift of a pK value.
constexpr long double kWaterDielectric = 78.5L;
constexpr long double kDielectricPerAlcohol = 0.5876L;
constexpr long double kDielectricOffset = 52.0L;
constexpr long double kDielectricReference = 130.5L;
constexpr long double kPKShiftSlope = 55.21L;
constexpr long double kPKShiftIntercept = 268.86L;

// The Davies equation: the constant A and the factor of the linear term of the
// ionic strength (mol/L).
constexpr long double kDaviesA = 0.5085L;
constexpr long double kDaviesLinear = 0.2L;

} // namespace

void CorrectPKForAlcohol(double& pK1, double& pK2, double x) {
    // E = 130.5 − 0.5876x, so h is 0 at x = 0 and grows with alcohol. For x = 12: D = 71.4488, E =
    // 123.4488, h ≈ 0.000438, and pK1 = 3.07 rises by (55.21 × 3.07 + 268.86) × h ≈ 0.192.
    const double D = kWaterDielectric - kDielectricPerAlcohol * x;
    const double E = D + kDielectricOffset;
    const long double h = 1.0L / E - 1.0L / kDielectricReference;
    pK1 = static_cast<double>(pK1 + (kPKShiftSlope * pK1 + kPKShiftIntercept) * h);
    pK2 = static_cast<double>(pK2 + (kPKShiftSlope * pK2 + kPKShiftIntercept) * h);
}

void ActivityCoefficients(double& gamma1, double& gamma2, double ionicStrength) {
    const double s = ionicStrength / 1000.0L;
    const long double root = std::sqrt(static_cast<long double>(s));
    const double B = root / (root + 1.0L) - kDaviesLinear * s;
    gamma1 = static_cast<double>(std::exp(-kDaviesA * Ln10() * 1.0L * B));
    gamma2 = static_cast<double>(std::exp(-kDaviesA * Ln10() * 4.0L * B));
}

MonoproticConstant MonoproticConstantFor(double pK) {
    return {TenToMinus(pK)};
}

void MonoproticFractions(double& undissociated, double& dissociated, ReadPH pH,
                         const MonoproticConstant& c) {
    // undissociated = h/(h+k) and dissociated = k/(h+k), with the sum rounded to double first; at
    // pH = pK both are 0.5.
    const double h = TenToMinus(pH.value);
    const double k = c.k;
    const double s = static_cast<long double>(h) + k;
    undissociated = static_cast<double>(static_cast<long double>(h) / s);
    dissociated = static_cast<double>(static_cast<long double>(k) / s);
}

void MonoproticFractions(double& undissociated, double& dissociated, std::string_view pH,
                         const MonoproticConstant& k) {
    // A text that does not parse reads as 0, so h = 1.
    MonoproticFractions(undissociated, dissociated, ReadPH{NumberTextValue(pH)}, k);
}

void MonoproticFractions(double& undissociated, double& dissociated, std::string_view pH,
                         double pK) {
    MonoproticFractions(undissociated, dissociated, ReadPH{NumberTextValue(pH)},
                        MonoproticConstantFor(pK));
}

DiproticConstants DiproticConstantsFor(double pK1, double pK2) {
    return {TenToMinus(pK1), TenToMinus(pK2)};
}

void DiproticFractions(double& F0, double& F1, double& F2, ReadPH pH, const DiproticConstants& k) {
    detail::DiproticFractionsOfPower(F0, F1, F2, TenToMinus(pH.value), k);
}

void DiproticFractions(double& F0, double& F1, double& F2, std::string_view pH,
                       const DiproticConstants& k) {
    DiproticFractions(F0, F1, F2, ReadPH{NumberTextValue(pH)}, k);
}

void DiproticFractions(double& F0, double& F1, double& F2, std::string_view pH, double pK1,
                       double pK2) {
    DiproticFractions(F0, F1, F2, pH, DiproticConstantsFor(pK1, pK2));
}

double MonoproticBufferCapacity(std::string_view pH, double pK, double C) {
    // β = ln10 · C · kh/(k+h)² · 1000 in mM per pH. At pH = pK this is ln10 · C/4 · 1000, about
    // 5.76 for C = 0.01.
    const long double h = TenToMinus(NumberTextValue(pH));
    const long double k = TenToMinus(pK);
    const double s = (k + h) * (k + h);
    return static_cast<double>(Ln10() * C * k * h / s * 1000.0L);
}

double DiproticBufferCapacity(std::string_view pH, double pK1, double pK2, double C) {
    const long double h = TenToMinus(NumberTextValue(pH));
    const long double k1 = TenToMinus(pK1);
    const long double k2 = TenToMinus(pK2);
    // The diprotic form is ln10 · C · k1h(h² + 4k2h + k1k2)/(h² + k1h + k1k2)² · 1000, with the
    // squared denominator and the quotient each rounded to double.
    const long double base = h * h + k1 * h + k1 * k2;
    const double s = base * base;
    const double r = (h * h + 4.0L * k2 * h + k1 * k2) / s;
    return static_cast<double>(Ln10() * C * k1 * h * r * 1000.0L);
}

bool LinearRegression(double& slope, double& intercept, double& r, std::array<double, 8> X,
                      std::array<double, 8> Y, std::uint16_t n) {
    if (n == 0)
        return false;
    // Only the eight stored points can be used, so a larger n counts as 8.
    if (n > 8)
        n = 8;
    double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (int i = 0; i < n; ++i) {
        const double x2 = static_cast<long double>(X[i]) * X[i];
        const double y2 = static_cast<long double>(Y[i]) * Y[i];
        const double xy = static_cast<long double>(X[i]) * Y[i];
        sx = static_cast<long double>(sx) + X[i];
        sy = static_cast<long double>(sy) + Y[i];
        sxx = static_cast<long double>(sxx) + x2;
        syy = static_cast<long double>(syy) + y2;
        sxy = static_cast<long double>(sxy) + xy;
    }
    const long double count = n;
    const double xMean = sx / count;
    const double yMean = sy / count;
    // These are the centred sums. X = 1,2,3 and Y = 2,4,6 give Sxx = 2, Syy = 8 and Sxy = 4, so
    // the slope is 2, the intercept 0 and r = 1.
    const double Sxx = sxx - static_cast<long double>(sx) * sx / count;
    const double Syy = syy - static_cast<long double>(sy) * sy / count;
    const double Sxy = sxy - static_cast<long double>(sx) * sy / count;
    const long double product = static_cast<long double>(Sxx) * Syy;
    // Sxx = 0 means all X are equal; a product that is not positive also catches Syy = 0 and NaN.
    if (Sxx == 0 || !(product > 0))
        return false;
    const double newSlope = static_cast<long double>(Sxy) / Sxx;
    const double newIntercept = yMean - static_cast<long double>(newSlope) * xMean;
    const double newR = Sxy / std::sqrt(product);
    // The outputs are written only after every result is finite.
    if (!std::isfinite(newSlope) || !std::isfinite(newIntercept) || !std::isfinite(newR))
        return false;
    slope = newSlope;
    intercept = newIntercept;
    r = newR;
    return true;
}

} // namespace orva::chemistry
