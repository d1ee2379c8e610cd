/*
 * Forecasts a wine once per target value of one treatment. SweepBase forecasts the treatments
 * before the swept one a single time. SweepPointAt then applies the dialog check and the
 * starting-value check, copies that base into a scratch wine, writes the target and forecasts from
 * the swept treatment to the last. RunSweep hands point indices to worker threads through a shared
 * atomic counter; each worker keeps its own scratch and writes only its own slots of the result.
 * SweepTable and SweepCsv print the finished points in plan order.
 */
#include "explore/sweep.h"

#include "forecast/calculate.h"
#include "forecast/calculate_rows.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace orva::explore {

namespace {

// No more workers than this, whatever is asked: beyond the processors of a
// desktop machine extra threads only wait.
constexpr unsigned kMaxThreads = 64;

// A request of 0 uses hardware_concurrency, and the max with 1 covers a report of 0. The count is
// capped at 64 and at the number of points, but never falls below 1. Example: 0 asked on 8
// processors with 3 points gives 3.
unsigned workerCount(unsigned asked, std::size_t points) {
    unsigned threads = asked == 0 ? std::max(1u, std::thread::hardware_concurrency()) : asked;
    threads = std::min(threads, kMaxThreads);
    return static_cast<unsigned>(std::max<std::size_t>(1, std::min<std::size_t>(threads, points)));
}

} // namespace

RowCells RowOf(const TWineClass& wine, int n) {
    // The braces fill RowCells by position (pH, TA, MA, K, BC, Tartaric), so reordering that
    // struct's fields would put cells into the wrong members.
    return {wine.pH[n].str(), wine.TA[n].str(), wine.MA[n].str(),
            wine.K[n].str(),  wine.BC[n].str(), wine.Tartaric[n].str()};
}

TWineClass SweepBase(const TWineClass& wine, const SweepPlan& plan) {
    TWineClass base = wine;
    // Each solver reads only the row before it: the treatments before the
    // swept one come out the same for every target.
    forecast::CalculateRows(base, 1, plan.treatment - 1);
    return base;
}

SweepPoint SweepPointAt(const TWineClass& wine, const SweepPlan& plan, std::size_t index,
                        TWineClass& scratch) {
    // Rebuilds the base for every call, so repeated points are cheaper through the overload that
    // takes a shared base.
    return SweepPointAt(wine, SweepBase(wine, plan), plan, index, scratch);
}

SweepPoint SweepPointAt(const TWineClass& wine, const TWineClass& base, const SweepPlan& plan,
                        std::size_t index, TWineClass& scratch) {
    SweepPoint point;
    // at throws std::out_of_range for an index past the plan's targets.
    point.target = plan.targets.at(index);
    point.typed = TypedTarget(point.target);
    const int n = plan.treatment;
    const app::TreatmentCommandSpec& spec = app::SpecOf(plan.command);
    // The dialog's OK check, then the command's check against the wine before
    // the treatment, in the order the edit path applies them.
    const auto checked = app::TargetRangeCheck(point.typed, spec.Bounds);
    if (!checked) {
        point.status = PointStatus::RefusedByDialog;
        point.message = std::string(spec.Bounds.Refusal);
        return point;
    }
    // The starting check reads the wine as passed in, at the treatment before the swept one, and
    // not the forecast base.
    if (const auto refusal =
            app::StartingValueCheck(plan.command, plan.item, *checked, wine, n - 1)) {
        point.status = PointStatus::RefusedByStart;
        point.message = std::string(*refusal);
        return point;
    }
    // Overwritten from the base for each point, so nothing from the previous point on this scratch
    // carries over.
    scratch = base;
    app::WriteTreatmentInputs(scratch, n, plan.command, plan.item, *checked);
    forecast::CalculateRows(scratch, n, wine::kTreatmentNumbers - 1);
    point.status = PointStatus::Forecast;
    point.targetCell = scratch.TargetValues[n].str();
    point.quantity = scratch.AddQuant[n].str();
    point.chosen = RowOf(scratch, n);
    point.lastNumber = wine::TreatmentCount(scratch);
    point.last = RowOf(scratch, point.lastNumber);
    return point;
}

