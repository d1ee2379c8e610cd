// Exact numbers and the units of the cellar, checked against values worked
// out by hand from the definitions (1 US gal = 3.785411784 L, 1 imp gal =
// 4.54609 L, 1 lb = 453.59237 g).

#include "plan/units.h"

#include <gtest/gtest.h>

namespace orva::plan {
namespace {

// A parse failure is recorded with its text, and a default Exact is returned so the test can go
// on.
Exact exact(std::string_view text) {
    const auto v = ParseExact(text);
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(Exact{});
}

// Prints "none" for an empty optional and "overflow" when FormatExact gives no text, so a failed
// comparison shows which step failed.
std::string fixed(const std::optional<Exact>& x, int decimals) {
    return x ? FormatExact(*x, decimals).value_or("overflow") : "none";
}

TEST(ExactNumber, ReadsNumberTextsExactly) {
    struct Case {
        const char* text;
        long long num;
        long long den;
    };
    // Results are reduced to lowest terms: 1.48 = 148/100 = 37/25, 25E-3 = 25/1000 = 1/40, and
    // 0.000 gives 0/1. A leading blank, a plus sign and an exponent are accepted.
    const Case cases[] = {{"1.48", 37, 25},
                          {" 12000", 12000, 1},
                          {"1.2e4", 12000, 1},
                          {"-0.1", -1, 10},
                          {".5", 1, 2},
                          {"5.", 5, 1},
                          {"+3.785411784", 473176473, 125000000},
                          {"0.000", 0, 1},
                          {"25E-3", 1, 40}};
    for (const Case& c : cases) {
        const Exact v = exact(c.text);
        EXPECT_EQ(v.num(), c.num) << c.text;
        EXPECT_EQ(v.den(), c.den) << c.text;
    }
    // Rejected inputs: empty or blank text, a lone dot, two dots, an exponent with no digits on
    // one side, an inner space, a comma, letters, and 1e99.
    for (const char* bad : {"", "   ", ".", "1.2.3", "e5", "1e", "12 000", "1,5", "abc", "1e99"})
        EXPECT_FALSE(ParseExact(bad).has_value()) << bad;
}

TEST(ExactNumber, RoundsHalvesAwayFromZeroAndGroupsDigits) {
    // Halves round away from zero in both signs: 0.125 gives 0.13 and -0.125 gives -0.13.
    EXPECT_EQ(fixed(exact("0.125"), 2), "0.13");
    EXPECT_EQ(fixed(exact("-0.125"), 2), "-0.13");
    EXPECT_EQ(fixed(exact("13.45"), 1), "13.5"); // exact decimal, unlike a double
    // -0.004 rounds to zero and prints without a minus sign.
    EXPECT_EQ(fixed(exact("-0.004"), 2), "0.00");
    // With the third argument true, the integer part gets a space every three digits; 999 has no
    // group to split.
    EXPECT_EQ(FormatExact(exact("12000"), 0, true), "12 000");
    EXPECT_EQ(FormatExact(exact("1234567.891"), 2, true), "1 234 567.89");
    EXPECT_EQ(FormatExact(exact("999"), 0, true), "999");
    // The trimmed form drops trailing zeros and a bare dot: 148.0 gives "148", 12.500 gives
    // "12.5".
    EXPECT_EQ(FormatExactTrimmed(exact("148.00"), 1), "148");
    EXPECT_EQ(FormatExactTrimmed(exact("12.50"), 3), "12.5");
    EXPECT_EQ(FormatExact(*Exact::Fraction(1, 3), 4), "0.3333");
    EXPECT_EQ(FormatExact(*Exact::Fraction(2, 3), 4), "0.6667");
}

TEST(Units, VolumesInLitres) {
    // 3000 × 3.785411784 = 11 356.235352 L, 1000 × 4.54609 = 4546.09 L, and 120 hL × 100 = 12 000
    // L.
    EXPECT_EQ(fixed(ToLitres(exact("3000"), VolumeUnit::USGallon), 6), "11356.235352");
    EXPECT_EQ(fixed(ToLitres(exact("1000"), VolumeUnit::ImperialGallon), 2), "4546.09");
    EXPECT_EQ(fixed(ToLitres(exact("120"), VolumeUnit::Hectolitre), 0), "12000");
    EXPECT_EQ(fixed(ToLitres(exact("12000"), VolumeUnit::Litre), 0), "12000");
}

TEST(Units, RatesFromGramsPerLitre) {
    // 1 lb/1000 gal = 453.59237 g / 3785.411784 L = 0.119826427… g/L, so
    // 1 g/L = 8.345404452… lb/1000 gal.
    EXPECT_EQ(fixed(RateFromGramsPerLitre(exact("1"), RateUnit::PoundsPer1000Gallons), 9),
              "8.345404452");
    // Inverting the factor must give back the pound rate in g/L from the comment above.
    const auto onePound =
        exact("1") / *RateFromGramsPerLitre(exact("1"), RateUnit::PoundsPer1000Gallons);
    EXPECT_EQ(fixed(onePound, 9), "0.119826427");
    // 1.48 × 100 = 148 g/hL, and 1.48 × 8.345404452 = 12.35119… lb/1000 gal, which is 12.3512 at
    // four places.
    EXPECT_EQ(fixed(RateFromGramsPerLitre(exact("1.48"), RateUnit::GramsPerHectolitre), 0), "148");
    EXPECT_EQ(fixed(RateFromGramsPerLitre(exact("1.48"), RateUnit::PoundsPer1000Gallons), 4),
              "12.3512");
    EXPECT_EQ(fixed(RateFromGramsPerLitre(exact("1.48"), RateUnit::GramsPerLitre), 2), "1.48");
}

TEST(Units, MassesInTheChosenUnit) {
    struct Case {
        const char* grams;
        MassUnit unit;
        const char* number;
        const char* symbol;
    };
    // Automatic switches to kilograms at 1000 g inclusive. The choice uses the exact grams, so
    // 999.6 g stays in grams even though it rounds to "1 000". 16 807.22832096 / 453.59237 =
    // 37.0535, giving 37.05 lb, and 1 234 567 g = 1 234.567 kg, giving "1 234.57".
    const Case cases[] = {
        {"17760", MassUnit::Automatic, "17.76", "kg"},
        {"999.6", MassUnit::Automatic, "1 000", "g"}, // below 1 kg stays in grams
        {"1000", MassUnit::Automatic, "1.00", "kg"},
        {"148", MassUnit::Automatic, "148", "g"},
        {"1.48", MassUnit::Gram, "1.48", "g"},
        {"17760", MassUnit::Gram, "17 760", "g"},
        {"453.59237", MassUnit::Pound, "1.00", "lb"},
        {"16807.22832096", MassUnit::Pound, "37.05", "lb"},
        {"1234567", MassUnit::Kilogram, "1 234.57", "kg"},
    };
    for (const Case& c : cases) {
        const auto mass = FormatMass(exact(c.grams), c.unit);
        ASSERT_TRUE(mass.has_value()) << c.grams;
        EXPECT_EQ(mass->number, c.number) << c.grams;
        EXPECT_EQ(mass->unit, c.symbol) << c.grams;
    }
}

TEST(Units, CodesReadBackIgnoringCase) {
    // Codes match regardless of case ("HL", "l", "AUTO"); an unknown code such as "m3" gives no
    // value.
    EXPECT_EQ(VolumeUnitFromCode("HL"), VolumeUnit::Hectolitre);
    EXPECT_EQ(VolumeUnitFromCode("impgal"), VolumeUnit::ImperialGallon);
    EXPECT_EQ(VolumeUnitFromCode("l"), VolumeUnit::Litre);
    EXPECT_FALSE(VolumeUnitFromCode("m3").has_value());
    EXPECT_EQ(RateUnitFromCode("lb/1000gal"), RateUnit::PoundsPer1000Gallons);
    EXPECT_EQ(MassUnitFromCode("AUTO"), MassUnit::Automatic);
    // FormatVolume groups the digits and appends the unit symbol after a space.
    EXPECT_EQ(FormatVolume(exact("3000"), VolumeUnit::USGallon), "3 000 US gal");
    EXPECT_EQ(FormatVolume(exact("12000"), VolumeUnit::Litre), "12 000 L");
}

} // namespace
} // namespace orva::plan
