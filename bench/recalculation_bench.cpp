// Recalculation speed: one Calculate of each wine of the fixed set, on the
// fast number-text path and on the reference path, beside the irreducible
// work of one loop step (one power of ten, expl) measured in the same run.
// After the Google Benchmark table a summary gives, per wine, the loop steps
// of one Calculate, the time per step as a multiple of one expl, and the
// speed-up of the fast path over the reference path.
//   usage: orva-bench [--wines=<folder>] [Google Benchmark options]

#include "chemistry/number_text.h"
#include "chemistry/primitives.h"
#include "chemistry/solver_steps.h"
#include "forecast/calculate.h"
#include "forecast/solver_trace.h"
#include "wine/wine_class.h"
#include "wine/wine_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

using orva::chemistry::NumberTextPath;
using orva::wine::TWineClass;
namespace chem = orva::chemistry;

struct Steps {
    long search = 0, precipitation = 0, reequilibration = 0;
    long total() const { return search + precipitation + reequilibration; }
};

struct BenchWine {
    std::string name; // the file name without its extension
    TWineClass wine;
    Steps steps;
    bool bounded = false;
};

// The loop steps of one Calculate. After a whole Calculate, each treatment is
// run once more alone for its trace: the rows before it as computed, the
// numbers before it carrying the initial-data code (which Calculate skips),
// the walk ending after it.
Steps CountSteps(const TWineClass& wine, bool& bounded) {
    Steps s;
    TWineClass computed = wine;
    orva::forecast::Calculate(computed);
    const int count = orva::wine::TreatmentCount(wine);
    for (int n = 1; n <= count; ++n) {
        TWineClass alone = computed;
        for (int i = 1; i < n; ++i)
            alone.TreatmentType[i] = orva::wine::kInitialData;
        if (n + 1 < orva::wine::kTreatmentNumbers)
            alone.TreatmentType[n + 1] = orva::wine::kFree;
        orva::forecast::Calculate(alone);
        const auto& t = orva::forecast::LastSolverTrace();
        s.search += t.searchSteps;
        s.precipitation += t.precipitationSteps;
        s.reequilibration += t.reequilibrationSteps;
        bounded = bounded || t.bounded;
    }
    return s;
}

std::vector<BenchWine> LoadWines(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".orv")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<BenchWine> wines;
    for (const auto& file : files) {
        const auto read = orva::wine::OrvaFileOpen(file);
        if (read.error != 0) {
            std::fprintf(stderr, "%s: I/O Error type %d\n", file.string().c_str(), read.error);
            continue;
        }
        BenchWine b;
        b.name = file.stem().string();
        orva::wine::FillData(b.wine, read.rec);
        b.steps = CountSteps(b.wine, b.bounded);
        wines.push_back(std::move(b));
    }
    return wines;
}

// pH values of wine, varied so that no two neighbouring calls see the same
// argument.
std::array<double, 64> TrialPHs() {
    std::array<double, 64> x{};
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = 3.0 + 0.0157 * static_cast<double>(i);
    return x;
}

// The irreducible work of every loop step: one power of ten, 10^(-pH) =
// exp(-ln 10 · pH) in extended precision, rounded to a double.
void BM_Expl(benchmark::State& state) {
    const auto x = TrialPHs();
    const long double ln10 = chem::Ln10();
    std::size_t i = 0;
    for (auto _ : state) {
        double h = static_cast<double>(std::exp(-ln10 * x[i]));
        benchmark::DoNotOptimize(h);
        i = (i + 1) & 63;
    }
}

// The same with each call waiting for the one before, as the steps of a loop
// do: its latency (the argument takes h · 0, which adds one multiplication
// and one addition to the chain).
void BM_ExplChained(benchmark::State& state) {
    const auto x = TrialPHs();
    const long double ln10 = chem::Ln10();
    std::size_t i = 0;
    double h = 0;
    for (auto _ : state) {
        h = static_cast<double>(std::exp(-ln10 * (x[i] + h * 0.0)));
        benchmark::DoNotOptimize(h);
        i = (i + 1) & 63;
    }
}

// One re-equilibration step of the bitartrate precipitation (new pools, new
// pH, its 14-decimal trial text read back, the corrected fractions there), on
// the worked wine (pH 3.50, tartaric 3.00 g/L, K 1.20 g/L, BC 40.0, 13 %
// alcohol, 50 mM) after its first precipitation run.
void BM_ReequilibrationStep(benchmark::State& state, NumberTextPath path) {
    double pK1 = chem::kTartaricPK1, pK2 = chem::kTartaricPK2;
    chem::CorrectPKForAlcohol(pK1, pK2, 10.44);
    double g1 = 1, g2 = 1;
    chem::ActivityCoefficients(g1, g2, 50);
    chem::TartratePools start;
    chem::CorrectedDiproticFractions(start.F0, start.F1, start.F2, "3.50", pK1, pK2, g1, g2);
    start.H2T = 3.0 * start.F0;
    start.HT = 3.0 * start.F1 - 0.7673;
    start.T2 = 3.0 * start.F2;
    start.pH = 3.5;
    chem::PrecipitationConstants c;
    c.W = 40;
    c.pK1 = pK1;
    c.pK2 = pK2;
    c.gamma1 = g1;
    c.gamma2 = g2;
    const chem::detail::Reequilibration step = chem::detail::ReequilibrationFor(c);
    chem::SetNumberTextPath(path);
    chem::TartratePools pools = start;
    long n = 0;
    for (auto _ : state) {
        chem::detail::ReequilibrationStep(pools, step);
        benchmark::DoNotOptimize(pools.F1);
        if (++n == 4096) { // stay near the worked wine's pH
            n = 0;
            pools = start;
        }
    }
    chem::SetNumberTextPath(NumberTextPath::Fast);
}

