#pragma once
// The units of the cellar: batch volumes, treatment rates and masses, with
// exact conversion factors (1 US gallon = 3.785411784 L, 1 imperial gallon =
// 4.54609 L, 1 pound = 453.59237 g).

#include "exact_number.h"

#include <optional>
#include <string>
#include <string_view>

namespace orva::plan {

enum class VolumeUnit { Litre, Hectolitre, USGallon, ImperialGallon };
enum class RateUnit { GramsPerLitre, GramsPerHectolitre, PoundsPer1000Gallons };
enum class MassUnit { Gram, Kilogram, Pound, Automatic };

// The units the user prefers for the plan.
struct PlanUnits {
    RateUnit rate = RateUnit::GramsPerHectolitre;
    MassUnit mass = MassUnit::Automatic;
    VolumeUnit volume = VolumeUnit::Litre; // for new volumes
};

// Litres in one unit of volume.
Exact LitresPer(VolumeUnit unit);
// The unit as printed after a volume: "L", "hL", "US gal", "imp gal".
std::string_view VolumeUnitSymbol(VolumeUnit unit);
// The unit as stored in the wine details and typed on the command line:
// "L", "hl", "gal", "impgal". Reading ignores letter case.
std::string_view VolumeUnitCode(VolumeUnit unit);
std::optional<VolumeUnit> VolumeUnitFromCode(std::string_view code);

// "g/L", "g/hL", "lb/1000 gal".
std::string_view RateUnitSymbol(RateUnit unit);
// "g/L", "g/hL", "lb/1000gal" (letter case ignored on reading).
std::string_view RateUnitCode(RateUnit unit);
std::optional<RateUnit> RateUnitFromCode(std::string_view code);

// "g", "kg", "lb", "auto".
std::string_view MassUnitCode(MassUnit unit);
std::optional<MassUnit> MassUnitFromCode(std::string_view code);

// A volume in litres.
std::optional<Exact> ToLitres(const Exact& amount, VolumeUnit unit);

// A rate given in g/L, in another rate unit. 1 g/L = 100 g/hL; 1 lb/1000 gal
// = 0.453 592 37 kg per 3 785.411 784 L = 0.119 826 427… g/L.
std::optional<Exact> RateFromGramsPerLitre(const Exact& gramsPerLitre, RateUnit unit);

// A mass given in grams, written in the chosen unit: g without decimals from
// 10 g up and with two below, kg and lb with two decimals; Automatic takes g
// below 1 kg and kg from there. The integer digits are grouped by threes.
struct MassText {
    std::string number; // "17.76", "1 234.50"
    std::string unit;   // "kg"
};
std::optional<MassText> FormatMass(const Exact& grams, MassUnit unit);

// A rate in its unit: g/L and lb/1000 gal with two decimals, g/hL with at
// most one ("148", "12.5").
std::optional<std::string> FormatRate(const Exact& rate, RateUnit unit);

// A volume as printed: the amount with its digits grouped and at most three
// decimals, then the unit symbol: "12 000 L", "3 000 US gal".
std::string FormatVolume(const Exact& amount, VolumeUnit unit);

} // namespace orva::plan
