// Number texts: the reader on any text, the fixed-point writer on any value,
// and the field check of the data dialogs.
//
// Properties checked:
// - the reader accepts exactly the texts of the grammar (a grammatical text
//   too large for a double is no number), and its value is the correctly
//   rounded one;
// - what the writer writes, the reader reads back, within the written
//   decimals (and the 18 significant digits the writer takes);
// - the writer never cuts: the text is right-aligned to exactly the width, or
//   longer than the width without a leading blank when the number needs it;
// - the writer's fast path and its exact reference write the same text;
// - the field check either refuses and leaves the text alone, or writes the
//   value it read in fixed-point form without blanks.

#include "fuzz_check.h"

#include "chemistry/number_text.h"
#include "text/field_format.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

namespace {

using orva::chemistry::FixedPoint;
using orva::chemistry::FixedPointToReference;
using orva::chemistry::Format;
using orva::chemistry::kMaxDecimals;
using orva::chemistry::ParseNumberText;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The grammar, written out once more: leading blanks, sign, digits, point,
// digits (not both runs empty), exponent with optional sign and digits.
// Returns the position where the unsigned mantissa starts, or npos.
std::size_t grammarMantissa(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    const std::size_t start = i;
    std::size_t digits = 0;
    while (i < t.size() && isDigit(t[i]))
        ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return std::string_view::npos;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < t.size() && isDigit(t[i]))
            ++i, ++expDigits;
        if (expDigits == 0)
            return std::string_view::npos;
    }
    return i == t.size() ? start : std::string_view::npos;
}