// One Calculate of a wine: every treatment recalculated from the cells.
void BM_Calculate(benchmark::State& state, const BenchWine* b, NumberTextPath path) {
    TWineClass wine = b->wine;
    chem::SetNumberTextPath(path);
    for (auto _ : state) {
        orva::forecast::Calculate(wine);
        benchmark::DoNotOptimize(wine.pH);
    }
    chem::SetNumberTextPath(NumberTextPath::Fast);
    state.counters["steps"] = static_cast<double>(b->steps.total());
}

// ---- the summary --------------------------------------------------------

// Keeps the CPU time per iteration (ns) of every run: the median when
// repetitions give one, else the time of the run itself.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter()
        : ConsoleReporter(isatty(fileno(stdout)) != 0 ? OO_ColorTabular : OO_Tabular) {}

    struct Figure {
        double ns = 0;
        double cv = -1; // coefficient of variation over the repetitions
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const double ns = r.GetAdjustedCPUTime() * ToNs(r.time_unit);
            const std::string name = r.run_name.str();
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name == "median")
                    figures_[name].ns = ns, medians_[name] = true;
                else if (r.aggregate_name == "cv") // a fraction, not a time
                    figures_[name].cv = r.cpu_accumulated_time;
            } else if (!medians_[name]) {
                figures_[name].ns = ns;
            }
        }
    }

    const Figure* find(const std::string& name) const {
        const auto it = figures_.find(name);
        return it == figures_.end() ? nullptr : &it->second;
    }

private:
    static double ToNs(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kSecond:
            return 1e9;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kMicrosecond:
            return 1e3;
        default:
            return 1;
        }
    }
    std::map<std::string, Figure> figures_;
    std::map<std::string, bool> medians_;
};

std::string Cv(const SummaryReporter::Figure* f) {
    if (f == nullptr || f->cv < 0)
        return "";
    char buf[32];
    std::snprintf(buf, sizeof buf, " ±%.0f%%", f->cv * 100);
    return buf;
}

void PrintSummary(const SummaryReporter& rep, const std::vector<BenchWine>& wines) {
    const auto* expl = rep.find("expl");
    if (expl == nullptr)
        return;
    const double e = expl->ns;
    std::printf("\nSummary (CPU time per call; medians when repeated, ± the coefficient of "
                "variation)\n");
    std::printf("  one expl call: %.1f ns%s (the unit below)\n", e, Cv(expl).c_str());
    if (const auto* chained = rep.find("expl_chained"))
        std::printf("  one expl call waiting for the one before: %.1f ns%s\n", chained->ns,
                    Cv(chained).c_str());
    for (const char* path : {"fast", "reference"}) {
        const auto* s = rep.find(std::string("reequilibration_step/") + path);
        if (s != nullptr)
            std::printf("  one re-equilibration step, %-9s: %7.1f ns = %5.2f x expl%s\n", path,
                        s->ns, s->ns / e, Cv(s).c_str());
    }
    std::printf("\n| wine | search | precip. | re-eq. | steps | fast | reference | ref/fast | "
                "ns/step | step/expl |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const BenchWine& b : wines) {
        const auto* fast = rep.find("calculate/" + b.name + "/fast");
        const auto* ref = rep.find("calculate/" + b.name + "/reference");
        if (fast == nullptr)
            continue;
        const long steps = b.steps.total();
        const double perStep = steps > 0 ? fast->ns / static_cast<double>(steps) : 0;
        char refText[40] = "", ratio[16] = "";
        if (ref != nullptr) {
            std::snprintf(refText, sizeof refText, "%.3f ms%s", ref->ns / 1e6, Cv(ref).c_str());
            std::snprintf(ratio, sizeof ratio, "%.1f", ref->ns / fast->ns);
        }
        std::printf("| %s%s | %ld | %ld | %ld | %ld | %.3f ms%s | %s | %s | %.1f | %.2f |\n",
                    b.name.c_str(), b.bounded ? " (bounded)" : "", b.steps.search,
                    b.steps.precipitation, b.steps.reequilibration, steps, fast->ns / 1e6,
                    Cv(fast).c_str(), refText, ratio, perStep, perStep / e);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = ORVA_BENCH_WINES;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a.substr(0, 8) == "--wines=")
            folder = std::string(a.substr(8));
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    const std::vector<BenchWine> wines = LoadWines(folder);
    if (wines.empty()) {
        std::fprintf(stderr, "no wine files in %s\n", folder.string().c_str());
        return 1;
    }

    benchmark::RegisterBenchmark("expl", BM_Expl);
    benchmark::RegisterBenchmark("expl_chained", BM_ExplChained);
    benchmark::RegisterBenchmark("reequilibration_step/fast", BM_ReequilibrationStep,
                                 NumberTextPath::Fast);
    benchmark::RegisterBenchmark("reequilibration_step/reference", BM_ReequilibrationStep,
                                 NumberTextPath::Reference);
    for (const BenchWine& b : wines)
        for (const auto path : {NumberTextPath::Fast, NumberTextPath::Reference})
            benchmark::RegisterBenchmark(("calculate/" + b.name + "/" +
                                          (path == NumberTextPath::Fast ? "fast" : "reference"))
                                             .c_str(),
                                         BM_Calculate, &b, path)
                ->Unit(benchmark::kMicrosecond);

    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter, wines);
    benchmark::Shutdown();
    return 0;
}
