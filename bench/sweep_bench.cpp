// Sweep speed: a 51-point sweep of the first treatment a dialog edits on each
// wine of the fixed set (its target from 0.25 below to 0.25 above the stored
// one by 0.01), on 1 and on 2 worker threads, in wall-clock time. Before the
// timings every wine's sweep is run on 1, 2 and 4 threads and the outputs are
// compared byte for byte; a difference fails the run.
//   usage: orva-sweep-bench [--wines=<folder>] [Google Benchmark options]

#include "chemistry/number_text.h"
#include "explore/sweep.h"
#include "wine/wine_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using orva::wine::TWineClass;
namespace explore = orva::explore;

struct SweptWine {
    std::string name;
    TWineClass wine;
    explore::SweepPlan plan;
};

std::vector<SweptWine> gWines;

std::string sweepOutput(const SweptWine& w, unsigned threads) {
    explore::SweepOptions options;
    options.threads = threads;
    const explore::SweepResult result = explore::RunSweep(w.wine, w.plan, options);
    return explore::SweepTable(w.plan, result) + explore::SweepCsv(result);
}

void BM_Sweep(benchmark::State& state, const SweptWine* w) {
    explore::SweepOptions options;
    options.threads = static_cast<unsigned>(state.range(0));
    // The processor time of the whole process (every worker), which a loaded
    // machine stretches far less than the wall-clock time.
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        explore::SweepResult result = explore::RunSweep(w->wine, w->plan, options);
        benchmark::DoNotOptimize(result.points.data());
    }
    const double cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["points"] = static_cast<double>(w->plan.targets.size());
    state.counters["process_cpu_s"] =
        benchmark::Counter(cpuSeconds, benchmark::Counter::kAvgIterations);
}

bool loadWines(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".orv")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const auto read = orva::wine::OrvaFileOpen(file);
        if (read.error != 0) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            return false;
        }
        SweptWine w;
        w.name = file.stem().string();
        orva::wine::FillData(w.wine, read.rec);
        const int count = std::min(orva::wine::TreatmentCount(w.wine), 6);
        for (int n = 1; n <= count; ++n) {
            const double t = orva::chemistry::NumberTextValue(w.wine.TargetValues[n]);
            const auto planned = explore::PlanSweep(w.wine, {n, t - 0.25, t + 0.25, 0.01});
            if (planned.plan) {
                w.plan = *planned.plan;
                break;
            }
        }
        if (w.plan.targets.size() != 51) {
            std::printf("%s: no treatment a dialog edits; not swept\n", w.name.c_str());
            continue;
        }
        const std::string one = sweepOutput(w, 1);
        for (unsigned threads : {2u, 4u}) {
            if (sweepOutput(w, threads) != one) {
                std::fprintf(stderr, "%s: the output on %u threads differs from 1 thread\n",
                             w.name.c_str(), threads);
                return false;
            }
        }
        std::printf("%s: treatment %d (%s), 51 points, output identical on 1, 2 and 4 threads\n",
                    w.name.c_str(), w.plan.treatment, w.plan.targetName.c_str());
        gWines.push_back(std::move(w));
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = ORVA_BENCH_WINES;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--wines=", 8) == 0)
            folder = argv[i] + 8;
        else
            args.push_back(argv[i]);
    }
    if (!loadWines(folder))
        return 1;
    for (const SweptWine& w : gWines)
        benchmark::RegisterBenchmark(("sweep51/" + w.name).c_str(), BM_Sweep, &w)
            ->Arg(1)
            ->Arg(2)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
