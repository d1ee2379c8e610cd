#include "number_text.h"

#include <atomic>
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

// The powers of ten that are doubles exactly.
constexpr double kTens[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

std::atomic<NumberTextPath> gPath{NumberTextPath::Fast};

bool referencePath() {
    return gPath.load(std::memory_order_relaxed) == NumberTextPath::Reference;
}

} // namespace

void SetNumberTextPath(NumberTextPath path) {
    gPath.store(path, std::memory_order_relaxed);
}

NumberTextPath CurrentNumberTextPath() {
    return gPath.load(std::memory_order_relaxed);
}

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
    if (!hasExponent && fracDigits <= 22 && !referencePath()) {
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
    return FixedPointImpl(out, x, width, decimals, referencePath());
}

int FixedPointToReference(char* out, long double x, int width, int decimals) {
    return FixedPointImpl(out, x, width, decimals, true);
}

namespace {

// The value through the text itself: written, then read.
[[gnu::noinline]] double valueThroughText(long double x, int decimals) {
    char text[BigDecimal::kMaxLimbs * 9 + 64];
    const int len = FixedPointTo(text, x, 0, decimals);
    return NumberTextValue(std::string_view(text, static_cast<std::size_t>(len)));
}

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
    const Uint128 lhs = static_cast<Uint128>(f) * (2 * kPow10[r]); // 2g × 2^s
    const Uint128 rhs = static_cast<Uint128>(kPow10[r] - 1) << s;  // (10^r − 1) × 2^s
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
