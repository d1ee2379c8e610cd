#pragma once
// Steps shared by the treatment solvers: activity-corrected fractions, the
// stepwise pH search and the stepwise potassium bitartrate precipitation.

#include "number_text.h"
#include "primitives.h"

#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

namespace orva::chemistry {

// Model constants (pK values at zero alcohol, molar masses).
inline constexpr double kTartaricPK1 = 3.07;
inline constexpr double kTartaricPK2 = 4.39;
inline constexpr double kMalicPK1 = 3.48;
inline constexpr double kMalicPK2 = 5.1;
inline constexpr double kMalicAdditionPK2 = 5.08;
inline constexpr double kLacticPK = 3.89;
inline constexpr long double kTartaricMolarMass = 150.0L;
inline constexpr long double kMalicMolarMass = 134.0L;
inline constexpr long double kPotassiumMass = 39.1L;
// Potassium leaving with each g/L of tartaric acid precipitated as bitartrate.
inline constexpr long double kPotassiumPerTartaric = 39.1L / 150.0L;
// Molar masses of the carbonates of the deacidifications, g/mol.
inline constexpr long double kPotassiumCarbonateMolarMass = 138.21L;         // K2CO3
inline constexpr long double kHydratedPotassiumCarbonateMolarMass = 165.24L; // K2CO3·1.5H2O
inline constexpr long double kCalciumCarbonateMolarMass = 100.1L;            // CaCO3
// The tartaric addition sizes its amount once, with allowances for the
// bitartrate that precipitates afterwards: a pH target aims at the requested
// drop divided by 1.15, a TA target adds the requested increase divided by 0.7.
inline constexpr long double kTartaricPHAllowance = 1.15L;
inline constexpr long double kTartaricTAAllowance = 0.7L;
// Potassium carbonate: the divisor of a TA decrease, and the weight of the
// tartaric fractions in the quantity for a pH target.
inline constexpr long double kCarbonateTADivisor = 1.3L;
inline constexpr long double kCarbonatePHWeight = 0.6L;
// Calcium carbonate: the precipitation yield of the double salt (tartrate and
// malate) and of the single salt (tartrate), and their factors in the quantity
// for a pH target.
inline constexpr long double kDoubleSaltYield = 0.9L;
inline constexpr long double kSingleSaltYield = 0.85L;
inline constexpr long double kDoubleSaltPHFactor = 0.81L;
inline constexpr long double kSingleSaltPHFactor = 0.425L;
// One step of the bitartrate precipitation, g/L of tartaric acid.
inline constexpr long double kPrecipitationStep = 0.0001L;

// Fractions of a diprotic acid seen by ions of the given activity.
void CorrectedDiproticFractions(double& F0, double& F1, double& F2, std::string_view pH, double pK1,
                                double pK2, double gamma1, double gamma2);
void CorrectedDiproticFractions(double& F0, double& F1, double& F2, std::string_view pH,
                                const DiproticConstants& k, double gamma1, double gamma2);
void CorrectedDiproticFractions(double& F0, double& F1, double& F2, ReadPH pH,
                                const DiproticConstants& k, double gamma1, double gamma2);

namespace detail {
// Fractions corrected for the activity of the ions (γ1, γ2) and brought back
// to a sum of 1.
inline void CorrectForActivity(double& F0, double& F1, double& F2, double gamma1, double gamma2) {
    F1 = static_cast<double>(static_cast<long double>(F1) / gamma1);
    F2 = static_cast<double>(static_cast<long double>(F2) / gamma2);
    const double S = static_cast<long double>(F0) + F1 + F2;
    F0 = static_cast<double>(static_cast<long double>(F0) / S);
    F1 = static_cast<double>(static_cast<long double>(F1) / S);
    F2 = static_cast<double>(static_cast<long double>(F2) / S);
}
} // namespace detail

// The trial pH text of the pH searches: 5 decimals in a width of 7.
std::string SearchTrialText(double p);

// Bounds of one pH search: its steps, and the lowest trial pH it tries.
// Neither is reached by a wine that the treatment dialogs can make, even
// after a chain of treatments has taken its pH below 0 or its malic acid
// far above the dialogs' ranges: the searches of the acid additions end
// within a few pH units below their start, the malolactic search from a
// start up to about 480.
inline constexpr long kMaxSearchSteps = 500000;
inline constexpr double kLowestTrialPH = -20.0;

// Room for the trial text of any double: up to 309 integer digits, sign,
// point, 14 decimals (a damaged row can bring a pH of 9e99).
inline constexpr int kTrialTextCapacity = 400;
static_assert(kTrialTextCapacity >= 1 + 309 + 1 + 14, "a double's fixed-point form fits");

struct SearchResult {
    double pH = 0;        // the pH found (the last trial pH plus 0.0005)
    long steps = 0;       // trial pH values evaluated
    bool bounded = false; // the search ended on a bound, not on the uptake
};

// Lowers the pH from S in steps of 0.001 until the buffer (W mM/pH) has taken
// up at least the demand (mol/L of protons) at the trial pH text.
// `demand` is called with the trial text and returns the held demand. A
// demand that takes a ReadPH is called with the value of the trial text
// instead (FixedPointValue: the same value, without writing the text).
// A search that could only end on its bound ends at once: without a positive
// buffer capacity after its first step, from a start that is no number or so large that a step of
// 0.001 no longer moves it, and on a demand that is no number.
template <class Demand> SearchResult SearchpH(double S, double W, Demand&& demand) {
    SearchResult result;
    double p = S;
    const long double buffer = W / 1000.0L;
    if (!std::isfinite(W)) {
        result.bounded = true;
        result.pH = S;
        return result;
    }
    // Without a positive buffer capacity the uptake never grows: the search
    // ends at its first step or not at all.
    const bool bufferGrows = W > 0;
    for (;;) {
        const double next = static_cast<double>(p - 0.001L);
        if (!(next < p)) {
            result.bounded = true;
            break;
        }
        p = next;
        double d = 0;
        if constexpr (std::is_invocable_v<Demand&, ReadPH>) {
            d = demand(ReadPH{FixedPointValue(p, 5)});
        } else {
            char text[kTrialTextCapacity];
            const int len = FixedPointTo(text, p, 7, 5);
            d = demand(std::string_view(text, static_cast<std::size_t>(len)));
        }
        const double u = (static_cast<long double>(S) - p) * buffer;
        ++result.steps;
        if (u >= d)
            break;
        if (!bufferGrows || !(p >= kLowestTrialPH) || std::isnan(d) ||
            result.steps >= kMaxSearchSteps) {
            result.bounded = true;
            break;
        }
    }
    result.pH = static_cast<double>(p + 0.0005L);
    return result;
}

// The tartrate pools (g/L of tartaric acid), their fractions and the working
// pH, carried through a precipitation.
struct TartratePools {
    double H2T = 0, HT = 0, T2 = 0;
    double F0 = 0, F1 = 0, F2 = 0;
    double pH = 0;
    // The last trial pH text of the re-equilibration (14 decimals, width 16);
    // empty until a re-equilibration step has run.
    std::string text;
};

struct PrecipitationConstants {
    double W = 0; // buffer capacity, mM/pH
    double pK1 = 0, pK2 = 0, gamma1 = 1, gamma2 = 1;
    // Tartaric and potassium bases of the floors, as the callers form them:
    // the tartaric base of an addition is T0 + A, not rounded to a double.
    long double Tb = 0;
    long double Kb = 0;
};

// The powers of ten of the tartaric pK pair, taken once per precipitation.
inline DiproticConstants TartaricConstants(const PrecipitationConstants& c) {
    return DiproticConstantsFor(c.pK1, c.pK2);
}

// Upper bound on the steps (precipitation and re-equilibration together) of
// one precipitation. Wines within the dialogs' ranges stay far below it; the
// wines of tens of g/L of tartaric acid or potassium that a chain of
// additions can make may need more, and end here like a damaged row: shown
// as the row before. The bound keeps every recalculation within about a
// second even in a sanitizer build.
inline constexpr long kMaxPrecipitationSteps = 2000000;

struct PrecipitationResult {
    double P = 0; // tartaric acid precipitated, g/L
    long precipitationSteps = 0;
    long reequilibrationSteps = 0;
    long passes = 0;      // precipitation runs (each followed by a re-equilibration)
    bool bounded = false; // ended on the step bound or on a pH that is no number
};

namespace detail {

// What the re-equilibration steps of one precipitation share.
struct Reequilibration {
    DiproticConstants k;    // powers of ten of the tartaric pK pair
    long double buffer = 0; // W / 1000: mol/L of protons per pH unit
    double gamma1 = 1, gamma2 = 1;
};
Reequilibration ReequilibrationFor(const PrecipitationConstants& c);

// One re-equilibration step: 0.0001 g/L of tartaric acid moves into the
// bitartrate pool, the pH moves with the protons freed and bound, and the
// fractions are taken at the new pH's trial text (14 decimals, read back).
void ReequilibrationStep(TartratePools& pools, const Reequilibration& r);

} // namespace detail

namespace detail {
// Whether a precipitation can be computed at all: a buffer capacity other
// than zero (the pH moves by protons / W) and pools, fractions and pH that are numbers.
inline bool PrecipitationComputable(const TartratePools& p, const PrecipitationConstants& c) {
    return c.W != 0 && std::isfinite(c.W) && std::isfinite(p.H2T) && std::isfinite(p.HT) &&
           std::isfinite(p.T2) && std::isfinite(p.F0) && std::isfinite(p.F1) &&
           std::isfinite(p.F2) && std::isfinite(p.pH) && !std::isnan(c.Tb) && !std::isnan(c.Kb);
}
} // namespace detail

// Precipitates potassium bitartrate in steps of 0.0001 g/L of tartaric acid.
// `goalNotMet(P, pools)` is the caller's goal test (true while the goal is not
// yet met); `bookkeeping(P)` runs after each step.
// What only a damaged row brings ends at once, as on the step bound: pools or
// a pH that are no number or a buffer capacity of zero (nothing is
// precipitated), and pools so large that a step no longer changes them. A
// re-equilibration also ends when no tartaric acid is left to share out (the
// pools sum to zero or less, as after the one step taken from a wine without
// tartaric acid): its bitartrate share has no meaning then.
template <class GoalNotMet, class Bookkeeping>
PrecipitationResult PrecipitateBitartrate(TartratePools& pools, const PrecipitationConstants& c,
                                          GoalNotMet&& goalNotMet, Bookkeeping&& bookkeeping) {
    PrecipitationResult r;
    double P = 0;
    if (!detail::PrecipitationComputable(pools, c)) {
        r.bounded = true;
        return r;
    }
    auto mayContinue = [&] {
        return goalNotMet(P, pools) && pools.HT > 0.001L && c.Tb - P > 0.1L &&
               c.Kb - kPotassiumPerTartaric * P > 0.1L;
    };
    auto budgetLeft = [&] {
        return r.precipitationSteps + r.reequilibrationSteps < kMaxPrecipitationSteps;
    };
    const detail::Reequilibration step = detail::ReequilibrationFor(c);
    bool stuck = false; // a step changed nothing, or left a value that is no number
    for (;;) {
        ++r.passes;
        do {
            const double before = pools.HT;
            P = static_cast<double>(P + kPrecipitationStep);
            pools.HT = static_cast<double>(pools.HT - kPrecipitationStep);
            bookkeeping(P);
            ++r.precipitationSteps;
            stuck = pools.HT == before;
        } while (!stuck && mayContinue() && budgetLeft());
        while (!stuck && budgetLeft()) {
            const double H2T = pools.H2T, HT = pools.HT, T2 = pools.T2, pH = pools.pH;
            detail::ReequilibrationStep(pools, step);
            ++r.reequilibrationSteps;
            const long double left = static_cast<long double>(pools.H2T) + pools.HT + pools.T2;
            const bool damaged =
                std::isnan(left) || std::isnan(pools.F1) || !std::isfinite(pools.pH);
            if (damaged || !(left > 0) || static_cast<long double>(pools.HT) / left >= pools.F1) {
                stuck = damaged;
                break;
            }
            stuck = pools.HT == HT && pools.H2T == H2T && pools.T2 == T2 && pools.pH == pH;
        }
        if (stuck || !budgetLeft()) {
            r.bounded = true;
            break;
        }
        if (!mayContinue())
            break;
    }
    // The text of the last trial pH, which is the pH the loop ends at.
    if (r.reequilibrationSteps > 0)
        pools.text = FixedPoint(pools.pH, 16, 14);
    r.P = P;
    return r;
}

} // namespace orva::chemistry
