/*
 * Converts text between Windows-1252 bytes and UTF-8. Both directions share the kHigh table for
 * bytes 0x80 to 0x9F, and every other byte has the same value as its code point. Cp1252ToUtf8 maps
 * each byte to a code point and encodes it with appendUtf8. Utf8ToCp1252 decodes UTF-8 and maps
 * back, writing '?' for anything it cannot read or represent.
 */
#include "codepage.h"

#include <cstdint>

namespace orva::wine {

namespace {
// Code points of bytes 0x80 to 0x9F; 0 where the code page leaves a byte undefined.
constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Encodes in one to four bytes chosen by the code point's range, putting six payload bits in each
// continuation byte.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
} // namespace

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    // Each byte becomes at most three UTF-8 bytes, since every kHigh entry is below 0x10000.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        const auto b = static_cast<std::uint8_t>(ch);
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0)
            c = kHigh[b - 0x80] != 0 ? kHigh[b - 0x80] : b; // undefined bytes map to C1 controls
        appendUtf8(out, c);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<std::uint8_t>(text[i]);
        char32_t c = 0;
        int extra = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else {
            // A byte that cannot start a sequence becomes one '?', and decoding resumes at the
            // next byte.
            out += '?';
            ++i;
            continue;
        }
        bool ok = i + static_cast<std::size_t>(extra) < text.size() + 0;
        for (int k = 1; ok && k <= extra; ++k) {
            const auto cb = static_cast<std::uint8_t>(text[i + static_cast<std::size_t>(k)]);
            if ((cb & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (cb & 0x3F);
        }
        if (!ok) {
            out += '?';
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(extra) + 1;
        // Below 0x80 and from 0xA0 to 0xFF the byte equals the code point, so U+00E9 becomes byte
        // 0xE9.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        char mapped = '?';
        // An undefined slot matches its own C1 code point, so byte 0x81, read as U+0081, comes
        // back as 0x81; any code point the table lacks becomes '?'.
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] == c || (kHigh[k] == 0 && c == static_cast<char32_t>(0x80 + k))) {
                mapped = static_cast<char>(0x80 + k);
                break;
            }
        out += mapped;
    }
    return out;
}

} // namespace orva::wine
