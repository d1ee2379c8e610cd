/*
 * Checks the in-memory wine: a default TWineClass is zeroed with empty cells, and the fixed-width
 * Cell types cut text to their capacity. ValueCell and BufferCapacityCell turn numbers into
 * four-character cells, and AlcoholByWeight converts an alcohol text. TreatmentCount and
 * NextFreeTreatmentNumber scan the treatment type codes from number 1 and stop at the first zero.
 */
#include "wine/wine_class.h"

#include <gtest/gtest.h>

namespace {

using namespace orva::wine;

TEST(TWineClass, ANewWineIsAllZero) {
    const TWineClass w;
    EXPECT_FALSE(w.Modified);
    EXPECT_EQ(w.EditTreatmentNumber, 0);
    EXPECT_EQ(w.wwEtOH, 0.0);
    EXPECT_TRUE(w.WineName.empty());
    EXPECT_TRUE(w.EtOH.empty());
    for (int n = 0; n < kTreatmentNumbers; ++n) {
        EXPECT_EQ(w.TreatmentType[n], 0);
        EXPECT_TRUE(w.TreatmentName[n].empty());
        EXPECT_TRUE(w.pH[n].empty());
        EXPECT_TRUE(w.TargetNames[n].empty());
        EXPECT_TRUE(w.AddQuant[n].empty());
    }
}

TEST(Cell, LongerTextsAreCutNotRounded) {
    Cell4 c;
    // A Cell4 keeps only the first four characters, so "10.25" becomes "10.2" and "123.4" keeps
    // its point as "123.", with no rounding.
    c = "10.25";
    EXPECT_EQ(c, "10.2");
    c = "123.4";
    EXPECT_EQ(c, "123.");
    Cell<12> name("add tart");
    EXPECT_EQ(name, "add tart");
    EXPECT_EQ(name.size(), 8u);
    Cell<2> target("pHx");
    EXPECT_EQ(target, "pH");
}

struct CellFormCase {
    long double value;
    // Selects BufferCapacityCell when true and ValueCell otherwise.
    bool bufferCapacity;
    const char* cell;
};

class CellFormTest : public ::testing::TestWithParam<CellFormCase> {};

TEST_P(CellFormTest, SolverCellForms) {
    const auto& c = GetParam();
    const Cell4 cell = c.bufferCapacity ? BufferCapacityCell(c.value) : ValueCell(c.value);
    EXPECT_EQ(cell, c.cell);
}

// ValueCell's expectations fit two decimals cut to four characters: 3.456 gives "3.46", 5 gives
// "5.00", 40.164 gives "40.16" and then "40.1", and -0.12 gives "-0.1". BufferCapacityCell's fit
// one rounded decimal, right-aligned in four characters: 8.04 gives " 8.0", 45.26 gives "45.3",
// and 123.44 gives "123.4" cut to "123.".
INSTANTIATE_TEST_SUITE_P(
    Examples, CellFormTest,
    ::testing::Values(CellFormCase{3.456, false, "3.46"}, CellFormCase{0.5, false, "0.50"},
                      CellFormCase{10.5, false, "10.5"}, CellFormCase{10.25, false, "10.2"},
                      CellFormCase{-0.12, false, "-0.1"}, CellFormCase{8.04, true, " 8.0"},
                      CellFormCase{45.26, true, "45.3"}, CellFormCase{123.44, true, "123."},
                      CellFormCase{5, false, "5.00"}, CellFormCase{40.164, false, "40.1"}));

TEST(TWineClass, AlcoholByWeight) {
    // The values fit 0.81 × percent − 0.09: 12.5 gives 10.035, an empty text counts as 0 and gives
    // −0.09, and 13.0 gives 10.44.
    EXPECT_DOUBLE_EQ(AlcoholByWeight("12.5"), 10.035);
    EXPECT_DOUBLE_EQ(AlcoholByWeight(""), -0.09);
    TWineClass w;
    // SetAlcohol stores both the text cell and the weight derived from it.
    SetAlcohol(w, "13.0");
    EXPECT_EQ(w.EtOH, "13.0");
    EXPECT_DOUBLE_EQ(w.wwEtOH, 10.44);
}

TEST(TWineClass, TreatmentCountAndNextFreeNumber) {
    TWineClass w = MakeWine({"w", "13", "3.00", "50", "3.50", "6.00", "2.00", "1.20", "40.0"});
    EXPECT_EQ(TreatmentCount(w), 0);
    EXPECT_EQ(NextFreeTreatmentNumber(w), 1);
    for (int n = 1; n <= 6; ++n)
        w.TreatmentType[n] = static_cast<std::uint8_t>(n + 1);
    EXPECT_EQ(TreatmentCount(w), 6);
    EXPECT_EQ(NextFreeTreatmentNumber(w), 7);
    // With every number from 1 to 10 in use, NextFreeTreatmentNumber stays at the last number, 10,
    // rather than pointing past the end.
    for (int n = 7; n <= 10; ++n)
        w.TreatmentType[n] = 2;
    EXPECT_EQ(TreatmentCount(w), 10);
    EXPECT_EQ(NextFreeTreatmentNumber(w), 10);
    // Numbers 4 to 10 still hold codes, but the count stops at the first zero.
    w.TreatmentType[3] = 0; // a gap ends the list
    EXPECT_EQ(TreatmentCount(w), 2);
    EXPECT_EQ(NextFreeTreatmentNumber(w), 3);
}

TEST(TWineClass, FreeTreatmentState) {
    TWineClass w = MakeWine({"w", "13", "3.00", "50", "3.50", "6.00", "2.00", "1.20", "40.0"});
    // Number 0 is the initial data. Every other number starts free, with blank-padded target and
    // quantity cells but an empty tartaric cell.
    EXPECT_EQ(w.TreatmentType[0], kInitialData);
    EXPECT_EQ(w.TreatmentName[0], "Initial Data");
    EXPECT_EQ(w.TargetNames[0], "  ");
    EXPECT_EQ(w.TargetValues[0], "    ");
    EXPECT_EQ(w.AddQuant[0], "    ");
    for (int n = 1; n < kTreatmentNumbers; ++n) {
        EXPECT_EQ(w.TreatmentType[n], kFree);
        EXPECT_TRUE(w.Tartaric[n].empty());
        EXPECT_EQ(w.TargetNames[n], "  ");
        EXPECT_EQ(w.TargetValues[n], "    ");
        EXPECT_EQ(w.AddQuant[n], "    ");
    }
}

} // namespace
