#pragma once
// A sweep: the forecast of a wine for each target value of one treatment,
// each point worked out on its own copy of the wine exactly as if the user
// had typed the target into the treatment's dialog and pressed OK.

#include "explore/sweep_plan.h"

#include <cstddef>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace orva::explore {

// The analysis cells of one treatment number, as stored.
struct RowCells {
    std::string pH, TA, MA, K, BC, Tartaric;
    friend bool operator==(const RowCells&, const RowCells&) = default;
};

enum class PointStatus {
    NotRun,          // the sweep was cancelled before this point
    Forecast,        // the target passed and the wine was forecast
    RefusedByDialog, // the dialog's OK check refuses the value
    RefusedByStart,  // the command refuses it against the wine before the treatment
};

struct SweepPoint {
    double target = 0;
    std::string typed; // the text typed into the dialog
    PointStatus status = PointStatus::NotRun;
    std::string message;    // the refusal message, when refused
    std::string targetCell; // TargetValues of the treatment as written
    std::string quantity;   // AddQuant of the treatment
    RowCells chosen;        // the row of the treatment
    int lastNumber = 0;     // the last treatment number of the wine
    RowCells last;          // the row of the last treatment
    friend bool operator==(const SweepPoint&, const SweepPoint&) = default;
};

struct SweepOptions {
    unsigned threads = 1; // worker threads; 0 takes one per processor
    std::stop_token stop; // a stop request ends the sweep after the points under way
    // Called after each point with the number of points done and the total,
    // from the worker that finished it; calls never overlap.
    std::function<void(std::size_t done, std::size_t total)> progress;
};

struct SweepResult {
    std::vector<SweepPoint> points; // one per target of the plan, in its order
    std::size_t done = 0;
    bool cancelled = false;
};

// The cells of treatment number n.
RowCells RowOf(const TWineClass& wine, int n);

// The part of every point that does not depend on the target: the wine with
// the treatments before the swept one forecast.
TWineClass SweepBase(const TWineClass& wine, const SweepPlan& plan);

// One point of the plan, worked out on `scratch` (overwritten with a copy of
// `base` first, which SweepBase made from the wine): the swept treatment and
// those after it are forecast. The cells are those of a whole `Calculate` of
// the wine with the target typed in.
SweepPoint SweepPointAt(const TWineClass& wine, const TWineClass& base, const SweepPlan& plan,
                        std::size_t index, TWineClass& scratch);
// The same, with the base made for this point alone.
SweepPoint SweepPointAt(const TWineClass& wine, const SweepPlan& plan, std::size_t index,
                        TWineClass& scratch);

// Every point of the plan, on a pool of worker threads, each with its own
// copy of the wine. The result does not depend on the number of threads. The
// wine is only read; the call returns when every worker has ended.
SweepResult RunSweep(const TWineClass& wine, const SweepPlan& plan,
                     const SweepOptions& options = {});

// The table of a sweep: a heading and one line per point, the cells as they
// are. Text form: aligned columns; CSV form: comma-separated, refused points
// carry their message.
std::string SweepTable(const SweepPlan& plan, const SweepResult& result);
std::string SweepCsv(const SweepResult& result);

} // namespace orva::explore
