// The wine window rules without Qt: the wine file extension on single-byte and
// UTF-16 names, the placement of a new window and the tiled shares.

#include "rules/window_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace orva::app {
namespace {

// Checks three helpers: WithWineExtension, which gives a chosen save path the .orv ending;
// WineWindowOffset, which places each new wine window; and TileSpans, which splits a length into
// adjacent shares. The extension cases show that only the last dot of the file name counts and a
// dot in a folder name is ignored. An all-uppercase ".ORV" is kept while mixed case is replaced,
// and UTF-16 paths follow the same rules.
TEST(WithWineExtension, KeepsOrvAndReplacesAnyOtherEnding) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"/w/dry white", "/w/dry white.orv"},
        {"/w/dry.orv", "/w/dry.orv"},
        {"/w/dry.ORV", "/w/dry.ORV"},
        {"/w/dry.Orv", "/w/dry.orv"},
        {"/w/dry.txt", "/w/dry.orv"},
        {"/w/dry.2023.txt", "/w/dry.2023.orv"},
        {"/w/cellar.v2/dry", "/w/cellar.v2/dry.orv"},
        {"/w/dry.", "/w/dry.orv"},
        {"dry", "dry.orv"},
        {".orv", ".orv"},
        {"", ".orv"},
    };
    for (const auto& [chosen, saved] : cases)
        EXPECT_EQ(WithWineExtension(chosen), saved) << chosen;
}

TEST(WithWineExtension, WorksOnUtf16Names) {
    EXPECT_EQ(WithWineExtension(std::u16string_view(u"/cave/Ros\u00e9.txt")),
              u"/cave/Ros\u00e9.orv");
    EXPECT_EQ(WithWineExtension(std::u16string_view(u"/cave.1/Ros\u00e9")),
              u"/cave.1/Ros\u00e9.orv");
}

// The offset is 30 times the count of open windows taken modulo 8, with the remainder kept
// non-negative: 11 gives 3 × 30 = 90, and -1 gives 7 × 30 = 210.
TEST(WineWindowOffset, StepsBy30AndStartsOverAfterEight) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 30},  {3, 90}, {7, 210},
                                         {8, 0}, {11, 90}, {16, 0}, {-1, 210}};
    for (const auto& [before, offset] : cases)
        EXPECT_EQ(WineWindowOffset(before), offset) << before;
}

// For every count from 1 to 9 the spans start at 0, follow one another without gaps and end at
// total, each within one of total / count. A count of zero or below gives no spans.
TEST(TileSpans, CoverTheWholeLengthWithoutGaps) {
    for (const int total : {0, 1, 400, 901}) {
        for (int count = 1; count <= 9; ++count) {
            const auto spans = TileSpans(count, total);
            ASSERT_EQ(spans.size(), static_cast<std::size_t>(count));
            int next = 0;
            for (const TileSpan& span : spans) {
                EXPECT_EQ(span.From, next);
                EXPECT_GE(span.Length, total / count);
                EXPECT_LE(span.Length, total / count + 1);
                next = span.From + span.Length;
            }
            EXPECT_EQ(next, total);
        }
    }
    EXPECT_TRUE(TileSpans(0, 400).empty());
    EXPECT_TRUE(TileSpans(-2, 400).empty());
}

// When 400 is split in three, the spare unit goes to the last span: 133, 133 and 134.
TEST(TileSpans, SharesAsTheWindowMenuTilesThem) {
    const auto spans = TileSpans(3, 400);
    ASSERT_EQ(spans.size(), 3U);
    EXPECT_EQ(spans[0].From, 0);
    EXPECT_EQ(spans[0].Length, 133);
    EXPECT_EQ(spans[1].From, 133);
    EXPECT_EQ(spans[1].Length, 133);
    EXPECT_EQ(spans[2].From, 266);
    EXPECT_EQ(spans[2].Length, 134);
}

} // namespace
} // namespace orva::app
