/*
 * Tests the chemistry code's number text helpers. ParseNumberText takes a strict grammar and
 * returns an optional double. NumberTextValue reads text with no number as 0. FixedPoint writes a
 * value with a set count of decimals, padded on the left with blanks to a width. Table cases pin
 * down the grammar and the rounding, and a decimal-string reference checks FixedPoint on many
 * random values. Format rewrites a field in place or flags an error. Randomized runs compare
 * FixedPointTo with FixedPointToReference, and ParseNumberText with std::from_chars.
 */
#include "chemistry/number_text.h"
#include "text/field_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

namespace {

using orva::chemistry::FixedPoint;
using orva::chemistry::NumberTextValue;
using orva::chemistry::ParseNumberText;

// One grammar case: the text, whether it must parse, and the exact double it must give; value is
// ignored when isNumber is false.
struct ParseCase {
    const char* text;
    bool isNumber;
    double value;
};

class ParseNumberTextTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTextTest, ReadsByTheGrammar) {
    const auto& c = GetParam();
    const auto v = ParseNumberText(c.text);
    // ASSERT rather than EXPECT: when the parse outcome differs, the test stops here, so *v below
    // is never read from an empty optional.
    ASSERT_EQ(v.has_value(), c.isNumber) << '"' << c.text << '"';
    if (c.isNumber) {
        // Doubles are compared exactly, so accepted texts such as "0.1" and "13.45" must give the
        // same double as the matching C++ literal.
        EXPECT_EQ(*v, c.value) << '"' << c.text << '"';
    }
}

// Leading blanks are accepted, but trailing blanks, tabs, commas, hex, inf and nan are rejected,
// as are a bare point or sign and an exponent with no digits. Underflow ("1e-999") gives 0, while
// overflow ("1e999", "-1e999") is rejected.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ParseNumberTextTest,
    ::testing::Values(
        ParseCase{"3.5", true, 3.5}, ParseCase{" 3.5", true, 3.5},
        ParseCase{"   -0.12", true, -0.12}, ParseCase{"+4", true, 4.0}, ParseCase{"5.", true, 5.0},
        ParseCase{".5", true, 0.5}, ParseCase{"1e2", true, 100.0}, ParseCase{"1E-2", true, 0.01},
        ParseCase{"2.5e+1", true, 25.0}, ParseCase{"0.1", true, 0.1},
        ParseCase{"13.45", true, 13.45}, ParseCase{"-0", true, -0.0},
        ParseCase{"1e-999", true, 0.0}, ParseCase{"", false, 0}, ParseCase{"   ", false, 0},
        ParseCase{"3,5", false, 0}, ParseCase{"3.5 ", false, 0}, ParseCase{".", false, 0},
        ParseCase{"-", false, 0}, ParseCase{"1e", false, 0}, ParseCase{"1e+", false, 0},
        ParseCase{"e5", false, 0}, ParseCase{"abc", false, 0}, ParseCase{"1e999", false, 0},
        ParseCase{"-1e999", false, 0}, ParseCase{"\t3", false, 0}, ParseCase{"0x10", false, 0},
        ParseCase{"inf", false, 0}, ParseCase{"nan", false, 0}, ParseCase{"1..2", false, 0}));

// Empty text, blanks or non-numbers read as 0.0. A number with a leading blank keeps its value, as
// in ParseNumberText.
TEST(NumberTextValue, NoNumberReadsAsZero) {
    EXPECT_EQ(NumberTextValue(""), 0.0);
    EXPECT_EQ(NumberTextValue("    "), 0.0);
    EXPECT_EQ(NumberTextValue("x"), 0.0);
    EXPECT_EQ(NumberTextValue(" 8.0"), 8.0);
}

// Input value, minimum field width (0 for none), decimals after the point, and the exact expected
// text.
struct FixedCase {
    long double x;
    int width;
    int decimals;
    const char* text;
};

class FixedPointTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedPointTest, WritesTheFixedForm) {
    const auto& c = GetParam();
    EXPECT_EQ(FixedPoint(c.x, c.width, c.decimals), c.text);
}

