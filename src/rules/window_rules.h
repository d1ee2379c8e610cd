#pragma once
// The plain rules of the wine windows that need no widgets: the extension of
// a wine file name, where a new wine window goes and how windows are tiled.
// The desktop program wraps them in Qt types (app/shell/shell_rules.h); the
// command line can use them as they are.

#include <string>
#include <string_view>
#include <vector>

namespace orva::app {

// A wine file ends in ".orv" or ".ORV"; any other ending is replaced by
// ".orv", which is added to a name without one. The extension is the part from
// the last point of the file name on; a point in a folder name does not count.
// For any character type whose '/' and '.' are the ASCII ones (char for UTF-8
// or single-byte names, char16_t for UTF-16).
template <class Char> std::basic_string<Char> WithWineExtension(std::basic_string_view<Char> name) {
    constexpr Char kSlash = static_cast<Char>('/');
    constexpr Char kDot = static_cast<Char>('.');
    const std::size_t slash = name.rfind(kSlash);
    const std::size_t dot = name.rfind(kDot);
    const bool hasExtension = dot != std::basic_string_view<Char>::npos &&
                              (slash == std::basic_string_view<Char>::npos || dot > slash);
    if (hasExtension) {
        const std::basic_string_view<Char> extension = name.substr(dot);
        const auto is = [&extension](const char* ascii) {
            const std::string_view want(ascii);
            if (extension.size() != want.size())
                return false;
            for (std::size_t i = 0; i < want.size(); ++i)
                if (extension[i] != static_cast<Char>(want[i]))
                    return false;
            return true;
        };
        if (is(".orv") || is(".ORV"))
            return std::basic_string<Char>(name);
    }
    std::basic_string<Char> result(hasExtension ? name.substr(0, dot) : name);
    for (const char c : std::string_view(".orv"))
        result.push_back(static_cast<Char>(c));
    return result;
}

// How far right and down (the same on both edges) a wine window goes when
// `windowsBefore` wine windows are open: 30 × (N mod 8).
int WineWindowOffset(int windowsBefore);

// One window's share of a tiled length: from `From` for `Length`.
struct TileSpan {
    int From;
    int Length;
};

// The shares of `count` windows tiled over `total` (the height when tiled
// one above the other, the width when side by side); none when count ≤ 0.
std::vector<TileSpan> TileSpans(int count, int total);

} // namespace orva::app
