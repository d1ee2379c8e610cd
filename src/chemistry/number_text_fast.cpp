// The 128-bit shortcut: the 18 significant digits of every pH, concentration
// and buffer capacity as one integer, and the value of a fixed-point form
// without writing its text. Outside its range the exact expansion serves.

#include "chemistry/number_text.h"
#include "chemistry/number_text_detail.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace orva::chemistry {

using detail::kTens;
using detail::referencePath;
using detail::valueThroughText;

namespace {

constexpr std::uint64_t kPow10[20] = {1ull,
                                      10ull,
                                      100ull,
                                      1000ull,
                                      10000ull,
                                      100000ull,
                                      1000000ull,
                                      10000000ull,
                                      100000000ull,
                                      1000000000ull,
                                      10000000000ull,
                                      100000000000ull,
                                      1000000000000ull,
                                      10000000000000ull,
                                      100000000000000ull,
                                      1000000000000000ull,
                                      10000000000000000ull,
                                      100000000000000000ull,
                                      1000000000000000000ull,
                                      10000000000000000000ull};

__extension__ typedef unsigned __int128 Uint128; // GCC and Clang on x86-64

constexpr std::uint64_t kPow5[28] = {
    1ull,
    5ull,
    25ull,
    125ull,
    625ull,
    3125ull,
    15625ull,
    78125ull,
    390625ull,
    1953125ull,
    9765625ull,
    48828125ull,
    244140625ull,
    1220703125ull,
    6103515625ull,
    30517578125ull,
    152587890625ull,
    762939453125ull,
    3814697265625ull,
    19073486328125ull,
    95367431640625ull,
    476837158203125ull,
    2384185791015625ull,
    11920928955078125ull,
    59604644775390625ull,
    298023223876953125ull,
    1490116119384765625ull,
    7450580596923828125ull,
};

// The 18 significant digits of a positive finite a as one integer,
// a ≈ I × 10^(-frac) with 10^17 ≤ I < 10^18, computed with 128-bit integers
// for values from about 1e-10 to 1e17 (every pH, concentration and buffer
// capacity). Returns false when the value lies outside that range and the
// exact path has to serve.
bool Decimal18Integer(long double a, std::uint64_t& digits, long& frac) {
    // The x87 format: a 64-bit significand with an explicit integer bit, then
    // a 15-bit biased exponent and the sign.
    unsigned char raw[sizeof(long double)];
    std::memcpy(raw, &a, sizeof raw);
    std::uint64_t m = 0;
    std::memcpy(&m, raw, 8);
    const int biased = (raw[8] | (raw[9] << 8)) & 0x7FFF;
    if (biased == 0 || (m >> 63) == 0)
        return false; // subnormal or unnormal: far outside the range served here
    const long e = static_cast<long>(biased) - 16383 - 63; // a = m × 2^e
    const long e2 = e + 64;                                // 2^(e2−1) ≤ a < 2^e2
    // floor(log10(a)) is est or est + 1.
    const long est = ((e2 - 1) * 78913) >> 18;
    long q = 17 - est; // decimals that give 18 significant digits
    for (int attempt = 0; attempt < 2; ++attempt, --q) {
        if (q < 0 || q > 27)
            return false;
        const Uint128 N = static_cast<Uint128>(m) * kPow5[q]; // a × 10^q × 2^-(e+q)
        const long sh = -(e + q);
        std::uint64_t I = 0;
        bool up = false;
        if (sh <= 0) {
            if (-sh >= 64)
                return false;
            const Uint128 v = N << (-sh);
            if (v >= static_cast<Uint128>(kPow10[19]) * 10)
                return false;
            if (v >= kPow10[18])
                continue; // 19 digits: one decimal fewer
            I = static_cast<std::uint64_t>(v);
        } else {
            if (sh >= 127)
                return false;
            const Uint128 whole = N >> sh;
            if (whole >= kPow10[18])
                continue;
            I = static_cast<std::uint64_t>(whole);
            const Uint128 rest = N - (whole << sh);
            const Uint128 half = static_cast<Uint128>(1) << (sh - 1);
            up = rest > half || (rest == half && (I & 1u) != 0);
        }
        if (I < kPow10[17])
            return false; // the estimate was off the other way: let the exact path decide
        if (up && ++I == kPow10[18]) {
            I = kPow10[17];
            --q;
        }
        digits = I;
        frac = q;
        return true;
    }
    return false;
}

} // namespace

namespace detail {

// The same 18 digits as text; returns 0 where the exact path has to serve.
int Decimal18Fast(long double a, char* digs, long& frac) {
    std::uint64_t I = 0;
    if (!Decimal18Integer(a, I, frac))
        return 0;
    for (int i = 17; i >= 0; --i) {
        digs[i] = static_cast<char>('0' + I % 10);
        I /= 10;
    }
    return 18;
}

} // namespace detail

namespace {

// Powers of ten as exact extended-precision values (10^27 = 5^27 × 2^27 is
// the last whose odd part fits the 64-bit significand).
constexpr long double kPow10L[20] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                     1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                     1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};