// Exact ties round away from zero (2.5 → "3", -2.5 → "-3", 0.005 → "0.01"). Doubles stored just
// below a tie round down (13.45 → "13.4", 9.995 → "9.99"). A negative that rounds to zero drops
// its sign. Width only pads, so 123.44 at width 4 stays "123.4". At most 18 significant digits are
// written, so 123456789012345678901 becomes "123456789012345679000".
INSTANTIATE_TEST_SUITE_P(
    Examples, FixedPointTest,
    ::testing::Values(FixedCase{3.125, 0, 2, "3.13"}, FixedCase{2.5, 0, 0, "3"},
                      FixedCase{13.45, 0, 1, "13.4"}, FixedCase{3.456, 4, 2, "3.46"},
                      FixedCase{0.5, 4, 2, "0.50"}, FixedCase{10.5, 4, 2, "10.50"},
                      FixedCase{8.04, 4, 1, " 8.0"}, FixedCase{123.44, 4, 1, "123.4"},
                      FixedCase{-0.12, 4, 2, "-0.12"}, FixedCase{-0.001, 4, 2, "0.00"},
                      FixedCase{-0.0, 4, 2, "0.00"}, FixedCase{0.0, 7, 5, "0.00000"},
                      FixedCase{3.3355, 7, 5, "3.33550"}, FixedCase{9.995, 4, 2, "9.99"},
                      FixedCase{9.9951, 4, 2, "10.00"}, FixedCase{-2.5, 0, 0, "-3"},
                      FixedCase{0.005, 0, 2, "0.01"}, FixedCase{0.0049, 0, 2, "0.00"},
                      FixedCase{1e20, 0, 0, "100000000000000000000"},
                      FixedCase{123456789012345678901.0L, 0, 0, "123456789012345679000"},
                      FixedCase{0.99999999999999999999L, 0, 2, "1.00"},
                      FixedCase{7.0, 16, 14, "7.00000000000000"}, FixedCase{100, 0, 0, "100"},
                      FixedCase{1.0L / 3.0L, 16, 14, "0.33333333333333"}));

TEST(FixedPoint, DecimalTiesAtEighteenDigitsFollowExtendedPrecision) {
    // 1.01 − 0.85 × 0.50 in extended precision lies just above 0.585.
    const long double x = static_cast<long double>(1.01) - static_cast<long double>(0.85) * 0.50;
    // The same sum narrowed to a double writes "0.58", so the result depends on the precision of
    // the argument as passed.
    EXPECT_EQ(FixedPoint(x, 4, 2), "0.59");
    EXPECT_EQ(FixedPoint(static_cast<double>(x), 4, 2), "0.58");
}

// Reference: the 18 significant digits from the standard library's exact
// conversion (nearest, ties to even), then rounded half away from zero on the
// decimal string.
std::string Reference(long double x, int width, int decimals) {
    char buf[128];
    // Seventeen digits after the point give 18 significant digits, for example 2.5 →
    // "2.50000000000000000e+00".
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 17);
    std::string sci(buf, r.ptr);
    // The sign is taken off and put back at the end, so rounding works on the magnitude; this
    // gives half away from zero.
    const bool negative = sci[0] == '-';
    if (negative)
        sci.erase(0, 1);
    const auto ePos = sci.find('e');
    const int exp10 = std::stoi(sci.substr(ePos + 1));
    // The first digit and the 17 after the point, with the point removed.
    std::string digits = sci.substr(0, 1) + sci.substr(2, ePos - 2); // 18 digits
    // value = 0.digits × 10^(exp10 + 1)
    int pointPos = exp10 + 1; // digits before the point
    // For values below 0.1, zeros are put in front so the digits start right after the point. For
    // 0.005: exp10 = -3, pointPos = -2, two zeros are added, and pointPos becomes 0.
    if (pointPos < 0) {
        digits.insert(0, static_cast<std::size_t>(-pointPos), '0');
        pointPos = 0;
    }
    // Pads with zeros so the digit just past the last kept decimal exists; it decides the
    // rounding.
    while (static_cast<int>(digits.size()) < pointPos + decimals + 1)
        digits.push_back('0');
    const int keep = pointPos + decimals;
    // For 0.005 at 2 decimals: keep = 2, kept = "00", and digits[2] = '5', so the value rounds up
    // to "01", giving "0.01".
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    std::string kept = digits.substr(0, static_cast<std::size_t>(keep));
    // When nothing is kept (pointPos 0, decimals 0), a "0" integer digit gives the carry somewhere
    // to go. For 0.6, "0" becomes "1".
    if (kept.empty())
        kept = "0", ++pointPos;
    // The carry turns trailing 9s into 0s. If every digit was 9, a leading 1 is added and the
    // point moves right. For 9.9951 at 2 decimals: "999" → "000" → "1000", pointPos 2, giving
    // "10.00".
    if (up) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
            kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            kept.insert(0, "1"), ++pointPos;
        else
            ++kept[static_cast<std::size_t>(i)];
    }
    std::string intPart = kept.substr(0, static_cast<std::size_t>(pointPos));
    std::string fracPart = kept.substr(static_cast<std::size_t>(pointPos));
    // Removes zeros left by the padding and keeps at least one integer digit.
    while (intPart.size() > 1 && intPart[0] == '0')
        intPart.erase(0, 1);
    if (intPart.empty())
        intPart = "0";
    std::string body = intPart + (decimals > 0 ? "." + fracPart : "");
    // The sign is written only when a nonzero digit remains, so -0.001 and -0.0 at 2 decimals give
    // "0.00".
    if (negative && body.find_first_not_of("0.") != std::string::npos)
        body.insert(0, "-");
    // The width is a minimum: shorter text gets leading blanks and longer text stays whole.
    if (static_cast<int>(body.size()) < width)
        body.insert(0, static_cast<std::size_t>(width) - body.size(), ' ');
    return body;
}

