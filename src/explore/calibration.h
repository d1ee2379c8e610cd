#pragma once
// Calibration of the buffer capacity from a bench trial: a measured dose of
// tartaric or malic acid is added to a sample of the wine and its pH measured
// again. The buffer capacity sought is the one at which the forecast of that
// dose gives the measured pH, to the printed precision.

#include "wine/wine_class.h"

#include <string>
#include <string_view>
#include <vector>

namespace orva::explore {

enum class BenchAcid { Tartaric, Malic };

// The trial as typed: the dose (g/L of the acid) and the pH measured after it.
struct BenchTrial {
    BenchAcid acid = BenchAcid::Tartaric;
    std::string dose;
    std::string pH;
};

// The checks of the trial's fields, in order: the dose from 0.01 to 10 g/L
// and the pH from 1 to 5 (the range of the initial data), each rewritten
// with two decimals when it passes. Returns the message of the first bad
// field, or an empty text.
inline constexpr std::string_view kDoseMessage =
    "Dose is out of Range. Please enter a value between 0.01 and 10.";
inline constexpr std::string_view kMeasuredpHMessage =
    "pH is out of Range. Please enter a value between 1 and 5.";
std::string BenchTrialCheck(BenchTrial& trial);

// The buffer capacities the Initial Data dialog can store between its bounds
// 10 and 200, in increasing order: 10.0, 10.1, …, 99.9, then 100., 101., …,
// 200. (a value of 100 or more keeps no decimal in its four characters).
const std::vector<std::string>& BufferCapacityCells();

struct CalibrationResult {
    std::string error;      // the trial cannot be forecast on this wine
    bool explained = false; // some buffer capacity forecasts the measured pH
    std::string currentBC;  // BC of the initial data
    std::string currentpH;  // the forecast pH of the trial at the current BC
    std::string calibratedBC;
    std::string calibratedpH;  // the forecast pH at the calibrated BC
    double residual = 0;       // calibrated forecast − measured pH, printed values
    std::string lowBC, highBC; // every BC from low to high forecasts the measured pH
    std::string modelledDose;  // the dose as the forecast applies it (AddQuant)
    std::string targetCell;    // the TA target that stands for the dose
    std::string message;       // what the result means, in one or two sentences
    int forecasts = 0;         // forecasts run
};

// The forecast of the trial on a copy of the wine's initial data (its
// treatments left out) at the buffer capacity cell `bc`: the dose is added as
// the addition of the acid to the TA target it raises the sample to, which
// the tartaric addition turns back into the dose by its 0.7 allowance and the
// malic addition by 150/134. Returns the pH cell of the forecast and sets
// `modelledDose` and `targetCell`.
std::string BenchForecast(const wine::TWineClass& wine, const BenchTrial& trial,
                          std::string_view bc, std::string* modelledDose = nullptr,
                          std::string* targetCell = nullptr);

// Bisection over BufferCapacityCells() for the range of buffer capacities
// whose forecast of the trial prints the measured pH; the calibrated value is
// the middle of that range. The trial must have passed BenchTrialCheck. The
// wine is only read.
CalibrationResult Calibrate(const wine::TWineClass& wine, const BenchTrial& trial);

} // namespace orva::explore
