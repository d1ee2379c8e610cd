#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the numeric model needs 80-bit extended precision (x87 long double)");

namespace orva::chemistry {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<double> ParseNumberText(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    std::size_t intDigits = 0, fracDigits = 0;
    // Position (in significant-digit terms) of the first non-zero digit,
    // relative to the decimal point: used only to tell overflow from underflow.
    long firstNonZero = 0;
    bool seenNonZero = false;
    while (i < n && isDigit(text[i])) {
        if (!seenNonZero && text[i] != '0') {
            seenNonZero = true;
            firstNonZero = 0;
        }
        if (seenNonZero)
            ++firstNonZero;
        ++intDigits;
        ++i;
    }
    if (i < n && text[i] == '.') {
        ++i;
        long pos = 0;
        while (i < n && isDigit(text[i])) {
            --pos;
            if (!seenNonZero && text[i] != '0') {
                seenNonZero = true;
                firstNonZero = pos + 1;
            }
            ++fracDigits;
            ++i;
        }
    }
    if (intDigits + fracDigits == 0)
        return std::nullopt;
    long exponent = 0;
    const bool hasExponent = i < n && (text[i] == 'e' || text[i] == 'E');
    if (hasExponent) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            expNegative = text[i] == '-';
            ++i;
        }
        std::size_t expDigits = 0;
        while (i < n && isDigit(text[i])) {
            if (exponent < 100000000)
                exponent = exponent * 10 + (text[i] - '0');
            ++expDigits;
            ++i;
        }
        if (expDigits == 0)
            return std::nullopt;
        if (expNegative)
            exponent = -exponent;
    }
    if (i != n)
        return std::nullopt;
    if (!seenNonZero)
        return negative ? -0.0 : 0.0;

    // Up to 15 significant digits and no exponent: the digits make an integer
    // below 2^53 and the power of ten is exact, so one division gives the
    // correctly rounded double.
    if (!hasExponent && fracDigits <= 22) {
        std::uint64_t N = 0;
        int significant = 0;
        bool fits = true;
        for (std::size_t k = mantissaStart; k < n && fits; ++k) {
            const char c = text[k];
            if (c == '.')
                continue;
            if (N == 0 && c == '0')
                continue;
            N = N * 10 + static_cast<std::uint64_t>(c - '0');
            fits = ++significant <= 15;
        }
        if (fits) {
            static constexpr double kTens[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
            const double value = static_cast<double>(N) / kTens[fracDigits];
            return negative ? -value : value;
        }
    }

    // The grammar is checked; the conversion itself is the correctly rounded
    // one of the standard library, which ignores the locale.
    const char* first = text.data() + mantissaStart;
    const char* last = text.data() + n;
    double value = 0.0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        if (firstNonZero + exponent <= 0)
            return negative ? -0.0 : 0.0; // underflow: the number is zero
        return std::nullopt;              // overflow: no double holds it
    }
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

double NumberTextValue(std::string_view text) {
    const auto v = ParseNumberText(text);
    return v ? *v : 0.0;
}

