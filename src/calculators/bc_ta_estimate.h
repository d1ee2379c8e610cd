#pragma once
// BC/TA: an estimate of the buffer capacity of a wine from pH, TA, tartaric
// and malic acid, alcohol and ionic strength.

#include "field_checks.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace orva::calculators {

// The six boxes of the dialog, in the order of the form and of the check.
struct BCTAData {
    std::string pH;
    std::string TA;            // g/L as tartaric acid
    std::string Tartaric;      // g/L
    std::string Malic;         // g/L
    std::string Alcohol;       // % v/v
    std::string IonicStrength; // mM
};

// The check table of the dialog, in order: pH, TA, Tartaric, Malic, Alcohol,
// IonicStrength.
extern const std::array<FieldRule, 6> kBCTAFieldRules;

// The OK check of the dialog: Format on each box in order; the boxes that pass
// are rewritten, the first failure is returned and the rest stay as typed.
std::optional<FieldFailure> BCTACalcRangeCheck(BCTAData& data);

// The numbers of an estimate, step by step.
struct BCTAValues {
    double gamma1 = 0, gamma2 = 0;
    double malicPK1 = 0, malicPK2 = 0;
    double malicF0 = 0, malicF1 = 0, malicF2 = 0;
    double TAm = 0; // mol/L
    double BCm = 0; // mM/pH
    double tartaricPK1 = 0, tartaricPK2 = 0;
    double tartaricF0 = 0, tartaricF1 = 0, tartaricF2 = 0;
    double TAt = 0;      // mol/L
    double H = 0;        // mol/L
    double E = 0;        // mol/L
    double BCt = 0;      // mM/pH
    double TAest = 0;    // g/L as tartaric acid
    bool scaled = false; // TA above TAest: the sum was scaled up
    double BC = 0;       // the estimate, mM/pH
};

// Estimates from boxes that have passed BCTACalcRangeCheck.
BCTAValues EstimateBCTA(const BCTAData& checked);

// The eight lines of the result window: the checked boxes and the estimate.
std::vector<std::string> BCTAResultLines(const BCTAData& checked, const BCTAValues& values);

// The whole command after the dialog: the check (rewriting `data`), then the
// estimate and its lines; a failing field gives its message as the error.
CalculationResult BCTACalc(BCTAData& data);

} // namespace orva::calculators
