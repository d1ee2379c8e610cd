#pragma once
// Buffer capacity from a titration series: the buret readings become
// millimoles of titrant per litre of titrated solution, fitted against pH by
// least squares; the slope, scaled to the undiluted wine, is the buffer
// capacity.

#include "field_checks.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace orva::calculators {

inline constexpr int kMinTitrationPoints = 4;
inline constexpr int kMaxTitrationPoints = 8;

// The texts of one regression: the three titration constants as stored in the
// environment record (BCWineVolume, BCWaterVolume, BCMolarity) and the boxes
// of the titration dialog. An empty text counts as 0. Rows beyond n are never
// read.
struct BCRegressionData {
    std::string WineVolume;      // ml
    std::string WaterVolume;     // ml
    std::string Molarity;        // mol/L
    int n = kMinTitrationPoints; // 4 to 8: 4 + the index of the selected radio item
    std::array<std::string, kMaxTitrationPoints> pH;
    std::array<std::string, kMaxTitrationPoints> Buret;
};

// The numbers of a regression, step by step.
struct BCRegressionValues {
    double Vw = 0, Vd = 0, M = 0;                // the constants
    std::array<double, kMaxTitrationPoints> x{}; // pH
    std::array<double, kMaxTitrationPoints> b{}; // titrant added since the first point, ml
    std::array<double, kMaxTitrationPoints> y{}; // titrant in the titrated solution, mM
    double slope = 0, intercept = 0, r = 0;
    double BC = 0; // mM per pH unit of the wine
};

// Runs the regression. Returns the error message when a text is no number or
// a step is undefined (see bc_regression.cpp for the texts); `values` is then
// only partly filled and must not be shown.
std::optional<std::string> ComputeBCRegression(const BCRegressionData& data,
                                               BCRegressionValues& values);

// The five lines of the result window.
std::vector<std::string> BCRegressionLines(const BCRegressionValues& values);

// ComputeBCRegression followed by BCRegressionLines.
CalculationResult BCRegression(const BCRegressionData& data);

} // namespace orva::calculators
