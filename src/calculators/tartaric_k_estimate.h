#pragma once
// Tartaric/K+: an estimate of the tartaric acid and potassium of a wine from
// pH, TA, malic acid, alcohol and ionic strength.

#include "field_checks.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace orva::calculators {

// The five boxes of the dialog, in the order of the form and of the check.
struct TartaricKData {
    std::string pH;
    std::string TA;            // g/L as tartaric acid
    std::string Malic;         // g/L
    std::string Alcohol;       // % v/v
    std::string IonicStrength; // mM
};

// The check table of the dialog, in order: pH, TA, Malic, Alcohol,
// IonicStrength.
extern const std::array<FieldRule, 5> kTartaricKFieldRules;

// The OK check of the dialog: Format on each box in order; the boxes that pass
// are rewritten, the first failure is returned and the rest stay as typed.
std::optional<FieldFailure> TartaricKCalcRangeCheck(TartaricKData& data);

// The numbers of an estimate, step by step.
struct TartaricKValues {
    double gamma1 = 0, gamma2 = 0;
    double malicPK1 = 0, malicPK2 = 0;
    double malicF0 = 0, malicF1 = 0, malicF2 = 0;
    double TAm = 0;  // mol/L
    double TAeq = 0; // mol/L of protons
    double H = 0;    // mol/L
    double R = 0;    // mol/L
    double R8 = 0;   // mol/L
    double tartaricPK1 = 0, tartaricPK2 = 0;
    double tartaricF0 = 0, tartaricF1 = 0, tartaricF2 = 0;
    double T = 0; // tartaric acid, g/L
    double K = 0; // potassium, g/L
};

// Estimates from boxes that have passed TartaricKCalcRangeCheck.
TartaricKValues EstimateTartaricK(const TartaricKData& checked);

// The seven lines of the result window: the checked boxes and the estimates.
std::vector<std::string> TartaricKResultLines(const TartaricKData& checked,
                                              const TartaricKValues& values);

// The whole command after the dialog: the check (rewriting `data`), then the
// estimate and its lines; a failing field gives its message as the error.
CalculationResult TartaricKCalc(TartaricKData& data);

} // namespace orva::calculators
