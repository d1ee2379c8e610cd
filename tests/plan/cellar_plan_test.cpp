// The cellar plan of the example wines: rates, totals for the batch and the
// sums of acid and carbonate, from the quantity cells as the report prints
// them. Hand values: 1.48 g/L × 12 000 L = 17 760 g; 3 000 US gal =
// 11 356.235352 L, so 1.48 g/L gives 16 807.228 g = 37.05 lb, and the rate is
// 1.48 × 8.345404452 = 12.35 lb/1000 gal.

#include "plan/cellar_plan.h"

#include "wine/wine_file.h"

#include <gtest/gtest.h>

namespace orva::plan {
namespace {

// Opens a file from ORVA_EXAMPLES_DIR. A nonzero error is reported with the file name, but the
// wine is still filled from whatever record came back.
wine::TWineClass example(const char* name) {
    const auto read = wine::OrvaFileOpen(std::string(ORVA_EXAMPLES_DIR) + "/" + name);
    EXPECT_EQ(read.error, 0) << name;
    wine::TWineClass w;
    wine::FillData(w, read.rec);
    return w;
}

// Sets only the volume text, its unit and the label, and leaves the other details empty.
WineDetails volume(const char* amount, VolumeUnit unit, const char* label = "") {
    WineDetails d;
    d.volume = amount;
    d.volumeUnit = unit;
    d.label = label;
    return d;
}

TEST(CellarPlan, MerlotFor12000Litres) {
    // With default PlanUnits, 1.48 g/L prints as 148 g/hL and 12000 L × 1.48 = 17 760 g switches
    // to kilograms. No carbonate treatment exists, so carbonateGrams stays empty and the line says
    // "none".
    const CellarPlan plan = BuildCellarPlan(
        example("merlot-2023.orv"), volume("12000", VolumeUnit::Litre, "Tank 12"), PlanUnits{});
    const std::vector<std::string> expected = {
        "Cellar plan for 12 000 L (Tank 12)",
        "1  tartaric acid   1.48 g/L = 148 g/hL   17.76 kg for 12 000 L (Tank 12)",
        "Acid added:       17.76 kg",
        "Carbonate added:  none",
    };
    EXPECT_EQ(plan.lines, expected);
    ASSERT_EQ(plan.rows.size(), 1U);
    EXPECT_EQ(plan.rows[0].total, "17.76");
    EXPECT_EQ(plan.rows[0].totalUnit, "kg");
    // The acid sum is kept exact, so 17 760 g compares as an integer rather than as rounded text.
    EXPECT_EQ(*plan.acidGrams, Exact::Integer(17760));
    EXPECT_FALSE(plan.carbonateGrams.has_value());
}

TEST(CellarPlan, MerlotFor3000USGallonsInPounds) {
    // The fields are given in the order rate, mass, volume.
    const PlanUnits units{RateUnit::PoundsPer1000Gallons, MassUnit::Pound, VolumeUnit::USGallon};
    const CellarPlan plan =
        BuildCellarPlan(example("merlot-2023.orv"), volume("3000", VolumeUnit::USGallon), units);
    ASSERT_EQ(plan.rows.size(), 1U);
    EXPECT_EQ(plan.rows[0].line,
              "1  tartaric acid   1.48 g/L = 12.35 lb/1000 gal   37.05 lb for 3 000 US gal");
    // The sum is exact, not rounded: 3000 × 3.785411784 × 1.48 = 16 807.22832096 g, and at eight
    // decimals that shows every digit.
    EXPECT_EQ(FormatExact(*plan.acidGrams, 8), "16807.22832096");
    EXPECT_EQ(plan.lines.at(2), "Acid added:       37.05 lb");
    // The same batch with masses in kilograms.
    const CellarPlan metric = BuildCellarPlan(example("merlot-2023.orv"),
                                              volume("3000", VolumeUnit::USGallon), PlanUnits{});
    // Default units print kilograms: 16 807.228 g becomes 16.81 kg.
    EXPECT_EQ(metric.rows[0].total, "16.81");
}

TEST(CellarPlan, SyrahSumsAcidsAndCarbonateSeparately) {
    // 120 hL is 12 000 L, so 2.00 g/L gives 24 000 g. The three acids sum to 24.00 + 17.28 + 5.04
    // = 46.32 kg, and potassium carbonate is totalled on its own line. Rows keep the treatment
    // numbers 1, 2, 3 and 6, and names are padded to the longest one.
    const CellarPlan plan = BuildCellarPlan(example("syrah-2020.orv"),
                                            volume("120", VolumeUnit::Hectolitre), PlanUnits{});
    const std::vector<std::string> expected = {
        "Cellar plan for 120 hL",
        "1  tartaric acid         2.00 g/L = 200 g/hL   24.00 kg for 120 hL",
        "2  malic acid            1.44 g/L = 144 g/hL   17.28 kg for 120 hL",
        "3  L-malic acid          0.42 g/L = 42 g/hL   5.04 kg for 120 hL",
        "6  potassium carbonate   0.50 g/L = 50 g/hL   6.00 kg for 120 hL",
        "Acid added:       46.32 kg",
        "Carbonate added:  6.00 kg",
    };
    EXPECT_EQ(plan.lines, expected);
}

TEST(CellarPlan, NegativeAndUnreadableQuantitiesGetANoteInsteadOfATotal) {
    wine::TWineClass w = example("syrah-2020.orv");
    w.AddQuant[1] = "-0.1";
    w.AddQuant[6] = "abc";
    const CellarPlan plan =
        BuildCellarPlan(w, volume("1000", VolumeUnit::Litre), {RateUnit::GramsPerLitre});
    EXPECT_EQ(plan.rows[0].line, "1  tartaric acid         -0.1 g/L   no total: the quantity is "
                                 "negative (the target lies on the other side of the wine)");
    EXPECT_FALSE(plan.rows[0].grams.has_value());
    EXPECT_EQ(plan.rows[3].line,
              "6  potassium carbonate   abc g/L   no total: the quantity is no number");
    // Row 1 is dropped from the sum, so only malic and L-malic count: 1.44 + 0.42 g/L over 1000 L
    // = 1860 g = 1.86 kg. Index 5 follows the heading and four rows.
    EXPECT_EQ(plan.lines.at(5), "Acid added:       1.86 kg (line 1 not counted)");
    EXPECT_EQ(plan.lines.at(6), "Carbonate added:  none (line 6 not counted)");
}

TEST(CellarPlan, WithoutAVolumeTheBlockSaysHowToSetOne) {
    // An empty WineDetails has no volume, so the rows show only the rate and no acid or carbonate
    // sums are printed.
    const CellarPlan plan = BuildCellarPlan(example("merlot-2023.orv"), WineDetails{}, PlanUnits{});
    EXPECT_FALSE(plan.hasVolume);
    const std::vector<std::string> expected = {
        "Cellar plan",
        "1  tartaric acid   1.48 g/L = 148 g/hL",
        std::string(kSetVolumeHint),
    };
    EXPECT_EQ(plan.lines, expected);
}

TEST(CellarPlan, AWineWithoutAdditionsSaysSo) {
    const CellarPlan plan = BuildCellarPlan(example("chardonnay-2022.orv"),
                                            volume("500", VolumeUnit::Litre), PlanUnits{});
    // Chardonnay: malolactic, bitartrate precipitation, then tartaric 1.00 g/L.
    ASSERT_EQ(plan.rows.size(), 1U);
    // number holds the treatment's own slot (3), not its position among the rows.
    EXPECT_EQ(plan.rows[0].number, 3);
    // 1.00 g/L × 500 L = 500 g, which is below 1 kg and so stays in grams.
    EXPECT_EQ(plan.rows[0].total, "500");
    EXPECT_EQ(plan.rows[0].totalUnit, "g");
    wine::TWineClass w = example("chardonnay-2022.orv");
    wine::ClearTreatment(w, 3);
    EXPECT_EQ(BuildCellarPlan(w, volume("500", VolumeUnit::Litre), PlanUnits{}).lines.at(1),
              "No treatment adds a quantity.");
}

} // namespace
} // namespace orva::plan
