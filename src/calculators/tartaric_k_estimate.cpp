/*
 * Estimates a wine's tartaric acid and potassium from five dialog boxes. TartaricKCalc checks and
 * rewrites the boxes with TartaricKCalcRangeCheck. EstimateTartaricK then reads the checked texts,
 * and TartaricKResultLines prints them beside the two estimates. The estimate converts TA to
 * titratable protons and removes the free hydrogen ion and malic acid's share. It gives 80% of the
 * rest to tartaric acid in g/L, then balances the dissociated groups with potassium.
 */
#include "tartaric_k_estimate.h"

#include "chemistry/number_text.h"
#include "chemistry/primitives.h"
#include "chemistry/solver_steps.h"

namespace orva::calculators {

using chemistry::NumberTextValue;

namespace {

// Share of the remaining titratable protons attributed to tartaric acid.
constexpr long double kTartaricShare = 0.8L;
// Molar mass of potassium as this estimate uses it, g/mol.
constexpr long double kPotassiumMolarMass = 39.0L;

} // namespace

// These are the same columns as kBCTAFieldRules, but Malic here has an upper bound of 10 rather
// than 20.
const std::array<FieldRule, 5> kTartaricKFieldRules = {{
    {"pH", 1, 5, 4, 2, "pH is out of Range. Please enter a value between 1 and 5."},
    {"TA", 1, 20, 4, 2, "TA is out of Range. Please enter a value between 1 and 20."},
    {"Malic Acid", 0, 10, 4, 2,
     "Malic Acid is out of Range. Please enter a value between 0 and 10."},
    {"Alcohol", 0, 20, 4, 1, "Alcohol is out of Range. Please enter a value between 0 and 20."},
    {"Ionic Strength", 0, 200, 4, 1,
     "Ionic Strength is out of Range. Please enter a value between 0 and 200."},
}};

std::optional<FieldFailure> TartaricKCalcRangeCheck(TartaricKData& data) {
    // The order must match kTartaricKFieldRules row by row, because CheckFields pairs texts and
    // rules by index.
    std::string* const texts[] = {&data.pH, &data.TA, &data.Malic, &data.Alcohol,
                                  &data.IonicStrength};
    return CheckFields(texts, kTartaricKFieldRules);
}

TartaricKValues EstimateTartaricK(const TartaricKData& checked) {
    TartaricKValues v;
    const std::string& pH = checked.pH;
    const double TA = NumberTextValue(checked.TA);
    const double Mal = NumberTextValue(checked.Malic);
    const double A = NumberTextValue(checked.Alcohol);
    const double I = NumberTextValue(checked.IonicStrength);

    // Malic acid: the alcohol goes in as entered, in % v/v.
    v.malicPK1 = chemistry::kMalicPK1;
    v.malicPK2 = chemistry::kMalicPK2;
    chemistry::CorrectPKForAlcohol(v.malicPK1, v.malicPK2, A);
    // These are computed once and reused by the tartaric step below, so the malic block must come
    // first.
    chemistry::ActivityCoefficients(v.gamma1, v.gamma2, I);
    chemistry::CorrectedDiproticFractions(v.malicF0, v.malicF1, v.malicF2, pH, v.malicPK1,
                                          v.malicPK2, v.gamma1, v.gamma2);
    v.TAm = static_cast<double>((2.0L * v.malicF0 + v.malicF1) * Mal / chemistry::kMalicMolarMass);

    // The titratable protons left after the free hydrogen ion and malic acid.
    v.TAeq = static_cast<double>(TA * 2.0L / chemistry::kTartaricMolarMass);
    v.H = chemistry::TenToMinus(NumberTextValue(pH));
    // R is negative when H and malic acid exceed TAeq. Nothing here clamps it, and its sign passes
    // on to R8.
    v.R = static_cast<double>(static_cast<long double>(v.TAeq) - v.H - v.TAm);
    v.R8 = static_cast<double>(kTartaricShare * v.R);

    // Tartaric acid, with the activity coefficients of the malic step.
    v.tartaricPK1 = chemistry::kTartaricPK1;
    v.tartaricPK2 = chemistry::kTartaricPK2;
    chemistry::CorrectPKForAlcohol(v.tartaricPK1, v.tartaricPK2, A);
    chemistry::CorrectedDiproticFractions(v.tartaricF0, v.tartaricF1, v.tartaricF2, pH,
                                          v.tartaricPK1, v.tartaricPK2, v.gamma1, v.gamma2);
    // Dividing by the protons each tartaric molecule still carries, 2·F0 + F1, turns protons into
    // molecules. For example, an R8 of 0.04 mol/L with 2·F0 + F1 = 1.6 gives 0.025 mol/L, which
    // the molar mass then turns into g/L.
    v.T = static_cast<double>(v.R8 / (2.0L * v.tartaricF0 + v.tartaricF1) *
                              chemistry::kTartaricMolarMass);

    // Potassium balances the dissociated groups; the tartaric term takes the
    // whole of R (T / 0.8), not the tartaric share alone.
    v.K = static_cast<double>((v.T / kTartaricShare * 2.0L / chemistry::kTartaricMolarMass +
                               Mal * 2.0L / chemistry::kMalicMolarMass - v.TAeq) *
                              kPotassiumMolarMass);
    return v;
}

std::vector<std::string> TartaricKResultLines(const TartaricKData& checked,
                                              const TartaricKValues& values) {
    // Both estimates take width 4 and two decimals, so 2.346 reads as "2.35".
    const std::string t = chemistry::FixedPoint(values.T, 4, 2);
    const std::string k = chemistry::FixedPoint(values.K, 4, 2);
    return {
        "          Data Entered            Estimates",
        "  " + std::string(26, kEmDash) + "  " + std::string(18, kEmDash),
        "              pH: " + checked.pH + "        Tartaric: " + t + " g/L",
        "              TA: " + checked.TA + " g/L           K: " + k + " g/L",
        "           Malic: " + checked.Malic + " g/L",
        "         Alcohol: " + checked.Alcohol + " % v/v",
        "  Ionic Strength: " + checked.IonicStrength + " mM",
    };
}

CalculationResult TartaricKCalc(TartaricKData& data) {
    CalculationResult result;
    if (const auto failure = TartaricKCalcRangeCheck(data)) {
        // Lines stay empty, and the boxes before the failing one keep their rewritten texts.
        result.Error = failure->Message;
        return result;
    }
    // This is reached only when all five boxes passed, so the lines show the boxes as the check
    // rewrote them.
    result.Lines = TartaricKResultLines(data, EstimateTartaricK(data));
    return result;
}

} // namespace orva::calculators