TEST(FixedPoint, AgreesWithExactDecimalReferenceOnManyValues) {
    std::mt19937_64 rng(20231215);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    // Magnitudes range from about 10^-8 to 10^12, with 0 to 14 decimals.
    std::uniform_int_distribution<int> scale(-8, 12);
    std::uniform_int_distribution<int> decimals(0, 14);
    for (int i = 0; i < 200000; ++i) {
        long double x = static_cast<long double>(mantissa(rng)) * std::pow(10.0L, scale(rng));
        // Every third value is snapped to a thousandth, then moved by ±1e-19, so rounding at three
        // decimals or fewer lands next to a tie.
        if (i % 3 == 0) // values near decimal ties: k/1000 ± a little
            x = std::round(x * 1000.0L) / 1000.0L + (i % 2 ? 1e-19L : -1e-19L);
        if (i % 5 == 0) // doubles as the solvers hold them
            x = static_cast<double>(x);
        const int d = decimals(rng);
        // Widths cycle through 0 to 16, covering both padded and unpadded output.
        const int w = i % 17;
        // ASSERT stops at the first mismatch instead of reporting up to 200000 failures.
        ASSERT_EQ(FixedPoint(x, w, d), Reference(x, w, d)) << static_cast<double>(x) << " d=" << d;
    }
}

// Round trip: rounding to 14 decimals moves a value by at most 0.5e-14, well inside the 1e-13
// tolerance, and the text must parse again.
TEST(FixedPoint, WhatItWritesReadsBack) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    for (int i = 0; i < 20000; ++i) {
        const double x = value(rng);
        const std::string text = FixedPoint(x, 16, 14);
        const auto back = ParseNumberText(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_NEAR(*back, x, 1e-13);
    }
}

// Field text, inclusive bounds, width and decimals, the expected error flag, and the field text
// after Format.
struct FormatCase {
    const char* input;
    double lo, hi;
    int width, decimals;
    bool error;
    const char* output;
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, ChecksAndRewrites) {
    const auto& c = GetParam();
    std::string S = c.input;
    bool error = false;
    double temp = 0;
    // Format takes the bounds as hi then lo, the reverse of the struct order. temp is not checked.
    orva::chemistry::Format(S, error, temp, c.hi, c.lo, c.width, c.decimals);
    EXPECT_EQ(error, c.error) << c.input;
    EXPECT_EQ(S, c.output) << c.input;
}

