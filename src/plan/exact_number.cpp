/*
 * Holds rational numbers as a reduced Int128 fraction with a positive denominator, and builds
 * sums, products, quotients and comparisons on gcd and on multiply and add that check for
 * overflow. Every arithmetic result passes through Exact::Fraction, which keeps the fraction
 * reduced, so equal values compare equal member by member. ParseExact turns decimal text into such
 * a fraction without rounding. FormatExact rounds once to a fixed number of places, and
 * FormatExactTrimmed then drops the trailing zeros.
 */
#include "exact_number.h"

namespace orva::plan {

namespace {

Int128 absValue(Int128 v) {
    return v < 0 ? -v : v;
}

// Euclid on absolute values; gcd(0, b) is |b|, and gcd(0, 0) is 0, which callers must not divide
// by.
Int128 gcd(Int128 a, Int128 b) {
    a = absValue(a);
    b = absValue(b);
    while (b != 0) {
        const Int128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// Compiler builtins; false when the exact result does not fit in Int128.
bool mul(Int128 a, Int128 b, Int128& out) {
    return !__builtin_mul_overflow(a, b, &out);
}
bool add(Int128 a, Int128 b, Int128& out) {
    return !__builtin_add_overflow(a, b, &out);
}

// No value once 10^n no longer fits in Int128, which first happens at n = 39.
std::optional<Int128> pow10(int n) {
    Int128 p = 1;
    for (int i = 0; i < n; ++i)
        if (!mul(p, 10, p))
            return std::nullopt;
    return p;
}

// Builds the decimal digits by prepending each one, so the most significant comes first; zero
// gives "0".
std::string digitsOf(Int128 v) { // v >= 0
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    return s;
}

// Example: "1234567" has lead 1, so blanks go before indexes 1 and 4, giving "1 234 567"; "12000"
// has lead 2, giving "12 000".
std::string grouped(const std::string& digits) {
    if (digits.size() < 4)
        return digits;
    std::string out;
    const std::size_t lead = digits.size() % 3;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (i % 3) == lead % 3 && (i >= lead))
            out += ' ';
        out += digits[i];
    }
    return out;
}

} // namespace

Exact Exact::Integer(long long value) {
    Exact e;
    e.num_ = value;
    return e;
}

// A zero numerator has gcd(0, den) = den, so it becomes 0/1. Example: 6/-4 flips to -6/4 and then
// reduces by 2 to -3/2.
std::optional<Exact> Exact::Fraction(Int128 num, Int128 den) {
    if (den == 0)
        return std::nullopt;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Int128 g = gcd(num, den);
    Exact e;
    e.num_ = g > 1 ? num / g : num;
    e.den_ = g > 1 ? den / g : den;
    return e;
}

// Adds over the least common denominator. Example: for 1/6 + 1/4, g = 2, left = 2, right = 3, num
// = 5 and den = 3·4 = 12.
std::optional<Exact> operator+(const Exact& a, const Exact& b) {
    const Int128 g = gcd(a.den_, b.den_);
    Int128 left = 0, right = 0, num = 0, den = 0;
    if (!mul(a.num_, b.den_ / g, left) || !mul(b.num_, a.den_ / g, right) ||
        !add(left, right, num) || !mul(a.den_ / g, b.den_, den))
        return std::nullopt;
    return Exact::Fraction(num, den);
}

// Example: for 2/3 · 9/4, g1 = 2 and g2 = 3, so the products are 1·3 over 1·2, giving 3/2.
std::optional<Exact> operator*(const Exact& a, const Exact& b) {
    // Cross-reduce first so that the products stay small.
    const Int128 g1 = gcd(a.num_, b.den_) == 0 ? 1 : gcd(a.num_, b.den_);
    const Int128 g2 = gcd(b.num_, a.den_) == 0 ? 1 : gcd(b.num_, a.den_);
    Int128 num = 0, den = 0;
    if (!mul(a.num_ / g1, b.num_ / g2, num) || !mul(a.den_ / g2, b.den_ / g1, den))
        return std::nullopt;
    return Exact::Fraction(num, den);
}

std::optional<Exact> operator/(const Exact& a, const Exact& b) {
    if (b.num_ == 0)
        return std::nullopt;
    // b.num_ is nonzero here, so Fraction cannot fail and the inverse always has a value.
    const auto inverse = Exact::Fraction(b.den_, b.num_);
    return a * *inverse;
}

// Cross-multiplying keeps the order because both denominators are positive.
std::optional<bool> Less(const Exact& a, const Exact& b) {
    Int128 left = 0, right = 0;
    if (!mul(a.num_, b.den_, left) || !mul(b.num_, a.den_, right))
        return std::nullopt;
    return left < right;
}

std::optional<Exact> ParseExact(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    Int128 digits = 0;
    int significant = 0;
    int scale = 0; // digits after the point
    bool anyDigit = false;
    // Leading zeros do not count toward the 30 significant digits, but they still count as places
    // after the point. Example: "0.05" skips both zeros and keeps digits 5 with scale 2, so the
    // value is 5/100 = 1/20.
    auto takeDigit = [&](char c, bool afterPoint) {
        anyDigit = true;
        if (digits == 0 && c == '0') {
            if (afterPoint)
                ++scale;
            return true;
        }
        if (++significant > 30)
            return false;
        digits = digits * 10 + (c - '0');
        if (afterPoint)
            ++scale;
        return true;
    };
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        if (!takeDigit(text[i++], false))
            return std::nullopt;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            if (!takeDigit(text[i++], true))
                return std::nullopt;
    }
    if (!anyDigit)
        return std::nullopt;
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            exponent = exponent * 10 + (text[i++] - '0');
            if (exponent > 1000)
                exponent = 1000; // far out of range either way
        }
        if (i == start)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;
    // Any spelling of zero returns here, before the power range check, so zero with a large
    // exponent is still accepted.
    if (digits == 0)
        return Exact::Integer(0);
    // power shifts the integer in digits to the value. Example: "1.50e2" gives digits 150, scale 2
    // and exponent 2, so power is 0 and the value is 150.
    const int power = exponent - scale;
    if (power > 30 || power < -60)
        return std::nullopt;
    const auto p = pow10(power < 0 ? -power : power);
    if (!p)
        return std::nullopt;
    Int128 num = negative ? -digits : digits;
    if (power >= 0) {
        if (!mul(num, *p, num))
            return std::nullopt;
        return Exact::Fraction(num, 1);
    }
    return Exact::Fraction(num, *p);
}

