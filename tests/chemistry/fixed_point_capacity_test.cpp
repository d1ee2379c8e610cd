// The documented room of FixedPointTo: the longest forms a long double can
// have fit kMaxFixedPointLength exactly, and a width beyond it is the length.

#include "chemistry/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace orva::chemistry {
namespace {

int LengthOf(long double x, int width, int decimals) {
    std::vector<char> out(static_cast<std::size_t>(FixedPointCapacity(width)));
    return FixedPointTo(out.data(), x, width, decimals);
}

TEST(FixedPointCapacity, TheLargestLongDoubleFillsItExactly) {
    const long double big = std::numeric_limits<long double>::max();
    EXPECT_EQ(LengthOf(-big, 0, kMaxDecimals), kMaxFixedPointLength);
    EXPECT_EQ(LengthOf(big, 0, kMaxDecimals), kMaxFixedPointLength - 1);
    EXPECT_EQ(LengthOf(-big, 0, 0), 1 + 4933);
    EXPECT_EQ(FixedPoint(-big, 0, kMaxDecimals).size(),
              static_cast<std::size_t>(kMaxFixedPointLength));
}

TEST(FixedPointCapacity, LongFormsOfOrdinaryMagnitudes) {
    // 1e300 with 2 decimals: 301 integer digits, the point and 2 decimals.
    EXPECT_EQ(LengthOf(1e300L, 0, 2), 304);
    EXPECT_EQ(LengthOf(-1e300L, 0, 2), 305);
    // Within the bound for |x| < 10^k: k + decimals + 2.
    EXPECT_LE(LengthOf(-9.99999e99L, 7, 5), 100 + 5 + 2);
    EXPECT_EQ(LengthOf(3.5L, 7, 5), 7);
}

TEST(FixedPointCapacity, AWidthBeyondTheLongestFormIsTheLength) {
    const int width = kMaxFixedPointLength + 10;
    EXPECT_EQ(FixedPointCapacity(width), width);
    EXPECT_EQ(LengthOf(-1.25L, width, 2), width);
    EXPECT_EQ(FixedPointCapacity(0), kMaxFixedPointLength);
}

} // namespace
} // namespace orva::chemistry
