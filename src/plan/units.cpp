/*
 * Maps the cellar's volume, rate and mass units to exact factors, to printed symbols and to the
 * short codes stored in the details block, and formats amounts for the plan. Conversions multiply
 * or divide Exact values by constant factors, so an overflow anywhere comes back as no value
 * rather than a rounded figure. FormatMass, FormatRate and FormatVolume choose the unit and the
 * number of places and leave the rounding to FormatExact and FormatExactTrimmed.
 */
#include "units.h"

#include <algorithm>
#include <cctype>

namespace orva::plan {

namespace {

// Used only for the constant factors below, whose denominators are nonzero, so the dereference
// always has a value.
Exact fraction(long long num, long long den) {
    return *Exact::Fraction(num, den);
}

// 1 US gallon = 231 cubic inches = 3.785411784 L; 1 imperial gallon =
// 4.54609 L; 1 avoirdupois pound = 453.59237 g (all exact by definition).
const Exact kLitresPerUSGallon = fraction(3785411784LL, 1000000000LL);
const Exact kLitresPerImperialGallon = fraction(454609LL, 100000LL);
const Exact kGramsPerPound = fraction(45359237LL, 100000LL);

Exact absolute(const Exact& x) {
    return *Exact::Fraction(x.num() < 0 ? -x.num() : x.num(), x.den());
}

// Compares byte by byte after tolower, so codes typed as "HL" or "IMPGAL" are found; the lengths
// must match first.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

Exact LitresPer(VolumeUnit unit) {
    switch (unit) {
    case VolumeUnit::Litre:
        return Exact::Integer(1);
    case VolumeUnit::Hectolitre:
        return Exact::Integer(100);
    case VolumeUnit::USGallon:
        return kLitresPerUSGallon;
    case VolumeUnit::ImperialGallon:
        return kLitresPerImperialGallon;
    }
    return Exact::Integer(1);
}

std::string_view VolumeUnitSymbol(VolumeUnit unit) {
    switch (unit) {
    case VolumeUnit::Litre:
        return "L";
    case VolumeUnit::Hectolitre:
        return "hL";
    case VolumeUnit::USGallon:
        return "US gal";
    case VolumeUnit::ImperialGallon:
        return "imp gal";
    }
    return "L";
}

// These codes are written into the details block and read back from it, so changing one makes
// VolumeUnitFromCode reject the unit of files already saved, and their details then decode as
// damaged.
std::string_view VolumeUnitCode(VolumeUnit unit) {
    switch (unit) {
    case VolumeUnit::Litre:
        return "L";
    case VolumeUnit::Hectolitre:
        return "hl";
    case VolumeUnit::USGallon:
        return "gal";
    case VolumeUnit::ImperialGallon:
        return "impgal";
    }
    return "L";
}

// Tries each unit in turn and returns the first whose code matches; an empty or unknown code gives
// no value.
std::optional<VolumeUnit> VolumeUnitFromCode(std::string_view code) {
    for (VolumeUnit u : {VolumeUnit::Litre, VolumeUnit::Hectolitre, VolumeUnit::USGallon,
                         VolumeUnit::ImperialGallon})
        if (equalsIgnoringCase(code, VolumeUnitCode(u)))
            return u;
    return std::nullopt;
}

std::string_view RateUnitSymbol(RateUnit unit) {
    switch (unit) {
    case RateUnit::GramsPerLitre:
        return "g/L";
    case RateUnit::GramsPerHectolitre:
        return "g/hL";
    case RateUnit::PoundsPer1000Gallons:
        return "lb/1000 gal";
    }
    return "g/L";
}

// The code is the symbol except for pounds, where the blank is dropped so that the code is one
// word.
std::string_view RateUnitCode(RateUnit unit) {
    return unit == RateUnit::PoundsPer1000Gallons ? "lb/1000gal" : RateUnitSymbol(unit);
}

std::optional<RateUnit> RateUnitFromCode(std::string_view code) {
    for (RateUnit u :
         {RateUnit::GramsPerLitre, RateUnit::GramsPerHectolitre, RateUnit::PoundsPer1000Gallons})
        if (equalsIgnoringCase(code, RateUnitCode(u)))
            return u;
    return std::nullopt;
}

std::string_view MassUnitCode(MassUnit unit) {
    switch (unit) {
    case MassUnit::Gram:
        return "g";
    case MassUnit::Kilogram:
        return "kg";
    case MassUnit::Pound:
        return "lb";
    case MassUnit::Automatic:
        return "auto";
    }
    return "auto";
}

// "auto" is a code too, so Automatic can be chosen by text.
std::optional<MassUnit> MassUnitFromCode(std::string_view code) {
    for (MassUnit u : {MassUnit::Gram, MassUnit::Kilogram, MassUnit::Pound, MassUnit::Automatic})
        if (equalsIgnoringCase(code, MassUnitCode(u)))
            return u;
    return std::nullopt;
}

std::optional<Exact> ToLitres(const Exact& amount, VolumeUnit unit) {
    return amount * LitresPer(unit);
}

// Example: 1 g/L is 1000 × 3.785411784 = 3785.411784 g per 1000 US gallons; divided by 453.59237 g
// per pound, that is about 8.35 lb/1000 gal.
std::optional<Exact> RateFromGramsPerLitre(const Exact& gramsPerLitre, RateUnit unit) {
    switch (unit) {
    case RateUnit::GramsPerLitre:
        return gramsPerLitre;
    case RateUnit::GramsPerHectolitre:
        return gramsPerLitre * Exact::Integer(100);
    case RateUnit::PoundsPer1000Gallons: {
        // grams in 1000 US gallons, in pounds
        const auto per1000 = gramsPerLitre * *(kLitresPerUSGallon * Exact::Integer(1000));
        if (!per1000)
            return std::nullopt;
        return *per1000 / kGramsPerPound;
    }
    }
    return std::nullopt;
}

std::optional<MassText> FormatMass(const Exact& grams, MassUnit unit) {
    // Automatic picks the unit from the size: 999 g stays in grams, while 1000 g and above go to
    // kilograms. There is no value if the comparison overflows.
    if (unit == MassUnit::Automatic) {
        const auto below = Less(absolute(grams), Exact::Integer(1000));
        if (!below)
            return std::nullopt;
        unit = *below ? MassUnit::Gram : MassUnit::Kilogram;
    }
    std::optional<Exact> value = grams;
    int decimals = 2;
    std::string symbol = "g";
    switch (unit) {
    case MassUnit::Gram: {
        // Example: 5 g prints "5.00" with two places, and 148 g prints "148" with none.
        const auto small = Less(absolute(grams), Exact::Integer(10));
        if (!small)
            return std::nullopt;
        decimals = *small ? 2 : 0;
        break;
    }
    case MassUnit::Kilogram:
        // Example: 17760 g becomes 17.76 and prints as "17.76" with the symbol "kg".
        value = grams / Exact::Integer(1000);
        symbol = "kg";
        break;
    case MassUnit::Pound:
        value = grams / kGramsPerPound;
        symbol = "lb";
        break;
    case MassUnit::Automatic:
        break;
    }
    if (!value)
        return std::nullopt;
    auto number = FormatExact(*value, decimals, true);
    if (!number)
        return std::nullopt;
    return MassText{*number, symbol};
}

// Example: 148 g/hL prints "148" and 12.5 g/hL prints "12.5"; the other units keep two places even
// for whole numbers.
std::optional<std::string> FormatRate(const Exact& rate, RateUnit unit) {
    if (unit == RateUnit::GramsPerHectolitre)
        return FormatExactTrimmed(rate, 1, true);
    return FormatExact(rate, 2, true);
}

// A volume that cannot be formatted still prints, with "?" in place of the number. Example: 12000
// L gives "12 000 L".
std::string FormatVolume(const Exact& amount, VolumeUnit unit) {
    const auto number = FormatExactTrimmed(amount, 3, true);
    return (number ? *number : std::string("?")) + " " + std::string(VolumeUnitSymbol(unit));
}

} // namespace orva::plan
