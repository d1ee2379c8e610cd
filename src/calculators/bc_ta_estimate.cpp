/*
 * Estimates a wine's buffer capacity from six dialog boxes. BCTACalc runs BCTACalcRangeCheck
 * first, which rewrites each passing box through CheckFields. Only when every box passes does
 * EstimateBCTA read the checked texts as numbers, and BCTAResultLines then prints those texts
 * beside the estimate. The estimate adds the buffer capacities of malic and tartaric acid. It
 * scales that sum up when the measured TA exceeds what the two acids and the free hydrogen ion
 * account for.
 */
#include "bc_ta_estimate.h"

#include "chemistry/number_text.h"
#include "chemistry/primitives.h"
#include "chemistry/solver_steps.h"

namespace orva::calculators {

using chemistry::NumberTextValue;

// Each row holds the label, low and high bound, width, decimals and message, in that order.
const std::array<FieldRule, 6> kBCTAFieldRules = {{
    {"pH", 1, 5, 4, 2, "pH is out of Range. Please enter a value between 1 and 5."},
    {"TA", 1, 20, 4, 2, "TA is out of Range. Please enter a value between 1 and 20."},
    {"Tartaric Acid", 0, 20, 4, 2,
     "Tartaric Acid is out of Range. Please enter a value between 0 and 20."},
    {"Malic Acid", 0, 20, 4, 2,
     "Malic Acid is out of Range. Please enter a value between 0 and 20."},
    {"Alcohol", 0, 20, 4, 1, "Alcohol is out of Range. Please enter a value between 0 and 20."},
    {"Ionic Strength", 0, 200, 4, 1,
     "Ionic Strength is out of Range. Please enter a value between 0 and 200."},
}};

std::optional<FieldFailure> BCTACalcRangeCheck(BCTAData& data) {
    // The pointers must follow the rows of kBCTAFieldRules, because CheckFields pairs texts and
    // rules by index and FieldFailure::Index counts in this order.
    std::string* const texts[] = {&data.pH,    &data.TA,      &data.Tartaric,
                                  &data.Malic, &data.Alcohol, &data.IonicStrength};
    return CheckFields(texts, kBCTAFieldRules);
}

BCTAValues EstimateBCTA(const BCTAData& checked) {
    BCTAValues v;
    // pH stays a text because the fraction and buffer-capacity helpers take the rewritten string,
    // while H below reads its numeric value.
    const std::string& pH = checked.pH;
    const double TA = NumberTextValue(checked.TA);
    const double T = NumberTextValue(checked.Tartaric);
    const double Mal = NumberTextValue(checked.Malic);
    const double A = NumberTextValue(checked.Alcohol);
    const double I = NumberTextValue(checked.IonicStrength);

    // Malic acid: the alcohol goes in as entered, in % v/v.
    v.malicPK1 = chemistry::kMalicPK1;
    v.malicPK2 = chemistry::kMalicPK2;
    chemistry::CorrectPKForAlcohol(v.malicPK1, v.malicPK2, A);
    // The coefficients are computed once here and reused by the tartaric step, so this block must
    // run before it.
    chemistry::ActivityCoefficients(v.gamma1, v.gamma2, I);
    chemistry::CorrectedDiproticFractions(v.malicF0, v.malicF1, v.malicF2, pH, v.malicPK1,
                                          v.malicPK2, v.gamma1, v.gamma2);
    // Titratable protons of malic acid in mol/L: two per undissociated molecule and one per singly
    // dissociated molecule, times the moles per litre. The products are kept in long double and
    // rounded to double once, when stored.
    v.TAm = static_cast<double>((2.0L * v.malicF0 + v.malicF1) * Mal / chemistry::kMalicMolarMass);
    v.BCm = chemistry::DiproticBufferCapacity(
        pH, v.malicPK1, v.malicPK2, static_cast<double>(Mal / chemistry::kMalicMolarMass));

    // Tartaric acid, with the same activity coefficients.
    v.tartaricPK1 = chemistry::kTartaricPK1;
    v.tartaricPK2 = chemistry::kTartaricPK2;
    chemistry::CorrectPKForAlcohol(v.tartaricPK1, v.tartaricPK2, A);
    chemistry::CorrectedDiproticFractions(v.tartaricF0, v.tartaricF1, v.tartaricF2, pH,
                                          v.tartaricPK1, v.tartaricPK2, v.gamma1, v.gamma2);
    v.TAt = static_cast<double>((2.0L * v.tartaricF0 + v.tartaricF1) * T /
                                chemistry::kTartaricMolarMass);

    v.H = chemistry::TenToMinus(NumberTextValue(pH));
    v.E = static_cast<double>(static_cast<long double>(v.TAt) + v.H + v.TAm);
    v.BCt = chemistry::DiproticBufferCapacity(
        pH, v.tartaricPK1, v.tartaricPK2, static_cast<double>(T / chemistry::kTartaricMolarMass));
    // Two protons per tartaric acid molecule turn E back into g/L as tartaric acid, the unit of
    // the TA box, so the comparison below compares like with like.
    v.TAest = static_cast<double>(v.E / 2.0L * chemistry::kTartaricMolarMass);
    v.BC = static_cast<double>(static_cast<long double>(v.BCm) + v.BCt);

    // A measured TA above what the two acids and the free hydrogen ion explain
    // scales the buffer capacity up in proportion.
    if (TA > v.TAest) {
        v.scaled = true;
        // For example, a TA of 7.5 against a TAest of 6.0 multiplies BC by 1.25. A TA at or below
        // TAest leaves the sum unchanged and scaled false.
        v.BC = static_cast<double>(TA / static_cast<long double>(v.TAest) * v.BC);
    }
    return v;
}

std::vector<std::string> BCTAResultLines(const BCTAData& checked, const BCTAValues& values) {
    // Width 4 with one decimal: 45.678 gives "45.7", and a longer form is not cut.
    const std::string bc = chemistry::FixedPoint(values.BC, 4, 1);
    return {
        "            Data Entered            Estimate",
        "   " + std::string(26, kEmDash) + "    " + std::string(14, kEmDash),
        "               pH: " + checked.pH + " g/L      BC: " + bc + " mM/pH",
        "               TA: " + checked.TA,
        "         Tartaric: " + checked.Tartaric,
        "            Malic: " + checked.Malic + " g/L",
        "          Alcohol: " + checked.Alcohol + " % v/v",
        "   Ionic Strength: " + checked.IonicStrength + " mM",
    };
}

CalculationResult BCTACalc(BCTAData& data) {
    CalculationResult result;
    if (const auto failure = BCTACalcRangeCheck(data)) {
        result.Error = failure->Message;
        // Lines stay empty, and the boxes before the failing one keep their rewritten texts.
        return result;
    }
    // This is reached only when every box passed, so Error stays empty and the lines show the
    // texts as the check rewrote them.
    result.Lines = BCTAResultLines(data, EstimateBCTA(data));
    return result;
}

} // namespace orva::calculators