SweepResult RunSweep(const TWineClass& wine, const SweepPlan& plan, const SweepOptions& options) {
    const std::size_t total = plan.targets.size();
    SweepResult result;
    // Every slot exists before any worker starts, so no worker resizes the vector; slots never
    // reached keep the NotRun status.
    result.points.resize(total);
    // Each fetch_add hands out a distinct index, so every point is worked out by exactly one
    // worker.
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::mutex progressMutex;
    // Made once and only read by the workers.
    const TWineClass base = SweepBase(wine, plan);

    auto work = [&] {
        TWineClass scratch;
        for (;;) {
            // Stop is checked only before a new index is taken, so a point already under way
            // finishes and is counted.
            if (options.stop.stop_requested())
                return;
            const std::size_t i = next.fetch_add(1);
            if (i >= total)
                return;
            // Each point writes only its own slot of the result.
            result.points[i] = SweepPointAt(wine, base, plan, i, scratch);
            if (options.progress) {
                // Counted under the lock, so the reports rise one by one.
                const std::lock_guard lock(progressMutex);
                // The increment and the call happen together under the lock, so progress reports
                // never overlap and the counts arrive in order.
                options.progress(done.fetch_add(1) + 1, total);
            } else {
                // Without a progress callback the count is still kept, since result.done and
                // cancelled are read from it.
                done.fetch_add(1);
            }
        }
    };
    {
        std::vector<std::jthread> pool;
        const unsigned threads = workerCount(options.threads, total);
        pool.reserve(threads);
        for (unsigned t = 0; t < threads; ++t)
            pool.emplace_back(work);
        // Joined before the pool goes, which would ask them to stop.
        for (std::jthread& worker : pool)
            worker.join();
    }
    result.done = done.load();
    // Without a stop request every index is taken and finished, so done equals total; a cancelled
    // sweep leaves some points NotRun.
    result.cancelled = result.done < total;
    return result;
}

namespace {

std::string statusWord(PointStatus status) {
    switch (status) {
    case PointStatus::NotRun:
        return "not run";
    case PointStatus::Forecast:
        return "ok";
    case PointStatus::RefusedByDialog:
    case PointStatus::RefusedByStart:
        return "refused";
    }
    return "";
}

// Right-aligns the text and never truncates, so a cell wider than the column pushes the rest of
// the line along.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

std::string rowText(const RowCells& r) {
    std::string line;
    // Prints in the order pH, TA, MA, Tartaric, K, BC, the order of kRowNames, and not the order
    // of RowCells' fields.
    for (const std::string* cell : {&r.pH, &r.TA, &r.MA, &r.Tartaric, &r.K, &r.BC})
        line += "  " + padded(*cell, 4);
    return line;
}

std::string csvField(const std::string& text) {
    // CSV quoting: a field is quoted only if it holds a comma, a quote or a line break, and inner
    // quotes are doubled, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// Heading names for both the table and the CSV; they must stay in the same order as the cells that
// rowText and SweepCsv write.
constexpr const char* kRowNames[] = {"pH", "TA", "malic", "tartaric", "K", "BC"};

} // namespace

std::string SweepTable(const SweepPlan& plan, const SweepResult& result) {
    const std::string n = std::to_string(plan.treatment);
    std::string text = "treatment " + n + ", target " + plan.targetName + "\n";
    std::string heading =
        padded("target", 8) + "  " + padded("cell", 4) + "  " + padded("added", 5);
    // The second heading line labels each of the two blocks of six columns, the first with "#" and
    // the treatment number, the second with "last".
    std::string under = padded("", 8) + "  " + padded("", 4) + "  " + padded("", 5);
    for (int part = 0; part < 2; ++part) {
        for (const char* name : kRowNames) {
            heading += "  " + padded(name, 4);
            under += "  " + padded(part == 0 ? "#" + n : "last", 4);
        }
    }
    text += heading + "\n" + under + "\n";
    for (const SweepPoint& p : result.points) {
        std::string line = padded(p.typed, 8) + "  ";
        if (p.status == PointStatus::Forecast) {
            line += padded(p.targetCell, 4) + "  " + padded(p.quantity, 5) + rowText(p.chosen) +
                    rowText(p.last);
        } else {
            // A point that was not forecast prints its status word and any message in place of
            // cells.
            line += statusWord(p.status);
            if (!p.message.empty())
                line += ": " + p.message;
        }
        text += line + "\n";
    }
    if (result.cancelled)
        text += "cancelled after " + std::to_string(result.done) + " of " +
                std::to_string(result.points.size()) + " points\n";
    return text;
}

std::string SweepCsv(const SweepResult& result) {
    std::string csv = "target,status,target_value,added";
    for (const char* prefix : {"row_", "last_"})
        for (const char* name : kRowNames)
            csv += std::string(",") + prefix + name;
    csv += ",last_number,message\n";
    for (const SweepPoint& p : result.points) {
        csv += p.typed + "," + statusWord(p.status) + "," + csvField(p.targetCell) + "," +
               csvField(p.quantity);
        for (const RowCells* r : {&p.chosen, &p.last})
            for (const std::string* cell : {&r->pH, &r->TA, &r->MA, &r->Tartaric, &r->K, &r->BC})
                csv += "," + csvField(*cell);
        // Refused and unrun points leave their cell fields and last_number empty, so every CSV row
        // has the same number of fields.
        csv += "," + (p.status == PointStatus::Forecast ? std::to_string(p.lastNumber) : "") + "," +
               csvField(p.message) + "\n";
    }
    return csv;
}

} // namespace orva::explore
