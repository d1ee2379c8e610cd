/*
 * Builds and edits a wine in memory: the alcohol cell and its derived weight figure, the counting
 * and freeing of treatment numbers, a new wine made from initial texts, and the cell forms of
 * computed values. SetAlcohol keeps EtOH and wwEtOH in step, and MakeWine relies on ClearTreatment
 * for numbers 1 to 10.
 */
#include "wine_class.h"

#include "chemistry/number_text.h"

namespace orva::wine {

using chemistry::FixedPoint;
using chemistry::NumberTextValue;

namespace {

// The alcohol figure of the model: wwEtOH = 0.81 × EtOH − 0.09.
constexpr long double kAlcoholByWeightFactor = 0.81L;
constexpr long double kAlcoholByWeightOffset = 0.09L;

} // namespace

double AlcoholByWeight(std::string_view etoh) {
    const double v = NumberTextValue(etoh);
    // The figure is computed in long double and then narrowed; for an alcohol cell of 13.0 it is
    // 0.81 × 13 − 0.09 = 10.44.
    return static_cast<double>(kAlcoholByWeightFactor * v - kAlcoholByWeightOffset);
}

void SetAlcohol(TWineClass& wine, std::string_view etoh) {
    wine.EtOH = etoh;
    wine.wwEtOH = AlcoholByWeight(wine.EtOH);
}

int TreatmentCount(const TWineClass& wine) {
    int n = 0;
    // The count stops at the first free number after 0. With types set at numbers 1 and 3 but free
    // at 2, the count is 1, and numbers after the gap are not counted.
    while (n + 1 < kTreatmentNumbers && wine.TreatmentType[n + 1] != kFree)
        ++n;
    return n;
}

int NextFreeTreatmentNumber(const TWineClass& wine) {
    for (int n = 1; n < kTreatmentNumbers; ++n)
        if (wine.TreatmentType[n] == kFree)
            return n;
    // The result is 10 both when number 10 is the first free one and when none is free, so the
    // result alone does not tell these cases apart.
    return kTreatmentNumbers - 1;
}

void ClearTreatment(TWineClass& wine, int n) {
    wine.TreatmentType[n] = kFree;
    wine.TreatmentName[n].clear();
    wine.pH[n].clear();
    wine.TA[n].clear();
    wine.MA[n].clear();
    wine.K[n].clear();
    wine.BC[n].clear();
    wine.Tartaric[n].clear();
    wine.IonStr[n].clear();
    // The target and quantity cells are set to blanks of their full width, not emptied as the
    // analysis cells are.
    wine.TargetNames[n] = "  ";
    wine.TargetValues[n] = "    ";
    wine.AddQuant[n] = "    ";
}

TWineClass MakeWine(const InitialData& d) {
    TWineClass wine;
    wine.WineName = d.name;
    wine.TreatmentType[0] = kInitialData;
    wine.TreatmentName[0] = kInitialDataName;
    SetAlcohol(wine, d.alcohol);
    wine.Tartaric[0] = d.tartaric;
    wine.IonStr[0] = d.ionicStrength;
    wine.pH[0] = d.pH;
    wine.TA[0] = d.TA;
    wine.MA[0] = d.malic;
    wine.K[0] = d.potassium;
    wine.BC[0] = d.bufferCapacity;
    // Number 0 gets the same blank target and quantity cells that ClearTreatment gives the free
    // numbers.
    wine.TargetNames[0] = "  ";
    wine.TargetValues[0] = "    ";
    wine.AddQuant[0] = "    ";
    for (int n = 1; n < kTreatmentNumbers; ++n)
        ClearTreatment(wine, n);
    return wine;
}

Cell4 ValueCell(long double x) {
    return Cell4(FixedPoint(x, 4, 2));
}
Cell4 BufferCapacityCell(long double x) {
    return Cell4(FixedPoint(x, 4, 1));
}

} // namespace orva::wine
