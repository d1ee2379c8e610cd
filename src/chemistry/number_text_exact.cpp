// The exact decimal expansion of a long double: the whole binary fraction
// expanded with big-number arithmetic. Slow and always right; the reference the
// 128-bit shortcut is checked against.

#include "chemistry/number_text_detail.h"

#include <cmath>
#include <cstdint>

namespace orva::chemistry::detail {

namespace {

// A non-negative integer in base 1e9, least significant limb first, large
// enough for the exact decimal expansion of any long double.
struct BigDecimal {
    std::uint32_t limb[kMaxLimbs];
    int size = 0;

    void set(std::uint64_t v) {
        size = 0;
        do {
            limb[size++] = static_cast<std::uint32_t>(v % 1000000000u);
            v /= 1000000000u;
        } while (v != 0);
    }
    void mul(std::uint32_t f) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size; ++i) {
            const std::uint64_t t = static_cast<std::uint64_t>(limb[i]) * f + carry;
            limb[i] = static_cast<std::uint32_t>(t % 1000000000u);
            carry = t / 1000000000u;
        }
        while (carry != 0) {
            limb[size++] = static_cast<std::uint32_t>(carry % 1000000000u);
            carry /= 1000000000u;
        }
    }
    // Writes the decimal digits, most significant first, without leading zeros.
    int digits(char* out) const {
        int len = 0;
        char buf[10];
        std::uint32_t top = limb[size - 1];
        int k = 0;
        do {
            buf[k++] = static_cast<char>('0' + top % 10);
            top /= 10;
        } while (top != 0);
        while (k > 0)
            out[len++] = buf[--k];
        for (int i = size - 2; i >= 0; --i) {
            std::uint32_t v = limb[i];
            for (int j = 8; j >= 0; --j) {
                out[len + j] = static_cast<char>('0' + v % 10);
                v /= 10;
            }
            len += 9;
        }
        return len;
    }
};

} // namespace

// The decimal expansion of a positive finite a, taken to at most 18
// significant digits: digs[0..len) × 10^(-frac). This is the exact path: the
// whole binary fraction is expanded with big-number arithmetic.
int Decimal18Exact(long double a, char* digs, long& frac) {
    int len = 0;
    frac = 0;
    int e2 = 0;
    const long double f = std::frexp(a, &e2); // a = f × 2^e2, 0.5 ≤ f < 1
    std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(f, 64));
    long e = static_cast<long>(e2) - 64;
    while ((m & 1u) == 0 && e < 0) {
        m >>= 1;
        ++e;
    }
    static thread_local BigDecimal big;
    big.set(m);
    if (e >= 0) {
        long k = e;
        while (k >= 31) {
            big.mul(1u << 31);
            k -= 31;
        }
        if (k > 0)
            big.mul(1u << k);
    } else {
        long k = -e;
        frac = k;
        while (k >= 13) {
            big.mul(1220703125u); // 5^13
            k -= 13;
        }
        std::uint32_t p = 1;
        while (k-- > 0)
            p *= 5;
        if (p != 1)
            big.mul(p);
    }
    len = big.digits(digs);

    if (len > 18) {
        // Nearest, ties to even: the rounding of the FPU's decimal store.
        bool up = digs[18] > '5';
        if (digs[18] == '5') {
            bool beyond = false;
            for (int i = 19; i < len && !beyond; ++i)
                beyond = digs[i] != '0';
            up = beyond || ((digs[17] - '0') % 2 == 1);
        }
        const int dropped = len - 18;
        len = 18;
        frac -= dropped;
        if (up && incrementDigits(digs, len))
            frac -= 1; // 99…9 carried into 10…0: one more integer digit
    }
    return len;
}

} // namespace orva::chemistry::detail
