/*
 * Computes the cascade offset for a new wine window and the integer spans for tiling windows over
 * a length.
 */
#include "rules/window_rules.h"

namespace orva::app {

int WineWindowOffset(int windowsBefore) {
    const int step = ((windowsBefore % 8) + 8) % 8;
    return 30 * step;
}

std::vector<TileSpan> TileSpans(int count, int total) {
    std::vector<TileSpan> spans;
    if (count <= 0)
        return spans;
    spans.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int from = total * i / count;
        // The spans abut and add up to total: 3 windows over 100 give 0+33, 33+33 and 66+34.
        const int to = total * (i + 1) / count;
        spans.push_back({from, to - from});
    }
    return spans;
}

} // namespace orva::app
