// The recalculation walk: which treatment numbers are recalculated, in which
// order, and what is left alone.

#include "forecast/calculate.h"

#include <gtest/gtest.h>

namespace {

using namespace orva;

// Every test starts from this same initial row 0 with no treatments set, so comparisons against a
// copy taken before Calculate show only what the walk itself wrote.
wine::TWineClass BaseWine() {
    return wine::MakeWine({"walk", "13.0", "3.00", "50", "3.50", "6.00", "2.00", "1.20", "40.0"});
}

// Sets only the four treatment fields of number n; the rows of n are left for Calculate to fill.
void AddTartaric(wine::TWineClass& w, int n, const char* target) {
    w.TreatmentType[n] = wine::kTartaricAddition;
    w.TreatmentName[n] = wine::kTartaricName;
    w.TargetNames[n] = "pH";
    w.TargetValues[n] = target;
}

TEST(Calculate, NoTreatmentsLeavesTheWineUnchanged) {
    auto w = BaseWine();
    const auto before = w;
    forecast::Calculate(w);
    for (int n = 0; n < wine::kTreatmentNumbers; ++n) {
        EXPECT_EQ(w.pH[n], before.pH[n]);
        EXPECT_EQ(w.TA[n], before.TA[n]);
        EXPECT_EQ(w.AddQuant[n], before.AddQuant[n]);
    }
    EXPECT_FALSE(w.Modified);
}

TEST(Calculate, StopsAtTheFirstFreeNumber) {
    auto w = BaseWine();
    AddTartaric(w, 1, "3.40");
    AddTartaric(w, 2, "3.30");
    AddTartaric(w, 4, "3.20"); // after the free number 3: never reached
    forecast::Calculate(w);
    EXPECT_FALSE(w.pH[1].empty());
    EXPECT_FALSE(w.pH[2].empty());
    EXPECT_TRUE(w.pH[3].empty());
    EXPECT_TRUE(w.pH[4].empty());
    // The unreached number keeps its quantity cell as four spaces, so nothing was written there.
    EXPECT_EQ(w.AddQuant[4], "    ");
}

TEST(Calculate, EachTreatmentStartsFromTheOneBefore) {
    auto w = BaseWine();
    AddTartaric(w, 1, "3.40");
    AddTartaric(w, 2, "3.30");
    forecast::Calculate(w);
    const auto chained = w;

    // Treatment 2 alone, started from the recalculated row 1, gives the same row.
    auto single = BaseWine();
    // Row 0 of the single wine is set to row 1 of the chained one, so its treatment 1 starts from
    // the same numbers that treatment 2 started from.
    single.pH[0] = chained.pH[1];
    single.TA[0] = chained.TA[1];
    single.MA[0] = chained.MA[1];
    single.K[0] = chained.K[1];
    single.BC[0] = chained.BC[1];
    single.Tartaric[0] = chained.Tartaric[1];
    AddTartaric(single, 1, "3.30");
    forecast::Calculate(single);
    EXPECT_EQ(single.pH[1], chained.pH[2]);
    EXPECT_EQ(single.TA[1], chained.TA[2]);
    EXPECT_EQ(single.K[1], chained.K[2]);
    EXPECT_EQ(single.BC[1], chained.BC[2]);
    EXPECT_EQ(single.Tartaric[1], chained.Tartaric[2]);
    EXPECT_EQ(single.AddQuant[1], chained.AddQuant[2]);

    // Changing the initial data carries through to every later treatment.
    w.pH[0] = "3.60";
    // The rows are already filled from the first run; new results here show they are recomputed
    // from row 0, not kept.
    forecast::Calculate(w);
    EXPECT_NE(w.AddQuant[1], chained.AddQuant[1]);
    EXPECT_NE(w.TA[2], chained.TA[2]);
}

TEST(Calculate, CodesWithoutASolverAreSkippedNotStopping) {
    for (std::uint8_t code : {std::uint8_t{1}, std::uint8_t{11}, std::uint8_t{255}}) {
        auto w = BaseWine();
        // Code 1, code 11 and code 255 are each expected to leave row 1 alone, keeping the
        // hand-set 9.99 pH.
        w.TreatmentType[1] = code;
        w.pH[1] = "9.99";
        AddTartaric(w, 2, "3.30");
        forecast::Calculate(w);
        EXPECT_EQ(w.pH[1], "9.99") << int(code);
        // Treatment 2 reads row 1 as it stands.
        EXPECT_FALSE(w.AddQuant[2] == "    ") << int(code);
    }
}

} // namespace
