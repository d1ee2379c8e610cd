// A sweep forecasts the treatments before the swept one once, and for each
// point only the swept treatment and those after it. These tests hold that
// shortcut to a whole recalculation: every cell of every row, the status of
// every row and the solver's step counts.

#include "explore/explore_wines.h"
#include "explore/sweep.h"

#include "chemistry/number_text.h"
#include "forecast/calculate.h"
#include "forecast/calculate_rows.h"
#include "forecast/solver_trace.h"
#include "wine/wine_file.h"

#include <gtest/gtest.h>

namespace orva::explore {
namespace {

using test::ExampleWines;
using test::ReadTestWine;

std::vector<std::filesystem::path> ChainedWines() {
    const std::filesystem::path dir = ORVA_BENCH_WINES;
    return {dir / "16-six-chained.orv", dir / "17-ten-every-kind.orv"};
}

std::vector<std::filesystem::path> AllWines() {
    std::vector<std::filesystem::path> all = ExampleWines();
    for (const auto& p : ChainedWines())
        all.push_back(p);
    return all;
}

struct Steps {
    long search, precipitation, reequilibration, passes;
    friend bool operator==(const Steps&, const Steps&) = default;
};

Steps LastSteps() {
    const forecast::SolverTrace& t = forecast::LastSolverTrace();
    return {t.searchSteps, t.precipitationSteps, t.reequilibrationSteps, t.passes};
}

TEST(SweepBase, ARecalculationInTwoPartsLeavesTheCellsOfAWholeOne) {
    for (const auto& path : AllWines()) {
        SCOPED_TRACE(path.filename().string());
        const wine::TWineClass w = ReadTestWine(path);
        wine::TWineClass whole = w;
        forecast::RowStatuses wholeStatuses{};
        forecast::Calculate(whole, &wholeStatuses);
        const int count = wine::TreatmentCount(w);
        for (int k = 1; k <= count; ++k) {
            SCOPED_TRACE("from treatment " + std::to_string(k));
            wine::TWineClass parts = w;
            forecast::RowStatuses before{}, after{};
            forecast::CalculateRows(parts, 1, k - 1, &before);
            forecast::CalculateRows(parts, k, wine::kTreatmentNumbers - 1, &after);
            EXPECT_EQ(wine::BuildWineRec(parts).bytes, wine::BuildWineRec(whole).bytes);
            for (int n = 0; n < wine::kTreatmentNumbers; ++n) {
                const auto i = static_cast<std::size_t>(n);
                EXPECT_EQ(n < k ? before[i] : after[i], wholeStatuses[i]) << "row " << n;
                EXPECT_EQ(n < k ? after[i] : before[i], forecast::RowStatus::kNotRecalculated);
            }
        }
    }
}

// The chained wines as read, and the first of them with its initial buffer
// capacity changed and not yet recalculated: its stored rows are stale, so a
// sweep that took them as they are would be caught.
std::vector<std::pair<std::string, wine::TWineClass>> SweptWines() {
    std::vector<std::pair<std::string, wine::TWineClass>> wines;
    for (const auto& path : ChainedWines())
        wines.emplace_back(path.filename().string(), ReadTestWine(path));
    wine::TWineClass stale = wines.front().second;
    stale.BC[0] = "150.";
    wine::TWineClass recalculated = stale;
    forecast::Calculate(recalculated);
    EXPECT_NE(wine::BuildWineRec(stale).bytes, wine::BuildWineRec(recalculated).bytes);
    wines.emplace_back("stale rows", stale);
    return wines;
}

// Every point of a later treatment, against the whole recalculation of the
// wine with the target typed by hand.
TEST(SweepBase, APointOfALaterTreatmentEqualsAWholeRecalculation) {
    for (const auto& [name, w] : SweptWines()) {
        SCOPED_TRACE(name);
        const int count = std::min(wine::TreatmentCount(w), wine::kMaxUserTreatments);
        int treatmentsForecast = 0; // some ranges lie wholly outside what a dialog takes
        for (int n = 2; n <= count; ++n) {
            SCOPED_TRACE("treatment " + std::to_string(n));
            const double t = chemistry::NumberTextValue(w.TargetValues[n]);
            const PlanResult planned = PlanSweep(w, {n, t - 0.20, t + 0.20, 0.10});
            if (!planned.plan)
                continue; // a calcium carbonate addition: no dialog edits it
            const wine::TWineClass base = SweepBase(w, *planned.plan);
            int forecast = 0;
            for (std::size_t i = 0; i < planned.plan->targets.size(); ++i) {
                wine::TWineClass scratch;
                const SweepPoint p = SweepPointAt(w, base, *planned.plan, i, scratch);
                SCOPED_TRACE("target " + p.typed);
                if (p.status != PointStatus::Forecast)
                    continue;
                ++forecast;
                const Steps swept = LastSteps();
                wine::TWineClass byHand = w;
                byHand.TargetValues[n] = scratch.TargetValues[n];
                byHand.Modified = true;
                forecast::Calculate(byHand);
                EXPECT_EQ(LastSteps(), swept); // the last solver took the same steps
                EXPECT_EQ(wine::BuildWineRec(scratch).bytes, wine::BuildWineRec(byHand).bytes);
            }
            treatmentsForecast += forecast > 0 ? 1 : 0;
        }
        EXPECT_GE(treatmentsForecast, 3);
    }
}

} // namespace
} // namespace orva::explore
