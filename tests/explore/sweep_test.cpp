// Sweeps of a treatment's target: the range checks, the points against a
// wine edited by hand and recalculated, and the pool of workers.

#include "explore/sweep.h"
#include "explore_wines.h"

#include "chemistry/number_text.h"
#include "forecast/calculate.h"
#include "wine/wine_file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

namespace orva::explore {
namespace {

using test::ExampleWines;
using test::ReadTestWine;
using test::SweptBenchWines;

// Returns default SweepOptions with only the thread count set.
SweepOptions onThreads(unsigned threads) {
    SweepOptions options;
    options.threads = threads;
    return options;
}

// Holds one range to count. A count of 0 means the range must be refused, and error is a piece of
// text the refusal message must contain.
struct RangeCase {
    double from, to, step;
    std::size_t count; // 0: refused
    const char* error; // a piece of the message
};

TEST(SweepRange, CountsPointsAndRefusesBadSteps) {
    const double inf = std::numeric_limits<double>::infinity();
    const RangeCase cases[] = {
        {3.00, 3.50, 0.01, 51, ""},
        {3.50, 3.00, -0.01, 51, ""},
        {3.00, 3.00, 0.01, 1, ""},
        {3.00, 3.00, -0.5, 1, ""},
        {1, 2, 0.3, 4, ""}, // 1, 1.3, 1.6, 1.9
        {0, 100, 0.01, 10001, ""},
        {0, 100.01, 0.01, 0, "more than 10001 points"},
        {1, 14, 0.0001, 0, "more than 10001 points"},
        {3.00, 3.50, 0, 0, "must not be 0"},
        {3.00, 3.50, -0.01, 0, "must be positive"},
        {3.50, 3.00, 0.01, 0, "must be negative"},
        {3.00, inf, 0.01, 0, "finite"},
        {3.00, 3.50, std::nan(""), 0, "finite"},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to << " by " << c.step);
        const PointCount count = CountSweepPoints(c.from, c.to, c.step);
        EXPECT_EQ(count.count, c.count);
        if (c.count == 0) {
            EXPECT_NE(count.error.find(c.error), std::string::npos) << count.error;
        } else {
            EXPECT_EQ(count.error, "");
        }
    }
}

// Targets are formatted as a user would type them. Trailing zeros go, the floating error of 3.0 +
// 7 × 0.01 rounds to "3.07", a tiny negative becomes "0" and not "-0", and 12.125 keeps its three
// decimals.
TEST(SweepRange, TargetsAreTypedAsAUserWould) {
    EXPECT_EQ(TypedTarget(3.0), "3");
    EXPECT_EQ(TypedTarget(3.0 + 7 * 0.01), "3.07");
    EXPECT_EQ(TypedTarget(-0.5), "-0.5");
    EXPECT_EQ(TypedTarget(-1e-12), "0");
    EXPECT_EQ(TypedTarget(12.125), "12.125");
}

// Checks each refusal of PlanSweep by a piece of its message: a treatment number outside 1 to 6, a
// number past the wine's treatments, a zero step, a calcium carbonate treatment, and an unknown
// target name, which is quoted.
TEST(SweepPlan, RefusesTreatmentsNoDialogEdits) {
    const wine::TWineClass merlot = ReadTestWine(ExampleWines()[0]);
    const int count = wine::TreatmentCount(merlot);
    ASSERT_GE(count, 1);
    EXPECT_NE(PlanSweep(merlot, {0, 3, 3.5, 0.1}).error.find("between 1 and 6"), std::string::npos);
    EXPECT_NE(PlanSweep(merlot, {7, 3, 3.5, 0.1}).error.find("between 1 and 6"), std::string::npos);
    // Requires count + 1 to be 6 or less, so that the next check meets the "no treatment" message
    // and not the range message.
    ASSERT_LT(count, 6);
    EXPECT_NE(PlanSweep(merlot, {count + 1, 3, 3.5, 0.1}).error.find("there is no treatment"),
              std::string::npos);
    EXPECT_NE(PlanSweep(merlot, {1, 3, 3.5, 0}).error.find("must not be 0"), std::string::npos);

    const wine::TWineClass caco3 =
        ReadTestWine(std::filesystem::path(ORVA_BENCH_WINES) / "09-caco3-ds-ta.orv");
    EXPECT_NE(PlanSweep(caco3, {1, 6, 7, 0.1}).error.find("calcium carbonate"), std::string::npos);

    wine::TWineClass damaged = merlot;
    damaged.TargetNames[1] = "XX";
    EXPECT_NE(PlanSweep(damaged, {1, 3, 3.5, 0.1}).error.find("\"XX\""), std::string::npos);
}

// The hand edit: the target typed with its two decimals, cut to the cell,
// then a plain recalculation.
wine::TWineClass handEdited(const wine::TWineClass& w, int n, double target) {
    wine::TWineClass copy = w;
    copy.TargetValues[n] = chemistry::FixedPoint(target, 4, 2);
    copy.Modified = true;
    forecast::Calculate(copy);
    return copy;
}

// A range around the treatment's current target that reaches past the
// dialog's bounds or the wine before the treatment on some treatments.
SweepRequest aroundTarget(const wine::TWineClass& w, int n) {
    // A range of ±0.30 around the target in steps of 0.15 gives exactly 5 points, which
    // expectPointsMatchHandEdits relies on.
    const double t = chemistry::NumberTextValue(w.TargetValues[n]);
    return {n, t - 0.30, t + 0.30, 0.15};
}

// For each treatment a sweep can take, runs a sweep on two threads. Every forecast point is
// checked against a hand-edited, recalculated copy: target cell, quantity, the treatment's row,
// and the number and row of the last treatment. A refused point must carry a message, and each
// treatment needs at least one forecast point.
void expectPointsMatchHandEdits(const std::filesystem::path& path) {
    SCOPED_TRACE(path.filename().string());
    const wine::TWineClass w = ReadTestWine(path);
    const int count = std::min(wine::TreatmentCount(w), wine::kMaxUserTreatments);
    ASSERT_GE(count, 1);
    for (int n = 1; n <= count; ++n) {
        SCOPED_TRACE("treatment " + std::to_string(n));
        const PlanResult planned = PlanSweep(w, aroundTarget(w, n));
        ASSERT_TRUE(planned.plan) << planned.error;
        const SweepResult result = RunSweep(w, *planned.plan, onThreads(2));
        ASSERT_EQ(result.points.size(), 5u);
        EXPECT_FALSE(result.cancelled);
        int forecast = 0;
        for (const SweepPoint& p : result.points) {
            SCOPED_TRACE("target " + p.typed);
            if (p.status != PointStatus::Forecast) {
                EXPECT_TRUE(p.status == PointStatus::RefusedByDialog ||
                            p.status == PointStatus::RefusedByStart);
                EXPECT_FALSE(p.message.empty());
                continue;
            }
            ++forecast;
            const wine::TWineClass byHand = handEdited(w, n, p.target);
            // The last treatment is taken from the hand-edited wine's own count, and the point
            // must report that same number.
            const int last = wine::TreatmentCount(byHand);
            EXPECT_EQ(p.targetCell, byHand.TargetValues[n].str());
            EXPECT_EQ(p.quantity, byHand.AddQuant[n].str());
            EXPECT_EQ(p.chosen, RowOf(byHand, n));
            EXPECT_EQ(p.lastNumber, last);
            EXPECT_EQ(p.last, RowOf(byHand, last));
        }
        EXPECT_GE(forecast, 1);
    }
}

TEST(Sweep, EveryPointEqualsAHandEditedRecalculationOnTheExampleWines) {
    for (const auto& path : ExampleWines())
        expectPointsMatchHandEdits(path);
}

TEST(Sweep, EveryPointEqualsAHandEditedRecalculationOnBenchWines) {
    for (const auto& path : SweptBenchWines())
        expectPointsMatchHandEdits(path);
}

// Builds a wine whose row 0 is marked as initial data, whose row 1 is a tartaric addition with
// target "3.30" and whose row 2 is a malolactic fermentation with target "0.10", then recalculates
// it. Its malic acid before row 2 is 2.00, which bounds the malolactic targets below.
wine::TWineClass wineWithMalolacticAfterTartaric() {
    wine::TWineClass w =
        wine::MakeWine({"Test", "13.0", "3.00", "50", "3.50", "6.00", "2.00", "1.20", "40.0"});
    w.TreatmentType[0] = wine::kInitialData;
    w.TreatmentName[0] = wine::kInitialDataName;
    app::WriteTreatmentInputs(w, 1, app::TreatmentCommand::Tartaric, 0, "3.30");
    app::WriteTreatmentInputs(w, 2, app::TreatmentCommand::Malolactic, 0, "0.10");
    forecast::Calculate(w);
    return w;
}

// -0.5 to 3.0 by 0.5 gives 8 points. -0.5 is refused by the dialog, 0 to 2.0 (indices 1 to 5) are
// forecast, and 2.5 and 3.0 exceed the 2.00 of malic acid before the treatment, so the command
// refuses them.
TEST(Sweep, TargetsTheCommandsRefuseAreLeftOutAndMarked) {
    const wine::TWineClass w = wineWithMalolacticAfterTartaric();
    ASSERT_EQ(w.MA[1], "2.00");
    // Malolactic: below 0 the dialog refuses, above the malic acid before the
    // treatment the command does.
    const PlanResult planned = PlanSweep(w, {2, -0.5, 3.0, 0.5});
    ASSERT_TRUE(planned.plan);
    EXPECT_EQ(planned.plan->targetName, "MA");
    const SweepResult result = RunSweep(w, *planned.plan);
    ASSERT_EQ(result.points.size(), 8u);
    const PointStatus expected[] = {PointStatus::RefusedByDialog, PointStatus::Forecast,
                                    PointStatus::Forecast,        PointStatus::Forecast,
                                    PointStatus::Forecast,        PointStatus::Forecast,
                                    PointStatus::RefusedByStart,  PointStatus::RefusedByStart};
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(result.points[i].typed);
        EXPECT_EQ(result.points[i].status, expected[i]);
    }
    EXPECT_EQ(result.points[0].message, "Please enter a value between 0 and 10.");
    EXPECT_EQ(result.points[6].message,
              "The ending concentration can't be greater than the starting. Please reenter.");
    EXPECT_EQ(result.points[5].targetCell, "2.00"); // equal to the start: accepted
    EXPECT_EQ(result.points[5].quantity, "    ");   // a fermentation adds nothing
    // The table names the refusals; the CSV carries them.
    const std::string table = SweepTable(*planned.plan, result);
    EXPECT_NE(table.find("-0.5  refused: Please enter a value between 0 and 10."),
              std::string::npos)
        << table;
    EXPECT_NE(SweepCsv(result).find("2.5,refused,"), std::string::npos);
}

