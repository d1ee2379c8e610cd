// Every wine of the benchmark set recalculated on the fast number-text path
// and on the reference path (exact expansion written out, read back by
// std::from_chars): the cells must agree byte for byte, and so must the loop
// counts of each treatment.

#include "chemistry/number_text.h"
#include "forecast/calculate.h"
#include "forecast/solver_trace.h"
#include "wine/wine_class.h"
#include "wine/wine_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using orva::chemistry::NumberTextPath;
using orva::wine::TWineClass;

// The build names the folder: __FILE__ is relative to the build folder when
// ccache rewrites paths (CCACHE_BASEDIR), and the test runs elsewhere.
std::filesystem::path WineFolder() {
    return ORVA_BENCH_WINES_DIR;
}

std::vector<std::filesystem::path> WineFiles() {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(WineFolder(), ec))
        if (entry.path().extension() == ".orv")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TWineClass ReadWine(const std::filesystem::path& file) {
    const auto read = orva::wine::OrvaFileOpen(file);
    EXPECT_EQ(read.error, 0) << file;
    TWineClass wine;
    orva::wine::FillData(wine, read.rec);
    return wine;
}

struct Recalculation {
    TWineClass wine;
    std::vector<orva::forecast::SolverTrace> traces; // one per treatment
};

// Calculate on the chosen path, then each treatment once more alone for its
// trace: the rows before it as just computed, the numbers before it carrying
// the initial-data code (which Calculate skips), the walk ending after it.
Recalculation Recalculate(const TWineClass& original, NumberTextPath path) {
    orva::chemistry::SetNumberTextPath(path);
    Recalculation run{original, {}};
    orva::forecast::Calculate(run.wine);
    const int count = orva::wine::TreatmentCount(original);
    for (int n = 1; n <= count; ++n) {
        TWineClass alone = run.wine;
        for (int i = 1; i < n; ++i)
            alone.TreatmentType[i] = orva::wine::kInitialData;
        if (n + 1 < orva::wine::kTreatmentNumbers)
            alone.TreatmentType[n + 1] = orva::wine::kFree;
        orva::forecast::Calculate(alone);
        run.traces.push_back(orva::forecast::LastSolverTrace());
    }
    orva::chemistry::SetNumberTextPath(NumberTextPath::Fast);
    return run;
}

void ExpectSameCells(const TWineClass& a, const TWineClass& b, const std::string& name) {
    for (int n = 0; n < orva::wine::kTreatmentNumbers; ++n) {
        const std::string at = name + " row " + std::to_string(n);
        EXPECT_EQ(a.pH[n], b.pH[n]) << at << " pH";
        EXPECT_EQ(a.TA[n], b.TA[n]) << at << " TA";
        EXPECT_EQ(a.MA[n], b.MA[n]) << at << " MA";
        EXPECT_EQ(a.K[n], b.K[n]) << at << " K";
        EXPECT_EQ(a.BC[n], b.BC[n]) << at << " BC";
        EXPECT_EQ(a.Tartaric[n], b.Tartaric[n]) << at << " Tartaric";
        EXPECT_EQ(a.AddQuant[n], b.AddQuant[n]) << at << " AddQuant";
    }
    // And the whole record as it would be saved.
    EXPECT_TRUE(orva::wine::BuildWineRec(a).bytes == orva::wine::BuildWineRec(b).bytes) << name;
}

bool SameBits(double a, double b) {
    // The bits themselves are the point: -0.0 against 0.0, one NaN against another.
    return std::memcmp(&a, &b, sizeof a) == 0; // NOLINT(bugprone-suspicious-memory-comparison)
}

TEST(FastPathWines, TheSetIsThere) {
    // The set holds the worked examples and the heavy wines; an empty folder
    // would let the comparison below pass on nothing.
    EXPECT_GE(WineFiles().size(), 17u) << WineFolder();
}

TEST(FastPathWines, BothPathsGiveTheSameCellsAndLoopCounts) {
    for (const auto& file : WineFiles()) {
        const std::string name = file.stem().string();
        const TWineClass original = ReadWine(file);
        const Recalculation fast = Recalculate(original, NumberTextPath::Fast);
        const Recalculation reference = Recalculate(original, NumberTextPath::Reference);
        ExpectSameCells(fast.wine, reference.wine, name);
        ASSERT_EQ(fast.traces.size(), reference.traces.size());
        for (std::size_t i = 0; i < fast.traces.size(); ++i) {
            const auto& f = fast.traces[i];
            const auto& r = reference.traces[i];
            const std::string at = name + " treatment " + std::to_string(i + 1);
            EXPECT_EQ(f.searchSteps, r.searchSteps) << at;
            EXPECT_EQ(f.precipitationSteps, r.precipitationSteps) << at;
            EXPECT_EQ(f.reequilibrationSteps, r.reequilibrationSteps) << at;
            EXPECT_EQ(f.passes, r.passes) << at;
            EXPECT_TRUE(SameBits(f.P, r.P)) << at << " P";
            EXPECT_TRUE(SameBits(f.pH, r.pH)) << at << " pH";
            EXPECT_TRUE(SameBits(f.BC, r.BC)) << at << " BC";
            EXPECT_TRUE(SameBits(f.dB, r.dB)) << at << " dB";
        }
    }
}

TEST(FastPathWines, RecalculatingAgainChangesNothing) {
    for (const auto& file : WineFiles()) {
        TWineClass once = ReadWine(file);
        orva::forecast::Calculate(once);
        TWineClass twice = once;
        orva::forecast::Calculate(twice);
        ExpectSameCells(once, twice, file.stem().string());
    }
}

} // namespace
