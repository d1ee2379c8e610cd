// The fast number-text path against the reference path, bit for bit: the
// value of a trial pH computed without its text, the 128-bit writer and the
// short-number reader, each against the exact big-number expansion read back
// by std::from_chars.

#include "chemistry/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace orva::chemistry;

// Selects a path for the life of one scope.
class PathScope {
public:
    explicit PathScope(NumberTextPath path) : previous_(CurrentNumberTextPath()) {
        SetNumberTextPath(path);
    }
    ~PathScope() { SetNumberTextPath(previous_); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    NumberTextPath previous_;
};

std::uint64_t Bits(double v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// The plain way: the fixed-point form written by the exact expansion and read
// by std::from_chars.
double ReferenceValue(long double x, int decimals) {
    std::vector<char> text(20000);
    const int len = FixedPointToReference(text.data(), x, 0, decimals);
    const PathScope reference(NumberTextPath::Reference);
    return NumberTextValue(std::string_view(text.data(), static_cast<std::size_t>(len)));
}

// Checks FixedPointValue on both paths against the plain way, for an extended
// value and, where x is a double, for the held value too; returns the number
// of mismatches (each also reported).
int CompareValue(long double x, int decimals) {
    const double want = ReferenceValue(x, decimals);
    const bool isDouble = static_cast<long double>(static_cast<double>(x)) == x;
    struct Result {
        const char* what;
        double value;
    };
    std::vector<Result> got;
    got.push_back({"fast", FixedPointValue(x, decimals)});
    if (isDouble)
        got.push_back({"fast, held", FixedPointValue(static_cast<double>(x), decimals)});
    {
        const PathScope reference(NumberTextPath::Reference);
        got.push_back({"reference", FixedPointValue(x, decimals)});
        if (isDouble)
            got.push_back({"reference, held", FixedPointValue(static_cast<double>(x), decimals)});
    }
    int bad = 0;
    for (const Result& r : got) {
        if (Bits(r.value) != Bits(want)) {
            ADD_FAILURE() << r.what << ": x = " << FixedPoint(x, 0, 25) << " decimals " << decimals
                          << ": " << FixedPoint(r.value, 0, 25)
                          << " != " << FixedPoint(want, 0, 25);
            ++bad;
        }
    }
    return bad;
}

// x with its last significand bit moved by `ulps` (doubles and extended).
double NextDouble(double x, int ulps) {
    for (int i = 0; i < std::abs(ulps); ++i)
        x = std::nextafter(x, ulps > 0 ? 1e300 : -1e300);
    return x;
}
long double NextExtended(long double x, int ulps) {
    for (int i = 0; i < std::abs(ulps); ++i)
        x = std::nextafter(x, ulps > 0 ? 1e300L : -1e300L);
    return x;
}

TEST(FixedPointValue, SpecialValuesReadAsTheirTexts) {
    // NAN and INF are no number texts and read as 0; negative zero and
    // negative values that round to zero are written without a sign.
    for (int d : {0, 5, 14, 22, 23, 30}) {
        for (long double x : {std::numeric_limits<long double>::quiet_NaN(),
                              std::numeric_limits<long double>::infinity(),
                              -std::numeric_limits<long double>::infinity(), 0.0L, -0.0L, -1e-30L,
                              1e-30L, std::numeric_limits<long double>::denorm_min(),
                              -std::numeric_limits<long double>::denorm_min(),
                              std::numeric_limits<long double>::max(),
                              std::numeric_limits<long double>::lowest(), 1e300L, -1e300L})
            CompareValue(x, d);
    }
    EXPECT_EQ(Bits(FixedPointValue(-0.0L, 5)), Bits(0.0));
    EXPECT_EQ(Bits(FixedPointValue(-0.000001L, 5)), Bits(0.0));
}

TEST(FixedPointValue, KnownTrialValues) {
    EXPECT_EQ(FixedPointValue(3.3355L, 5), 3.3355); // written 3.33550
    EXPECT_EQ(FixedPointValue(3.125L, 2), 3.13);
    EXPECT_EQ(FixedPointValue(2.5L, 0), 3.0);
    EXPECT_EQ(FixedPointValue(13.45, 1), 13.4); // the double lies just below 13.45
    EXPECT_EQ(FixedPointValue(-2.5L, 0), -3.0);
}

// Random values over every magnitude the program meets and far beyond, with
// every count of decimals the program uses and more.
TEST(FixedPointValue, AgreesWithTheTextOnRandomValues) {
    std::mt19937_64 rng(20240601);
    std::uniform_real_distribution<double> exponent(-14.0, 22.0);
    int bad = 0;
    for (int i = 0; i < 60000 && bad < 20; ++i) {
        const double x = std::pow(10.0, exponent(rng)) * ((rng() & 1) ? -1 : 1);
        const int d = static_cast<int>(rng() % 24);
        bad += CompareValue(x, d);
        // A full 64-bit significand, as the extended expressions give.
        long double y = x;
        std::uint64_t m = 0;
        std::memcpy(&m, &y, sizeof m);
        m ^= rng() & 0x7FFull;
        std::memcpy(&y, &m, sizeof m);
        bad += CompareValue(y, d);
    }
    EXPECT_EQ(bad, 0);
}

// Values next to the places where the rounding turns: half a unit of the last
// written place (the first dropped digit 4 or 5), and half a unit of the
// eighteenth significant digit just below it (…4999|5, where the expansion's
// tie to even decides what the written form sees). The nearest double and
// the nearest extended value of each such decimal, and their neighbours.
TEST(FixedPointValue, AgreesWithTheTextNextToRoundingEdges) {
    std::mt19937_64 rng(77);
    int bad = 0;
    const std::vector<std::string> tails = {
        "5",       "4999",     "49995",     "499949",     "4995",       "49949999",
        "5000001", "45",       "449",       "9999",       "99995",      "0000000001",
        "4999995", "49999995", "499999995", "4999999995", "49999999995"};
    for (int i = 0; i < 6000 && bad < 20; ++i) {
        const std::string& tail = tails[rng() % tails.size()];
        const int intDigits = 1 + static_cast<int>(rng() % 4);
        const int d = static_cast<int>(rng() % 16);
        // The digits as one integer M and the decimals k: x = M / 10^k.
        std::string digits;
        for (int k = 0; k < intDigits + d; ++k)
            digits += static_cast<char>('0' + (k == 0 ? 1 + rng() % 9 : rng() % 10));
        digits += tail;
        const int k = d + static_cast<int>(tail.size());
        const std::string text = digits.substr(0, static_cast<std::size_t>(intDigits)) + "." +
                                 digits.substr(static_cast<std::size_t>(intDigits));
        const double x = NumberTextValue(text);
        for (int u = -3; u <= 3; ++u)
            bad += CompareValue(NextDouble(x, u), d);
        if (digits.size() <= 19) {
            // M and 10^k are exact extended values: one division rounds.
            const long double M = static_cast<long double>(std::stoull(digits));
            long double tens = 1;
            for (int j = 0; j < k; ++j)
                tens *= 10;
            const long double y = M / tens;
            for (int u = -3; u <= 3; ++u)
                bad += CompareValue(NextExtended(y, u), d);
        }
    }
    EXPECT_EQ(bad, 0);
}

// The trial values the loops hand over: a search walking down from a pH in
// steps of 0.001 (5 decimals) and a re-equilibration moving the pH by
// fractions of a millionth (14 decimals), each a held double.
TEST(FixedPointValue, AgreesWithTheTextOnTrialPHWalks) {
    int bad = 0;
    double p = 25.08;
    for (int i = 0; i < 25000 && bad < 20; ++i) {
        p = static_cast<double>(p - 0.001L);
        bad += CompareValue(p, 5);
    }
    double q = 3.5;
    for (int i = 0; i < 40000 && bad < 20; ++i) {
        q = static_cast<double>(q + (0.3L - 0.29L * (i % 7) / 6) * (0.0001L / 150.0L) / 0.04L);
        bad += CompareValue(q, 14);
    }
    EXPECT_EQ(bad, 0);
}

TEST(NumberTextPath, TheReaderGivesTheSameValueOnBothPaths) {
    std::mt19937_64 rng(5);
    int bad = 0;
    for (int i = 0; i < 20000 && bad < 20; ++i) {
        // Cell-like and trial-like texts: up to 17 digits around a point.
        std::string text;
        if (rng() % 4 == 0)
            text += ' ';
        if (rng() % 5 == 0)
            text += '-';
        const int intDigits = static_cast<int>(rng() % 4);
        const int fracDigits = static_cast<int>(rng() % 17);
        for (int k = 0; k < intDigits; ++k)
            text += static_cast<char>('0' + rng() % 10);
        text += '.';
        for (int k = 0; k < fracDigits; ++k)
            text += static_cast<char>('0' + rng() % 10);
        if (intDigits + fracDigits == 0)
            text += '0';
        const auto fast = ParseNumberText(text);
        std::optional<double> reference;
        {
            const PathScope r(NumberTextPath::Reference);
            reference = ParseNumberText(text);
        }
        ASSERT_TRUE(fast.has_value()) << text;
        ASSERT_TRUE(reference.has_value()) << text;
        if (Bits(*fast) != Bits(*reference)) {
            ADD_FAILURE() << text;
            ++bad;
        }
    }
    EXPECT_EQ(bad, 0);
}

TEST(NumberTextPath, TheWriterGivesTheSameTextOnBothPaths) {
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> exponent(-12.0, 20.0);
    for (int i = 0; i < 20000; ++i) {
        const double x = std::pow(10.0, exponent(rng)) * ((rng() & 1) ? -1 : 1);
        const int d = static_cast<int>(rng() % 16);
        const std::string fast = FixedPoint(x, 16, d);
        std::string reference;
        {
            const PathScope r(NumberTextPath::Reference);
            reference = FixedPoint(x, 16, d);
        }
        ASSERT_EQ(fast, reference) << d;
    }
}

} // namespace
