#pragma once
// Exact rational numbers for the cellar arithmetic: quantities, volumes and
// the unit factors are decimals, so every total is an exact fraction until it
// is rounded once for printing. Every operation checks for overflow and gives
// no value rather than a wrong one.

#include <optional>
#include <string>
#include <string_view>

namespace orva::plan {

__extension__ typedef __int128 Int128;

class Exact {
public:
    Exact() = default;
    static Exact Integer(long long value);
    // num / den with den > 0; no value when den is 0.
    static std::optional<Exact> Fraction(Int128 num, Int128 den);

    Int128 num() const { return num_; }
    Int128 den() const { return den_; }
    int sign() const { return num_ < 0 ? -1 : (num_ > 0 ? 1 : 0); }

    friend std::optional<Exact> operator+(const Exact& a, const Exact& b);
    friend std::optional<Exact> operator*(const Exact& a, const Exact& b);
    friend std::optional<Exact> operator/(const Exact& a, const Exact& b);
    friend bool operator==(const Exact& a, const Exact& b) = default;
    // a < b, compared without overflow where the products fit; no value when
    // they do not.
    friend std::optional<bool> Less(const Exact& a, const Exact& b);

private:
    Int128 num_ = 0;
    Int128 den_ = 1;
};

// Reads a number text exactly: leading blanks, an optional sign, digits, an
// optional point with more digits (either run may be empty, not both), an
// optional exponent (E or e, optional sign, digits), nothing after it. No
// value for a text that breaks these rules or whose digits do not fit (more
// than 30 significant digits or an exponent beyond ±30).
std::optional<Exact> ParseExact(std::string_view text);

// The value rounded to `decimals` places (a dropped half rounds away from
// zero) and written with a point, no sign for zero. With `group` the integer
// digits are grouped by threes with a blank when there are four or more
// ("12 000", "3 785.41"). No value when the rounding overflows.
std::optional<std::string> FormatExact(const Exact& x, int decimals, bool group = false);

// The shortest decimal text of a value that is a terminating decimal with at
// most `maxDecimals` places ("148", "12.5"); otherwise the value rounded to
// maxDecimals places with trailing zeros removed.
std::optional<std::string> FormatExactTrimmed(const Exact& x, int maxDecimals, bool group = false);

} // namespace orva::plan