bool sameDouble(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void checkReader(std::string_view text) {
    const auto value = ParseNumberText(text);
    const std::size_t mantissa = grammarMantissa(text);
    if (mantissa == std::string_view::npos) {
        FUZZ_CHECK(!value, "a text outside the grammar was read as a number");
        return;
    }
    const bool negative = mantissa > 0 && text[mantissa - 1] == '-';
    double reference = 0;
    const auto r = std::from_chars(text.data() + mantissa, text.data() + text.size(), reference,
                                   std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Either an overflow (no number) or an underflow (zero); the reader
        // must give one of the two.
        FUZZ_CHECK(!value || *value == 0, "an out-of-range text read as a non-zero number");
        return;
    }
    FUZZ_CHECK(r.ec == std::errc() && r.ptr == text.data() + text.size(),
               "the standard conversion refused a grammatical text");
    if (!std::isfinite(reference)) {
        FUZZ_CHECK(!value, "a text beyond the doubles was read as a number");
        return;
    }
    FUZZ_CHECK(value.has_value(), "a grammatical text was refused");
    FUZZ_CHECK(sameDouble(*value, negative ? -reference : reference),
               "the value read is not the correctly rounded one");
}

// A valid long double from raw bytes: any sign, any significand, and a
// binary exponent mostly within the range of the values the program meets
// (about 1e-60 to 1e60), else anywhere in the type's range (normals and
// subnormals, whose exact expansion is long and slow).
long double valueFromBytes(const std::uint8_t* b) {
    std::uint64_t m = 0;
    std::memcpy(&m, b, 8);
    const int raw = b[8] | ((b[9] & 0x3F) << 8);
    const int e = (b[9] & 0x40) != 0 ? raw * 2 - 16470 : raw % 400 - 200;
    const long double x = std::ldexp(static_cast<long double>(m | (1ull << 63)), e - 63);
    return (b[9] & 0x80) != 0 ? -x : x;
}

// Significant digits of a decimal text (sign, point and blanks left out,
// leading zeros not counted).
int significantDigits(std::string_view body) {
    std::size_t i = 0;
    while (i < body.size() && (body[i] == '-' || body[i] == '0' || body[i] == '.'))
        ++i;
    int n = 0;
    for (; i < body.size(); ++i)
        n += isDigit(body[i]) ? 1 : 0;
    return n;
}

void checkWriter(long double x, int width, int decimals) {
    const std::string text = FixedPoint(x, width, decimals);
    char reference[16000];
    const int refLen = FixedPointToReference(reference, x, width, decimals);
    FUZZ_CHECK(text == std::string_view(reference, static_cast<std::size_t>(refLen)),
               "fast and exact fixed-point forms differ");
    if (std::isnan(x)) {
        FUZZ_CHECK(text == "NAN", "not-a-number not written NAN");
        return;
    }
    if (std::isinf(x)) {
        FUZZ_CHECK(text == (x < 0 ? "-INF" : "INF"), "an infinity not written INF");
        return;
    }

    // Layout: blanks, then the body: [-] integer digits [. decimals].
    const int written = decimals < 0 ? 0 : (decimals > kMaxDecimals ? kMaxDecimals : decimals);
    const std::size_t blanks = text.find_first_not_of(' ');
    FUZZ_CHECK(blanks != std::string::npos, "the fixed-point form is all blanks");
    const std::string_view body = std::string_view(text).substr(blanks);
    FUZZ_CHECK(text.size() == std::max<std::size_t>(static_cast<std::size_t>(width), body.size()),
               "the fixed-point form is cut or wider than needed");
    std::size_t i = 0;
    if (body[0] == '-')
        ++i;
    const std::size_t intStart = i;
    while (i < body.size() && isDigit(body[i]))
        ++i;
    const std::size_t intDigits = i - intStart;
    FUZZ_CHECK(intDigits >= 1, "no integer digit");
    FUZZ_CHECK(intDigits == 1 || body[intStart] != '0', "a leading zero");
    if (written > 0) {
        FUZZ_CHECK(i < body.size() && body[i] == '.', "no decimal point");
        FUZZ_CHECK(body.size() - i - 1 == static_cast<std::size_t>(written),
                   "not the asked number of decimals");
        for (std::size_t k = i + 1; k < body.size(); ++k)
            FUZZ_CHECK(isDigit(body[k]), "a decimal that is no digit");
    } else {
        FUZZ_CHECK(i == body.size(), "a point or more after the integer digits");
    }
    if (body[0] == '-')
        FUZZ_CHECK(body.find_first_of("123456789") != std::string_view::npos,
                   "a minus sign on zero");

    // Read back.
    const auto back = ParseNumberText(text);
    const long double a = std::fabs(x);
    if (!back) {
        FUZZ_CHECK(a > DBL_MAX * 0.999L, "the reader refused what the writer wrote");
        return;
    }
    const long double v = *back;
    const long double decimalStep = 0.5L * std::pow(10.0L, -written);
    const long double digitStep = a == 0 ? 0 : std::pow(10.0L, std::floor(std::log10(a)) - 17);
    const long double readStep = std::fabs(v) * 0x1p-52L + 0x1p-1074L;
    FUZZ_CHECK(std::fabs(v - x) <= decimalStep + digitStep + readStep,
               "what was written does not read back within the written decimals");

    // Fewer than 16 significant digits: the value read writes the same text.
    if (significantDigits(body) <= 15)
        FUZZ_CHECK(FixedPoint(v, width, decimals) == text, "the text read back writes differently");
}

void checkField(const std::string& original, double Hi, double Lo, int width, int decimals) {
    std::string S = original;
    bool Error = true;
    double temp = 0;
    Format(S, Error, temp, Hi, Lo, width, decimals);
    const auto value = ParseNumberText(original);
    if (Error) {
        FUZZ_CHECK(S == original, "a refused field was changed");
        FUZZ_CHECK(!value || *value < Lo || *value > Hi, "a number within the bounds refused");
        return;
    }
    FUZZ_CHECK(value && *value >= Lo && *value <= Hi, "a field outside its bounds accepted");
    FUZZ_CHECK(sameDouble(temp, *value), "the field check holds another value");
    FUZZ_CHECK(S.find(' ') == std::string::npos, "a blank left in the field");
    std::string expected = FixedPoint(*value, width, decimals);
    expected.erase(0, expected.find_first_not_of(' '));
    FUZZ_CHECK(S == expected, "the field is not the fixed-point form of its value");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkReader(text);

    const int width = size > 0 ? data[0] % 24 : 4;
    const int decimals = size > 1 ? data[1] % (kMaxDecimals + 4) : 2;

    // The writer on the value of the text, as a dialog field would hold it.
    if (const auto value = ParseNumberText(text)) {
        checkWriter(*value, width, decimals);
        checkWriter(*value, 4, 2);
        checkWriter(*value, 4, 1);
    }
    // The writer on any long double the arithmetic could give.
    if (size >= 12) {
        checkWriter(valueFromBytes(data + 2), width, decimals);
    }
    if (size >= 4 && data[2] == 0xFF) {
        checkWriter(std::nan("") * ((data[3] & 1) ? -1 : 1), width, decimals);
        checkWriter(((data[3] & 1) ? -1 : 1) * HUGE_VALL, width, decimals);
    }

    // The field check with the bounds and forms of the data dialogs.
    checkField(text, 20, 0, 4, 2);
    checkField(text, 5, 1, 4, 2);
    checkField(text, 300, 0, 4, 0);
    checkField(text, 200, 10, 4, 1);
    return 0;
}
