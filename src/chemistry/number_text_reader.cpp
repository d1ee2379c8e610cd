// Reading number texts, and the choice between the fast and the reference
// path of every number text.

#include "chemistry/number_text.h"
#include "chemistry/number_text_detail.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace orva::chemistry {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::atomic<NumberTextPath> gPath{NumberTextPath::Fast};

} // namespace

namespace detail {

bool referencePath() {
    return gPath.load(std::memory_order_relaxed) == NumberTextPath::Reference;
}

} // namespace detail

using detail::kTens;
using detail::referencePath;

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

} // namespace orva::chemistry
