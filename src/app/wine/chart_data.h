#pragma once
// What the chart of a wine shows: one point per treatment number from the
// initial data to the last treatment, with the values of its cells. No
// widgets here.

#include "wine/wine_class.h"

#include <optional>
#include <string>
#include <vector>

namespace orva::app {

struct ChartPoint {
    int number = 0;
    std::string label; // the number and the treatment name, Windows-1252
    // The cells read as numbers; a cell that holds no number has no point.
    std::optional<double> pH, TA, MA, Tartaric, K;
};

// Points for the treatment numbers 0 to the treatment count.
std::vector<ChartPoint> ChartPoints(const wine::TWineClass& wine);

} // namespace orva::app