namespace {

// A non-negative integer in base 1e9, least significant limb first, large
// enough for the exact decimal expansion of any long double.
struct BigDecimal {
    static constexpr int kMaxLimbs = 1400;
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

// Adds one unit in the last place of a digit string; returns true when the
// carry ran out of the front (all nines), in which case the string is "1000…".
bool incrementDigits(char* d, int len) {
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

} // namespace

namespace {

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

// The same 18 digits with 128-bit integers, for values from about 1e-10 to
// 1e17 (every pH, concentration and buffer capacity). Returns 0 when the
// value lies outside that range and the exact path has to serve.
int Decimal18Fast(long double a, char* digs, long& frac) {
    // The x87 format: a 64-bit significand with an explicit integer bit, then
    // a 15-bit biased exponent and the sign.
    unsigned char raw[sizeof(long double)];
    std::memcpy(raw, &a, sizeof raw);
    std::uint64_t m = 0;
    std::memcpy(&m, raw, 8);
    const int biased = (raw[8] | (raw[9] << 8)) & 0x7FFF;
    if (biased == 0 || (m >> 63) == 0)
        return 0; // subnormal or unnormal: far outside the range served here
    const long e = static_cast<long>(biased) - 16383 - 63; // a = m × 2^e
    const long e2 = e + 64;                                // 2^(e2−1) ≤ a < 2^e2
    // floor(log10(a)) is est or est + 1.
    const long est = ((e2 - 1) * 78913) >> 18;
    long q = 17 - est; // decimals that give 18 significant digits
    for (int attempt = 0; attempt < 2; ++attempt, --q) {
        if (q < 0 || q > 27)
            return 0;
        std::uint64_t p5 = 1;
        for (long i = 0; i < q; ++i)
            p5 *= 5;
        const Uint128 N = static_cast<Uint128>(m) * p5; // a × 10^q × 2^-(e+q)
        const long sh = -(e + q);
        std::uint64_t I = 0;
        bool up = false;
        if (sh <= 0) {
            if (-sh >= 64)
                return 0;
            const Uint128 v = N << (-sh);
            if (v >= static_cast<Uint128>(kPow10[19]) * 10)
                return 0;
            if (v >= kPow10[18])
                continue; // 19 digits: one decimal fewer
            I = static_cast<std::uint64_t>(v);
        } else {
            if (sh >= 127)
                return 0;
            const Uint128 whole = N >> sh;
            if (whole >= kPow10[18])
                continue;
            I = static_cast<std::uint64_t>(whole);
            const Uint128 rest = N - (whole << sh);
            const Uint128 half = static_cast<Uint128>(1) << (sh - 1);
            up = rest > half || (rest == half && (I & 1u) != 0);
        }
        if (I < kPow10[17])
            return 0; // the estimate was off the other way: let the exact path decide
        if (up && ++I == kPow10[18]) {
            I = kPow10[17];
            --q;
        }
        for (int i = 17; i >= 0; --i) {
            digs[i] = static_cast<char>('0' + I % 10);
            I /= 10;
        }
        frac = q;
        return 18;
    }
    return 0;
}

int FixedPointImpl(char* out, long double x, int width, int decimals, bool exactOnly) {
    if (decimals < 0)
        decimals = 0;
    if (decimals > kMaxDecimals)
        decimals = kMaxDecimals;
    if (std::isnan(x)) {
        std::memcpy(out, "NAN", 3);
        return 3;
    }
    if (std::isinf(x)) {
        if (x < 0) {
            std::memcpy(out, "-INF", 4);
            return 4;
        }
        std::memcpy(out, "INF", 3);
        return 3;
    }
    const bool negative = std::signbit(x);
    const long double a = negative ? -x : x;

    static thread_local char digs[BigDecimal::kMaxLimbs * 9 + 64];
    int len = 0;
    long frac = 0;
    if (a == 0) {
        digs[0] = '0';
        len = 1;
    } else {
        if (!exactOnly)
            len = Decimal18Fast(a, digs, frac);
        if (len == 0)
            len = Decimal18Exact(a, digs, frac);
    }

    // Now value = digs[0..len) × 10^(-frac). Round to `decimals` places.
    if (frac > decimals) {
        const long drop = frac - decimals;
        bool up = false;
        if (drop <= len) {
            const int keep = static_cast<int>(len - drop);
            up = digs[keep] >= '5';
            len = keep;
        } else {
            len = 0; // every digit lies below the first kept place
        }
        frac = decimals;
        if (len == 0) {
            digs[0] = up ? '1' : '0';
            len = 1;
        } else if (up) {
            if (incrementDigits(digs, len)) {
                digs[len] = '0';
                ++len;
            }
        }
    } else if (frac < decimals) {
        // Pad with zeros at the right (frac may be negative for large values).
        while (frac < decimals) {
            digs[len++] = '0';
            ++frac;
        }
    }
    // digs × 10^(-decimals): split into integer and fractional parts.
    bool allZero = true;
    for (int i = 0; i < len; ++i)
        if (digs[i] != '0') {
            allZero = false;
            break;
        }
    char body[BigDecimal::kMaxLimbs * 9 + 64];
    int bl = 0;
    if (negative && !allZero)
        body[bl++] = '-';
    const int intLen = len - decimals;
    if (intLen <= 0) {
        body[bl++] = '0';
    } else {
        int start = 0;
        while (start < intLen - 1 && digs[start] == '0')
            ++start;
        for (int i = start; i < intLen; ++i)
            body[bl++] = digs[i];
    }
    if (decimals > 0) {
        body[bl++] = '.';
        for (int i = 0; i < decimals; ++i) {
            const int idx = intLen + i;
            body[bl++] = idx >= 0 ? digs[idx] : '0';
        }
    }
    int outLen = 0;
    for (int i = bl; i < width; ++i)
        out[outLen++] = ' ';
    std::memcpy(out + outLen, body, static_cast<std::size_t>(bl));
    return outLen + bl;
}

} // namespace

int FixedPointTo(char* out, long double x, int width, int decimals) {
    return FixedPointImpl(out, x, width, decimals, false);
}

int FixedPointToReference(char* out, long double x, int width, int decimals) {
    return FixedPointImpl(out, x, width, decimals, true);
}

std::string FixedPoint(long double x, int width, int decimals) {
    static thread_local char buf[BigDecimal::kMaxLimbs * 9 + 64];
    if (width > 64) {
        std::string s(static_cast<std::size_t>(width) + sizeof buf, '\0');
        s.resize(static_cast<std::size_t>(FixedPointTo(s.data(), x, width, decimals)));
        return s;
    }
    return std::string(buf, static_cast<std::size_t>(FixedPointTo(buf, x, width, decimals)));
}

} // namespace orva::chemistry
