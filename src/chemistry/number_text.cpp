// Writing numbers in fixed-point form: rounding the 18 significant digits to
// the decimals asked for, the sign, the point and the blanks in front.

#include "chemistry/number_text.h"
#include "chemistry/number_text_detail.h"

#include <cassert>
#include <cmath>
#include <cstring>

namespace orva::chemistry {

using detail::Decimal18Exact;
using detail::Decimal18Fast;
using detail::incrementDigits;
using detail::kDigitCapacity;
using detail::referencePath;

static_assert(kDigitCapacity >= kMaxFixedPointLength,
              "the digit buffers hold any fixed-point form");

namespace {

int FixedPointImpl(char* out, long double x, int width, int decimals, bool exactOnly) {
    if (decimals < 0)
        decimals = 0;
    if (decimals > kMaxDecimals)
        decimals = kMaxDecimals;
    // The form is a counted text (the length is returned), never a C string.
    if (std::isnan(x)) {
        std::memcpy(out, "NAN", 3); // NOLINT(bugprone-not-null-terminated-result)
        return 3;
    }
    if (std::isinf(x)) {
        if (x < 0) {
            std::memcpy(out, "-INF", 4); // NOLINT(bugprone-not-null-terminated-result)
            return 4;
        }
        std::memcpy(out, "INF", 3); // NOLINT(bugprone-not-null-terminated-result)
        return 3;
    }
    const bool negative = std::signbit(x);
    const long double a = negative ? -x : x;

    static thread_local char digs[kDigitCapacity];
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
    char body[kDigitCapacity];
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
    assert(bl <= kMaxFixedPointLength);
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

namespace detail {

// The value through the text itself: written, then read.
[[gnu::noinline]] double valueThroughText(long double x, int decimals) {
    char text[kDigitCapacity];
    const int len = FixedPointTo(text, x, 0, decimals);
    return NumberTextValue(std::string_view(text, static_cast<std::size_t>(len)));
}

} // namespace detail

std::string FixedPoint(long double x, int width, int decimals) {
    static thread_local char buf[kDigitCapacity];
    if (width > 64) {
        std::string s(static_cast<std::size_t>(width) + sizeof buf, '\0');
        s.resize(static_cast<std::size_t>(FixedPointTo(s.data(), x, width, decimals)));
        return s;
    }
    return std::string(buf, static_cast<std::size_t>(FixedPointTo(buf, x, width, decimals)));
}

} // namespace orva::chemistry