std::optional<std::string> FormatExact(const Exact& x, int decimals, bool group) {
    const auto p = pow10(decimals);
    if (!p)
        return std::nullopt;
    Int128 scaled = 0;
    if (!mul(absValue(x.num()), *p, scaled))
        return std::nullopt;
    Int128 q = scaled / x.den();
    const Int128 r = scaled % x.den();
    // r ≥ den − r tests 2r ≥ den without overflow. Example: 17.755 is 3551/200; at two places
    // scaled = 355100, q = 1775, r = 100 and den − r = 100, so q becomes 1776 and the text is
    // "17.76".
    if (r >= x.den() - r) // a dropped half rounds away from zero
        ++q;
    std::string intPart = digitsOf(q / *p);
    std::string text = group ? grouped(intPart) : intPart;
    if (decimals > 0) {
        std::string frac = digitsOf(q % *p);
        // Pads the fraction digits with zeros on the left, so 0.05 at two places gives "05".
        frac.insert(frac.begin(), static_cast<std::size_t>(decimals) - frac.size(), '0');
        text += '.' + frac;
    }
    if (x.sign() < 0 && q != 0)
        text.insert(text.begin(), '-');
    return text;
}

std::optional<std::string> FormatExactTrimmed(const Exact& x, int maxDecimals, bool group) {
    auto text = FormatExact(x, maxDecimals, group);
    if (!text || maxDecimals == 0)
        return text;
    // With maxDecimals above zero the text has a point, so removing zeros stops at the point at
    // the latest.
    while (text->back() == '0')
        text->pop_back();
    if (text->back() == '.')
        text->pop_back();
    if (*text == "-0")
        *text = "0";
    return text;
}

} // namespace orva::plan
