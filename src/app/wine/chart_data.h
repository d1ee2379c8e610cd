#pragma once
// What the chart of a wine shows: one point per treatment number from the
// initial data to the last treatment, with the values of its cells. No
// widgets here.

#include "findings/findings.h"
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

// A row of the chart with at least one error finding: marked on the pH line.
struct ErrorMark {
    int number = 0;
    std::optional<double> pH;           // the row's pH, when its cell holds a number
    std::vector<std::string> sentences; // the error findings of the row, Windows-1252
};

// The rows among `points` with an error finding, in order of number, each
// once. Warnings, notes and findings about the file are not marked.
std::vector<ErrorMark> ErrorMarks(const std::vector<ChartPoint>& points,
                                  const std::vector<findings::Finding>& found);

} // namespace orva::app