// Accepted text is rewritten in fixed form (" 3.5" → "3.50", "2.5" at 0 decimals → "3"). Text that
// does not parse or lies outside [lo, hi] sets error and stays unchanged. Both bounds are
// inclusive: "14" and "1" pass in [1, 14], while "14.0001" and "0.999" fail.
INSTANTIATE_TEST_SUITE_P(Fields, FormatTest,
                         ::testing::Values(FormatCase{"3.5", 1, 14, 4, 2, false, "3.50"},
                                           FormatCase{" 3.5", 1, 14, 4, 2, false, "3.50"},
                                           FormatCase{"3.5 ", 1, 14, 4, 2, true, "3.5 "},
                                           FormatCase{"3,5", 1, 14, 4, 2, true, "3,5"},
                                           FormatCase{"", 1, 14, 4, 2, true, ""},
                                           FormatCase{"14", 1, 14, 4, 2, false, "14.00"},
                                           FormatCase{"14.0001", 1, 14, 4, 2, true, "14.0001"},
                                           FormatCase{"1", 1, 14, 4, 2, false, "1.00"},
                                           FormatCase{"0.999", 1, 14, 4, 2, true, "0.999"},
                                           FormatCase{"9", 0, 25, 4, 1, false, "9.0"},
                                           FormatCase{"100", 0, 500, 4, 0, false, "100"},
                                           FormatCase{"2.5", 0, 500, 4, 0, false, "3"},
                                           FormatCase{"120", 10, 200, 4, 1, false, "120.0"},
                                           FormatCase{"1e999", 0, 14, 4, 2, true, "1e999"},
                                           FormatCase{"-0.001", -1, 1, 4, 2, false, "0.00"}));

} // namespace

namespace {

// The 128-bit shortcut and the exact big-number path write the same text.
TEST(FixedPoint, ShortcutAgreesWithTheExactPathBitForBit) {
    std::mt19937_64 rng(31337);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> scale(-14, 19);
    std::uniform_int_distribution<int> decimals(0, 14);
    char fast[256], exact[256];
    // Both writers fill separate buffers and are compared over the lengths they return. The
    // failing value is printed in hexfloat so its exact bits can be reproduced.
    auto check = [&](long double x, int w, int d) {
        const int a = orva::chemistry::FixedPointTo(fast, x, w, d);
        const int b = orva::chemistry::FixedPointToReference(exact, x, w, d);
        ASSERT_EQ(std::string(fast, a), std::string(exact, b))
            << std::hexfloat << static_cast<double>(x) << " w=" << w << " d=" << d;
    };
    for (int i = 0; i < 300000; ++i) {
        // Magnitudes from 10^-14 up to near 10^20, with odd i negated and every third value
        // narrowed to a double.
        long double x = static_cast<long double>(unit(rng)) * std::pow(10.0L, scale(rng));
        if (i % 2)
            x = -x;
        if (i % 3 == 0)
            x = static_cast<double>(x);
        check(x, i % 17, decimals(rng));
    }
    // Trial pH values as the searches and the re-equilibration step them.
    double p = 3.5;
    for (int i = 0; i < 20000; ++i) {
        // Each step subtracts 0.001 in long double and narrows, so 20000 steps walk from 3.5 to
        // about -16.5.
        p = static_cast<double>(p - 0.001L);
        check(p, 7, 5);
        // The added offset grows to about 2e-5, which moves the values off the grid of
        // thousandths.
        check(p + 1e-9 * i, 16, 14);
    }
    // Powers of ten, halves and values next to them.
    for (int k = -12; k <= 18; ++k) {
        const long double t = std::pow(10.0L, k);
        // For each power of ten: the value itself, its nearest neighbours toward 0 and toward
        // 1e30, half of it and five times it, at 0, 2, 5 and 14 decimals.
        for (long double x : {t, std::nextafter(t, 0.0L), std::nextafter(t, 1e30L), t / 2, t * 5})
            for (int d : {0, 2, 5, 14})
                check(x, 4, d);
    }
}

} // namespace

namespace {

// Short texts take a shortcut; its value must be the correctly rounded one,
// the same as the standard library's conversion.
TEST(ParseNumberText, ShortcutAgreesWithCorrectRounding) {
    std::mt19937_64 rng(99);
    // Up to 15 decimal digits, the "short text" range the shortcut covers.
    std::uniform_int_distribution<std::uint64_t> digits(0, 999999999999999ull);
    std::uniform_int_distribution<int> point(0, 15);
    for (int i = 0; i < 200000; ++i) {
        std::string text = std::to_string(digits(rng));
        const int p = point(rng) % static_cast<int>(text.size() + 1);
        // The point is inserted p places from the right, so "123" gives "123." for p = 0 and
        // ".123" for p = 3; both forms are in the grammar.
        text.insert(text.size() - static_cast<std::size_t>(p), ".");
        double expected = 0;
        // from_chars gives the correctly rounded double used as the expected value.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const auto got = ParseNumberText(text);
        ASSERT_TRUE(got.has_value()) << text;
        // Exact equality: the shortcut must match correct rounding on every sampled text.
        ASSERT_EQ(*got, expected) << text;
    }
}

} // namespace
