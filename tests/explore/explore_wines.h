#pragma once
// The wines the explorer tests run on: the example wines and two of the
// benchmark wines, read as the program reads them.

#include "wine/wine_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orva::explore::test {

inline wine::TWineClass ReadTestWine(const std::filesystem::path& path) {
    const wine::WineReadResult read = wine::OrvaFileOpen(path);
    EXPECT_EQ(read.error, 0) << path;
    wine::TWineClass w;
    wine::FillData(w, read.rec);
    return w;
}

inline std::vector<std::filesystem::path> ExampleWines() {
    const std::filesystem::path dir = ORVA_EXAMPLES_DIR;
    return {dir / "merlot-2023.orv", dir / "chardonnay-2022.orv", dir / "syrah-2020.orv",
            dir / "riesling-1998-legacy.orv"};
}

inline std::vector<std::filesystem::path> SweptBenchWines() {
    const std::filesystem::path dir = ORVA_BENCH_WINES;
    return {dir / "01-tartaric-ph.orv", dir / "16-six-chained.orv"};
}

} // namespace orva::explore::test