// N, the integer of the fixed-point form of a ≥ 1 with `decimals` decimals
// (the form is N × 10^-decimals), without the 18-digit integer. Write
// a × 10^decimals = N0 + f, 0 ≤ f < 1, and let r ≥ 1 be the digits the
// 18-digit expansion keeps below the last written place. The expansion rounds
// g = f × 10^r to an integer, and the written form rounds up when the first
// digit it drops is 5 or more, so N = N0 + 1 exactly when g lies at or above
// 5 × 10^(r−1) − 1/2, that is when 2g ≥ 10^r − 1. (Equality would need
// f = (10^r − 1) / (2 × 10^r), which no binary fraction is, so the ties of the
// expansion never decide here; and a rounding of g up to 10^r carries into N0
// and lands on the same N.) Returns false where this does not serve (a < 1,
// r < 1, shifts out of range, N0 above 2^53).
bool RoundedScaled(std::uint64_t m, long e2, long k, int decimals, std::uint64_t& N) {
    const long r = 17 - k - decimals;
    const long s = 64 - e2 - decimals; // a × 10^decimals = m × 5^decimals × 2^-s
    if (r < 1 || s < 1 || s > 63)
        return false;
    const Uint128 t = static_cast<Uint128>(m) * kPow5[decimals];
    const Uint128 whole = t >> s;
    if (whole > (std::uint64_t{1} << 53))
        return false;
    const std::uint64_t f = static_cast<std::uint64_t>(t) & ((std::uint64_t{1} << s) - 1);
    const Uint128 lhs = static_cast<Uint128>(f) * static_cast<Uint128>(2 * kPow10[r]); // 2g × 2^s
    const Uint128 rhs = static_cast<Uint128>(kPow10[r] - 1) << s; // (10^r − 1) × 2^s
    N = static_cast<std::uint64_t>(whole) + (lhs >= rhs ? 1 : 0);
    return true;
}

// The same for an extended value: a = m × 2^(e2 − 64) with the top bit of m
// set, and k = floor(log10(a)) decided on exact powers of ten.
bool RoundedScaled(long double a, int decimals, std::uint64_t& N) {
    unsigned char raw[sizeof(long double)];
    std::memcpy(raw, &a, sizeof raw);
    std::uint64_t m = 0;
    std::memcpy(&m, raw, 8);
    const int biased = (raw[8] | (raw[9] << 8)) & 0x7FFF;
    const long e2 = static_cast<long>(biased) - 16383 + 1; // 2^(e2−1) ≤ a < 2^e2
    if ((m >> 63) == 0 || e2 < 1 || e2 > 57)
        return false;
    const long est = ((e2 - 1) * 78913) >> 18; // floor(log10(2^(e2−1)))
    const long k = est + (a >= kPow10L[est + 1] ? 1 : 0);
    return RoundedScaled(m, e2, k, decimals, N);
}

// The same for a double, without touching the x87 unit.
bool RoundedScaled(double a, int decimals, std::uint64_t& N) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &a, sizeof bits);
    const long biased = static_cast<long>((bits >> 52) & 0x7FF);
    const long e2 = biased - 1023 + 1;
    if (biased == 0 || e2 < 1 || e2 > 57)
        return false;
    const std::uint64_t m = ((bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52))
                            << 11;
    const long est = ((e2 - 1) * 78913) >> 18;
    const long k = est + (a >= kTens[est + 1] ? 1 : 0);
    return RoundedScaled(m, e2, k, decimals, N);
}

} // namespace

namespace {

// N × 10^-decimals with the sign of x, once N is known: with N ≤ 2^53 and
// decimals ≤ 22 both N and the power of ten are doubles, so one division
// rounds the number correctly, as the reader does.
double signedValue(bool negative, std::uint64_t N, int decimals) {
    if (N == 0)
        return 0.0; // written without a sign
    const double value = static_cast<double>(N) / kTens[decimals];
    return negative ? -value : value;
}

} // namespace

double FixedPointValue(long double x, int decimals) {
    // The text is the decimal number N × 10^(-decimals) with the sign of x
    // (none when N = 0). Where N is above 2^53, and on the reference path,
    // the value goes through the text.
    if (referencePath() || decimals < 0 || decimals > 22 || !std::isfinite(x))
        return valueThroughText(x, decimals);
    const bool negative = std::signbit(x);
    const long double a = negative ? -x : x;
    if (a == 0)
        return 0.0;
    std::uint64_t N = 0;
    if (!RoundedScaled(a, decimals, N)) {
        std::uint64_t I = 0;
        long frac = 0;
        if (!Decimal18Integer(a, I, frac) || frac <= decimals)
            return valueThroughText(x, decimals);
        const long drop = frac - decimals; // digits dropped; the first decides
        if (drop <= 18) {
            const std::uint64_t unit = kPow10[drop];
            N = I / unit;
            if (I - N * unit >= unit / 2)
                ++N;
        }
    }
    if (N > (std::uint64_t{1} << 53))
        return valueThroughText(x, decimals);
    return signedValue(negative, N, decimals);
}

double FixedPointValue(double x, int decimals) {
    if (referencePath() || decimals < 0 || decimals > 22)
        return valueThroughText(x, decimals);
    const bool negative = std::signbit(x);
    std::uint64_t N = 0;
    if (!RoundedScaled(negative ? -x : x, decimals, N))
        return FixedPointValue(static_cast<long double>(x), decimals);
    return signedValue(negative, N, decimals);
}

} // namespace orva::chemistry
