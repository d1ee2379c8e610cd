// Calibration of the buffer capacity from a bench trial.

#include "explore/calibration.h"
#include "explore_wines.h"

#include "chemistry/number_text.h"

#include <gtest/gtest.h>

namespace orva::explore {
namespace {

using test::ExampleWines;
using test::ReadTestWine;

// Parses a cell's text with chemistry::NumberTextValue, so cells such as "100." and "99.9" are
// compared as numbers and not as strings.
double value(std::string_view text) {
    return chemistry::NumberTextValue(text);
}

// Each case runs BenchTrialCheck on a tartaric trial and checks both the message and how the two
// fields were rewritten. The rows show that the dose is checked first: "10.01" with pH "abc" gives
// the dose message. A refused dose leaves both fields untouched, so "0" stays "0" and "3.4" stays
// "3.4". A dose that passes is rewritten to two decimals even when the pH then fails ("1.5"
// becomes "1.50" beside "5.01"). An empty message means both fields passed.
TEST(BenchTrial, FieldsAreCheckedInOrderAndRewritten) {
    struct Case {
        const char *dose, *pH;
        std::string_view message;
        const char *doseAfter, *pHAfter;
    };
    // The accepted rows bound the dose at 0.01 and 10 and the pH at 1 and 5. A leading space is
    // trimmed (" 0.01" becomes "0.01"), and a comma as the decimal mark is refused.
    const Case cases[] = {
        {"1", "3.4", "", "1.00", "3.40"},
        {" 0.01", "5", "", "0.01", "5.00"},
        {"10", "1", "", "10.00", "1.00"},
        {"0", "3.4", kDoseMessage, "0", "3.4"},
        {"10.01", "abc", kDoseMessage, "10.01", "abc"},
        {"1,5", "3.4", kDoseMessage, "1,5", "3.4"},
        {"1.5", "5.01", kMeasuredpHMessage, "1.50", "5.01"},
        {"1.5", "", kMeasuredpHMessage, "1.50", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dose) + " / " + c.pH);
        BenchTrial trial{BenchAcid::Tartaric, c.dose, c.pH};
        EXPECT_EQ(BenchTrialCheck(trial), c.message);
        EXPECT_EQ(trial.dose, c.doseAfter);
        EXPECT_EQ(trial.pH, c.pHAfter);
    }
}

// The capacities step by 0.1 from 10.0 to 99.9, which is indices 0 to 899, and then by 1 from
// "100." to "200.", which is 101 more cells, for 1001 in all. The loop requires strictly rising
// values, which is what lets a bisection search the list.
TEST(BenchTrial, BufferCapacitiesAreTheCellsTheInitialDataDialogWrites) {
    const auto& cells = BufferCapacityCells();
    ASSERT_EQ(cells.size(), 1001u);
    EXPECT_EQ(cells.front(), "10.0");
    EXPECT_EQ(cells[1], "10.1");
    EXPECT_EQ(cells[899], "99.9");
    EXPECT_EQ(cells[900], "100.");
    EXPECT_EQ(cells.back(), "200.");
    for (std::size_t i = 1; i < cells.size(); ++i)
        EXPECT_LT(value(cells[i - 1]), value(cells[i])) << cells[i];
}

// The bisection rests on the forecast pH rising with the buffer capacity.
TEST(BenchTrial, ForecastpHRisesWithTheBufferCapacity) {
    // Both acids are swept over every cell, starting from a previous value of 0. The forecast pH
    // may stay level but must never fall, and even at 200. it stays below the wine's own initial
    // pH.
    const wine::TWineClass w = ReadTestWine(ExampleWines()[0]);
    for (BenchAcid acid : {BenchAcid::Tartaric, BenchAcid::Malic}) {
        const BenchTrial trial{acid, "1.50", "3.00"};
        double previous = 0;
        for (const std::string& bc : BufferCapacityCells()) {
            const double p = value(BenchForecast(w, trial, bc));
            ASSERT_GE(p, previous) << bc;
            previous = p;
        }
        EXPECT_LT(previous, value(w.pH[0]));
    }
}

// With the wine's TA set to 6.00, a tartaric dose of 1.00 gives a TA target of 6.70 and a malic
// dose of 1.34 gives 7.50. Each time, the dose written back from that target equals the dose
// given.
TEST(BenchTrial, TheDoseIsAddedThroughItsTATarget) {
    wine::TWineClass w = ReadTestWine(ExampleWines()[0]);
    w.TA[0] = "6.00";
    std::string dose, target;
    BenchForecast(w, {BenchAcid::Tartaric, "1.00", "3.40"}, "45.0", &dose, &target);
    EXPECT_EQ(target, "6.70");
    EXPECT_EQ(dose, "1.00");
    BenchForecast(w, {BenchAcid::Malic, "1.34", "3.40"}, "45.0", &dose, &target);
    EXPECT_EQ(target, "7.50");
    EXPECT_EQ(dose, "1.34");
}

// A forecast made at a known buffer capacity, calibrated on the wine with
// another capacity, finds a range that holds the known one.
TEST(Calibration, RecoversTheBufferCapacityAForecastWasMadeWith) {
    // The known capacities fall on both sides of the change from 0.1 to 1 steps, up to 150.
    const char* trueBCs[] = {"18.5", "45.0", "72.3", "150."};
    for (const auto& path : ExampleWines()) {
        const wine::TWineClass w = ReadTestWine(path);
        for (BenchAcid acid : {BenchAcid::Tartaric, BenchAcid::Malic}) {
            for (const char* bc : trueBCs) {
                SCOPED_TRACE(path.filename().string() +
                             (acid == BenchAcid::Tartaric ? " tartaric " : " malic ") + bc);
                // The pH is left empty and then filled with the forecast made at the known
                // capacity. Its size of 4 confirms the "x.xx" form that a measured pH would have.
                BenchTrial trial{acid, "1.00", ""};
                trial.pH = BenchForecast(w, trial, bc);
                ASSERT_EQ(trial.pH.size(), 4u);
                // The range [lowBC, highBC] must hold both the known and the calibrated capacity.
                // At the calibrated capacity the forecast reproduces the trial pH exactly, so the
                // residual is 0. currentBC and currentpH report the wine's own BC[0] and its
                // forecast.
                const CalibrationResult r = Calibrate(w, trial);
                ASSERT_EQ(r.error, "");
                EXPECT_TRUE(r.explained) << r.message;
                EXPECT_LE(value(r.lowBC), value(bc));
                EXPECT_GE(value(r.highBC), value(bc));
                EXPECT_LE(value(r.lowBC), value(r.calibratedBC));
                EXPECT_GE(value(r.highBC), value(r.calibratedBC));
                EXPECT_EQ(r.calibratedpH, trial.pH);
                EXPECT_EQ(BenchForecast(w, trial, r.calibratedBC), trial.pH);
                EXPECT_EQ(r.residual, 0.0);
                EXPECT_EQ(r.currentBC, w.BC[0].str());
                EXPECT_EQ(r.currentpH, BenchForecast(w, trial, w.BC[0].view()));
                // A bisection, not a walk over all 1001 capacities.
                EXPECT_LE(r.forecasts, 30);
            }
        }
    }
}

// In both unexplained cases calibratedBC is the end of the list nearest the pH. The residual has
// the sign of the forecast minus the measured pH: negative when the pH is too high, positive when
// it is too low.
TEST(Calibration, SaysSoWhenNoBufferCapacityExplainsThepH) {
    const wine::TWineClass w = ReadTestWine(ExampleWines()[0]);
    const std::string pH0 = w.pH[0].str();

    // An acid that raises the pH: nothing explains it.
    BenchTrial above{BenchAcid::Tartaric, "1.00", chemistry::FixedPoint(value(pH0) + 0.10, 0, 2)};
    CalibrationResult r = Calibrate(w, above);
    EXPECT_FALSE(r.explained);
    EXPECT_EQ(r.calibratedBC, "200.");
    EXPECT_LT(r.residual, -0.10); // 200. forecasts below the wine's own pH
    EXPECT_NE(r.message.find("No buffer capacity from 10.0 to 200. explains the measured pH of " +
                             above.pH + ": even 200. forecasts"),
              std::string::npos)
        << r.message;

    // A drop larger than the least buffered wine would show.
    BenchTrial below{BenchAcid::Malic, "0.50", "1.00"};
    r = Calibrate(w, below);
    EXPECT_FALSE(r.explained);
    EXPECT_EQ(r.calibratedBC, "10.0");
    EXPECT_GT(r.residual, 0);
    EXPECT_NE(r.message.find("even 10.0 forecasts"), std::string::npos) << r.message;

    // A dose whose TA target lies past the dialog's 14.
    r = Calibrate(w, {BenchAcid::Malic, "10.00", "3.00"});
    EXPECT_NE(r.error, "");
}

} // namespace
} // namespace orva::explore
