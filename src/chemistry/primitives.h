#pragma once
// The acid–base routines of the wine model. All are stateless; the pH enters
// as decimal text, read as a number text (an empty text reads as 0).
// Expressions are evaluated in 80-bit extended precision; values the model
// "holds" are rounded to double.

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace orva::chemistry {

// ln 10 taken at run time, as the model prescribes for every power of ten.
inline long double Ln10() {
    static const long double ln10 = std::log(10.0L);
    return ln10;
}

// 10^(-x) as exp(-ln 10 · x), rounded to double (a held power of ten).
inline double TenToMinus(double x) {
    return static_cast<double>(std::exp(-Ln10() * x));
}

// Shifts a pair of pK values for the alcohol figure x (the wine's wwEtOH).
void CorrectPKForAlcohol(double& pK1, double& pK2, double x);

// Davies activity coefficients of singly and doubly charged ions; I in mM.
void ActivityCoefficients(double& gamma1, double& gamma2, double ionicStrength);

// A pH text already read as a number (NumberTextValue of the text). The
// routines that take it give the results they give for the text itself; the
// loops that evaluate many trial pH values use it to read each trial once.
struct ReadPH {
    double value = 0;
};

void MonoproticFractions(double& undissociated, double& dissociated, std::string_view pH,
                         double pK);

// The held power of ten of a pK value, for loops that evaluate the fractions
// at many trial pH values: computed once, it gives the same fractions as
// MonoproticFractions with the pK value itself.
struct MonoproticConstant {
    double k = 0;
};
MonoproticConstant MonoproticConstantFor(double pK);
void MonoproticFractions(double& undissociated, double& dissociated, std::string_view pH,
                         const MonoproticConstant& k);
void MonoproticFractions(double& undissociated, double& dissociated, ReadPH pH,
                         const MonoproticConstant& k);

void DiproticFractions(double& F0, double& F1, double& F2, std::string_view pH, double pK1,
                       double pK2);

// The held powers of ten of a pair of pK values, for loops that evaluate the
// fractions at many trial pH values: computed once, they give the same
// fractions as DiproticFractions with the pK values themselves.
struct DiproticConstants {
    double k1 = 0, k2 = 0;
};
DiproticConstants DiproticConstantsFor(double pK1, double pK2);

namespace detail {
// The fractions from the held power of ten of the pH, h = 10^(-pH).
inline void DiproticFractionsOfPower(double& F0, double& F1, double& F2, double hHeld,
                                     const DiproticConstants& k) {
    const long double h = hHeld;
    const long double k1 = k.k1;
    const long double k2 = k.k2;
    const double d = h * h + h * k1 + k1 * k2;
    F0 = static_cast<double>(h * h / d);
    F1 = static_cast<double>(h * k1 / d);
    F2 = static_cast<double>(k1 * k2 / d);
}
} // namespace detail

void DiproticFractions(double& F0, double& F1, double& F2, std::string_view pH,
                       const DiproticConstants& k);
void DiproticFractions(double& F0, double& F1, double& F2, ReadPH pH, const DiproticConstants& k);

// Buffer capacity (mM per pH unit) of an acid of concentration C mol/L.
double MonoproticBufferCapacity(std::string_view pH, double pK, double C);
double DiproticBufferCapacity(std::string_view pH, double pK1, double pK2, double C);

// Least-squares line Y = slope·X + intercept over the first n points, with the
// correlation coefficient r. Returns false, leaving the results untouched,
// where the line is undefined (n = 0, all X equal, all Y equal): the divisions
// by zero of the formulas.
bool LinearRegression(double& slope, double& intercept, double& r, std::array<double, 8> X,
                      std::array<double, 8> Y, std::uint16_t n);

} // namespace orva::chemistry