// 3.10 to 3.45 by 0.01 gives 36 points. Each thread count, 0 among them, must produce the same
// points and the same CSV as one thread.
TEST(Sweep, ResultsDoNotDependOnTheNumberOfThreads) {
    const wine::TWineClass w = ReadTestWine(SweptBenchWines()[0]);
    const PlanResult planned = PlanSweep(w, {1, 3.10, 3.45, 0.01});
    ASSERT_TRUE(planned.plan);
    const SweepResult one = RunSweep(w, *planned.plan, onThreads(1));
    ASSERT_EQ(one.done, 36u);
    for (unsigned threads : {2u, 3u, 8u, 0u}) {
        SCOPED_TRACE(threads);
        const SweepResult many = RunSweep(w, *planned.plan, onThreads(threads));
        EXPECT_EQ(many.points, one.points);
        EXPECT_EQ(SweepCsv(many), SweepCsv(one));
    }
}

// 3.0 to 3.4 by 0.01 gives 41 points. Even on two threads the callback sees a total of 41 each
// time, and done counts that rise by one from 1 to 41 in order.
TEST(Sweep, ProgressCountsEveryPointOnce) {
    const wine::TWineClass w = wineWithMalolacticAfterTartaric();
    const PlanResult planned = PlanSweep(w, {1, 3.0, 3.4, 0.01});
    ASSERT_TRUE(planned.plan);
    std::vector<std::size_t> seen;
    SweepOptions options = onThreads(2);
    options.progress = [&](std::size_t d, std::size_t t) {
        EXPECT_EQ(t, 41u);
        seen.push_back(d);
    };
    const SweepResult result = RunSweep(w, *planned.plan, options);
    ASSERT_EQ(seen.size(), 41u);
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], i + 1);
    EXPECT_EQ(result.done, 41u);
}

