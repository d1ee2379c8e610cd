#pragma once
// One wine in memory: its name, a modified mark and the analysis after each
// treatment number (0 = initial data, 1 to 10 = treatments in order).

#include "cell.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace orva::wine {

inline constexpr int kTreatmentNumbers = 11;  // numbers 0 to 10
inline constexpr int kMaxUserTreatments = 6;  // the commands allow numbers 1 to 6
inline constexpr int kReportedTreatments = 7; // the report shows numbers 0 to 6

// Treatment type codes.
enum TreatmentCode : std::uint8_t {
    kFree = 0,
    kInitialData = 1,
    kTartaricAddition = 2,
    kMalicAddition = 3,
    kLMalicAddition = 4,
    kMalolactic = 5,
    kBitartratePrecipitation = 6,
    kCaCO3DoubleSalt = 7,
    kCaCO3SingleSalt = 8,
    kPotassiumCarbonate = 9,
    kHydratedPotassiumCarbonate = 10,
};

// The exact 12-character names the treatment commands write.
inline constexpr std::string_view kInitialDataName = "Initial Data";
inline constexpr std::string_view kTartaricName = "add tartaric";
inline constexpr std::string_view kMalicName = "add malic   ";
inline constexpr std::string_view kLMalicName = "add L-malic ";
inline constexpr std::string_view kMalolacticName = "malolactic  ";
inline constexpr std::string_view kBitartrateName = "KHTa ppt    ";
inline constexpr std::string_view kK2CO3Name = "K2CO3 addn  ";
inline constexpr std::string_view kK2CO3HydratedName = "K2CO3*1.5H2O";

template <class T> using PerTreatment = std::array<T, kTreatmentNumbers>;

struct TWineClass {
    Cell<255> WineName;
    bool Modified = false;
    std::int32_t EditTreatmentNumber = 0;
    PerTreatment<std::uint8_t> TreatmentType{};
    PerTreatment<Cell<12>> TreatmentName;
    Cell4 EtOH;
    double wwEtOH = 0;
    PerTreatment<Cell4> pH;
    PerTreatment<Cell4> TA;
    PerTreatment<Cell4> MA;
    PerTreatment<Cell4> K;
    PerTreatment<Cell4> BC;
    PerTreatment<Cell4> Tartaric;
    PerTreatment<Cell4> IonStr;
    PerTreatment<Cell<2>> TargetNames;
    PerTreatment<Cell4> TargetValues;
    PerTreatment<Cell4> AddQuant;
};

// wwEtOH for an alcohol cell: 0.81 × v − 0.09, v the cell read as a number.
double AlcoholByWeight(std::string_view etoh);

// Sets EtOH and recomputes wwEtOH.
void SetAlcohol(TWineClass& wine, std::string_view etoh);

// Consecutive treatment numbers from 1 whose type code is not 0 (at most 10).
int TreatmentCount(const TWineClass& wine);

// First number from 1 to 10 whose type code is 0; 10 when none is.
int NextFreeTreatmentNumber(const TWineClass& wine);

// Puts treatment number n (1 to 10) into its free state.
void ClearTreatment(TWineClass& wine, int n);

// A wine with the given initial data and every number 1 to 10 free; the
// texts are stored as given (each cut to its cell).
struct InitialData {
    std::string_view name, alcohol, tartaric, ionicStrength, pH, TA, malic, potassium,
        bufferCapacity;
};
TWineClass MakeWine(const InitialData& data);

// Cell forms of the solvers: width 4 with 2 decimals (1 for the buffer
// capacity), cut to the cell's four characters.
Cell4 ValueCell(long double x);
Cell4 BufferCapacityCell(long double x);

} // namespace orva::wine
