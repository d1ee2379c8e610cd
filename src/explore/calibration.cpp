/*
 * Calibrates the buffer capacity from a bench trial by finding the buffer capacity cells whose
 * forecast of the trial prints the measured pH. BenchTrialCheck checks the typed fields and
 * rewrites them in place. doseTarget turns the dose into the TA target the acid's addition dialog
 * would take. BenchForecast forecasts that one addition on a copy of the wine. Calibrate bisects
 * the fixed list of cells, forecasting each probed cell at most once, and picks the middle of the
 * matching run or, failing that, the nearest cell. Calibrate reads the dose and pH as numbers, so
 * the trial must have passed BenchTrialCheck first.
 */
#include "explore/calibration.h"

#include "chemistry/number_text.h"
#include "forecast/calculate.h"
#include "rules/treatment_checks.h"
#include "text/field_format.h"

#include <optional>

namespace orva::explore {

namespace {

constexpr double kTartaricAllowance = 0.7; // the tartaric addition's TA divisor

// Any acid that is not Tartaric maps to the malic command.
app::TreatmentCommand commandOf(BenchAcid acid) {
    return acid == BenchAcid::Tartaric ? app::TreatmentCommand::Tartaric
                                       : app::TreatmentCommand::Malic;
}

// The TA target (as the dialog writes it) that makes the addition add the
// dose, or nothing when it lies outside the dialog's range.
std::optional<std::string> doseTarget(const wine::TWineClass& wine, const BenchTrial& trial) {
    const long double dose = chemistry::NumberTextValue(trial.dose);
    const long double ta0 = chemistry::NumberTextValue(wine.TA[0]);
    const long double rise =
        trial.acid == BenchAcid::Tartaric ? dose * kTartaricAllowance : dose * 150 / 134;
    const std::string typed = chemistry::FixedPoint(ta0 + rise, 0, 2);
    // An empty optional here is how Calibrate and BenchForecast learn that the dose would take the
    // sample outside the dialog's bounds.
    return app::TargetRangeCheck(typed, app::SpecOf(commandOf(trial.acid)).Bounds);
}

std::string formatted(double v, int decimals) {
    return chemistry::FixedPoint(v, 0, decimals);
}

} // namespace

std::string BenchTrialCheck(BenchTrial& trial) {
    bool error = false;
    double temp = 0;
    // On success Format rewrites the field in place, which is why the trial is taken by non-const
    // reference. The dose is checked first, so its message is returned when both fields are bad.
    chemistry::Format(trial.dose, error, temp, 10, 0.01, 4, 2);
    if (error)
        return std::string(kDoseMessage);
    chemistry::Format(trial.pH, error, temp, 5, 1, 4, 2);
    if (error)
        return std::string(kMeasuredpHMessage);
    return {};
}

const std::vector<std::string>& BufferCapacityCells() {
    // Built once, on first use, by the lambda. The list holds 900 cells from 10.0 to 99.9 and 101
    // cells from 100 to 200, 1001 in all.
    static const std::vector<std::string> cells = [] {
        std::vector<std::string> list;
        for (int tenths = 100; tenths < 1000; ++tenths)
            list.push_back(chemistry::FixedPoint(tenths / 10.0L, 4, 1));
        for (int whole = 100; whole <= 200; ++whole)
            list.push_back(chemistry::FixedPoint(whole, 4, 1).substr(0, 4));
        return list;
    }();
    return cells;
}

std::string BenchForecast(const wine::TWineClass& wine, const BenchTrial& trial,
                          std::string_view bc, std::string* modelledDose, std::string* targetCell) {
    const auto target = doseTarget(wine, trial);
    // A dose outside the dialog's range gives an empty pH text rather than a forecast.
    if (!target)
        return {};
    wine::TWineClass sample = wine;
    // Every treatment from the last down to number 1 is cleared, so only the trial's addition,
    // written next as treatment 1, acts on the sample.
    for (int n = wine::kTreatmentNumbers - 1; n >= 1; --n)
        wine::ClearTreatment(sample, n);
    // The initial data's buffer capacity is the one cell varied between forecasts.
    sample.BC[0] = bc;
    app::WriteTreatmentInputs(sample, 1, commandOf(trial.acid), 1, *target);
    forecast::Calculate(sample);
    if (modelledDose)
        *modelledDose = sample.AddQuant[1].str();
    if (targetCell)
        *targetCell = sample.TargetValues[1].str();
    return sample.pH[1].str();
}

CalibrationResult Calibrate(const wine::TWineClass& wine, const BenchTrial& trial) {
    CalibrationResult result;
    result.currentBC = wine.BC[0].str();
    if (!doseTarget(wine, trial)) {
        result.error = "This dose would take the TA of the sample beyond 14 g/L, the highest "
                       "target of the addition; the trial can not be forecast.";
        return result;
    }
    const double measured = chemistry::NumberTextValue(trial.pH);
    const std::vector<std::string>& cells = BufferCapacityCells();
    // Caches, one per cell, so the two bisections share forecasts; result.forecasts counts only
    // the forecasts actually run.
    std::vector<std::optional<double>> forecastpH(cells.size());
    std::vector<std::string> forecastText(cells.size());
    auto pHAt = [&](std::size_t i) {
        if (!forecastpH[i]) {
            forecastText[i] = BenchForecast(wine, trial, cells[i]);
            forecastpH[i] = chemistry::NumberTextValue(forecastText[i]);
            ++result.forecasts;
        }
        return *forecastpH[i];
    };
    // The forecast pH rises with the buffer capacity (the same dose moves a
    // better-buffered wine less), so the capacities that print the measured
    // pH form one run: from the first whose pH is not below it to the last
    // whose pH is not above it.
    auto firstWhere = [&](auto pred) {
        // Lower-bound bisection. It needs pred to be false on a prefix of the cells and true on
        // the rest, and it returns cells.size() when pred is never true.
        std::size_t lo = 0, hi = cells.size();
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (pred(pHAt(mid)))
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    // Cells in [low, high) forecast exactly the measured pH. Example: if cells 5, 6 and 7 print
    // 3.40 and 3.40 was measured, then low is 5 and high is 8.
    const std::size_t low = firstWhere([&](double p) { return p >= measured; });
    const std::size_t high = firstWhere([&](double p) { return p > measured; });

    // The forecast at the wine's own buffer capacity bypasses the cache, since that value need not
    // be one of the cells, and so it is counted here.
    result.currentpH =
        BenchForecast(wine, trial, wine.BC[0].view(), &result.modelledDose, &result.targetCell);
    ++result.forecasts;

    const std::string lowest = cells.front(), highest = cells.back();
    std::size_t chosen = 0;
    if (low < high) {
        result.explained = true;
        // The lower middle of the run: a low of 5 and a high of 8 give 6, while a low of 5 and a
        // high of 7 give 5.
        chosen = low + (high - 1 - low) / 2;
        result.lowBC = cells[low];
        result.highBC = cells[high - 1];
        result.message = "A buffer capacity from " + result.lowBC + " to " + result.highBC +
                         " forecasts the measured pH of " + trial.pH + "; the middle, " +
                         cells[chosen] + ", is the calibrated value.";
    } else if (low == cells.size()) {
        // Every cell forecasts below the measured pH, so the highest cell is the nearest one.
        chosen = cells.size() - 1;
        result.message = "No buffer capacity from " + lowest + " to " + highest +
                         " explains the measured pH of " + trial.pH + ": even " + highest +
                         " forecasts " + formatted(pHAt(chosen), 2) + ".";
    } else if (low == 0) {
        // Here high is 0 as well: even the first cell forecasts above the measured pH, and chosen
        // stays 0.
        result.message = "No buffer capacity from " + lowest + " to " + highest +
                         " explains the measured pH of " + trial.pH + ": even " + lowest +
                         " forecasts " + formatted(pHAt(0), 2) + ".";
    } else {
        // The forecast steps over the measured pH between two neighbours.
        const double below = pHAt(low - 1), above = pHAt(low);
        // The nearer neighbour wins, and a tie goes to the lower cell. With 3.40 measured, 3.39
        // below and 3.42 above, the gap of 0.01 is at most 0.02, so low − 1 is chosen.
        chosen = measured - below <= above - measured ? low - 1 : low;
        result.message = "No buffer capacity from " + lowest + " to " + highest +
                         " forecasts exactly the measured pH of " + trial.pH + ": " +
                         cells[low - 1] + " forecasts " + formatted(below, 2) + " and " +
                         cells[low] + " forecasts " + formatted(above, 2) + ".";
    }
    result.calibratedBC = cells[chosen];
    // The middle of a run need not have been probed by either bisection, so this fills
    // forecastText for the chosen cell.
    pHAt(chosen);
    result.calibratedpH = forecastText[chosen];
    // In the explained case the chosen cell's pH equals the measured value, so the residual is 0.
    result.residual = static_cast<double>(static_cast<long double>(*forecastpH[chosen]) - measured);
    return result;
}

} // namespace orva::explore
