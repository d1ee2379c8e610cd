#pragma once
// The parts the number text files share: the path selection, the digit buffer
// size, the exact powers of ten and the two expansions of a long double into
// 18 significant digits. Only the number text files include this header.

#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the numeric model needs 80-bit extended precision (x87 long double)");

namespace orva::chemistry::detail {

// The powers of ten that are doubles exactly.
inline constexpr double kTens[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Limbs of the exact big-number expansion (base 1e9), and the digit buffers
// sized from it: enough for the exact decimal expansion of any long double.
inline constexpr int kMaxLimbs = 1400;
inline constexpr int kDigitCapacity = kMaxLimbs * 9 + 64;

// Whether the reference path is selected (number_text_reader.cpp).
bool referencePath();

// Adds one unit in the last place of a digit string; returns true when the
// carry ran out of the front (all nines), in which case the string is "1000…".
inline bool incrementDigits(char* d, int len) {
    for (int i = len - 1; i >= 0; --i) {
        if (d[i] != '9') {
            ++d[i];
            return false;
        }
        d[i] = '0';
    }
    d[0] = '1';
    return true;
}

// The decimal expansion of a positive finite a, taken to at most 18
// significant digits: digs[0..len) × 10^(-frac), by big-number arithmetic
// over the whole binary fraction (number_text_exact.cpp).
int Decimal18Exact(long double a, char* digs, long& frac);

// The same 18 digits by 128-bit integers; returns 0 where the exact path has
// to serve (number_text_fast.cpp).
int Decimal18Fast(long double a, char* digs, long& frac);

// The value through the text itself: written, then read (number_text.cpp).
double valueThroughText(long double x, int decimals);

} // namespace orva::chemistry::detail