// 2.50 to 3.49 by 0.01 gives 100 points, and the stop is requested when the fifth point is
// reported. With two workers one more point may already be under way, so done is 5 or 6. Each
// point that ran must equal the same point of a full single-thread sweep, and points that did not
// run are marked NotRun.
TEST(Sweep, CancellingStopsTheWorkersAndLeavesTheWineUntouched) {
    const wine::TWineClass w = ReadTestWine(SweptBenchWines()[0]);
    const wine::TWineRec before = wine::BuildWineRec(w);
    const PlanResult planned = PlanSweep(w, {1, 2.50, 3.49, 0.01});
    ASSERT_TRUE(planned.plan);
    std::stop_source stop;
    SweepOptions options = onThreads(2);
    options.stop = stop.get_token();
    options.progress = [&](std::size_t d, std::size_t) {
        if (d == 5)
            stop.request_stop();
    };
    const SweepResult result = RunSweep(w, *planned.plan, options);
    EXPECT_TRUE(result.cancelled);
    // The points under way when the stop came are finished, no more.
    EXPECT_GE(result.done, 5u);
    EXPECT_LE(result.done, 6u);
    std::size_t run = 0;
    const SweepResult full = RunSweep(w, *planned.plan, onThreads(1));
    for (std::size_t i = 0; i < result.points.size(); ++i) {
        if (result.points[i].status == PointStatus::NotRun)
            continue;
        ++run;
        EXPECT_EQ(result.points[i], full.points[i]);
    }
    EXPECT_EQ(run, result.done);
    EXPECT_EQ(wine::BuildWineRec(w).bytes, before.bytes);
    EXPECT_NE(SweepTable(*planned.plan, result).find("cancelled after"), std::string::npos);
}

} // namespace
} // namespace orva::explore
