// Every type code 2 to 10 is recalculated by its own solver in Calculate, and a
// wine with all ten treatment numbers used recalculates all ten.

#include "solver_case.h"

#include <string>
#include <vector>

namespace {

using namespace orva;
using namespace orva::forecast_test;

// One row's treatment as the tests set it: the type code for TreatmentType, and the target name
// and value, as text, for TargetNames and TargetValues.
struct Treatment {
    std::uint8_t code;
    const char* targetName;
    const char* targetValue;
};

// Ten treatments in a row, every type code 2 to 10 at least once.
const std::vector<Treatment> kTen = {
    {wine::kTartaricAddition, "pH", "3.30"},
    {wine::kMalicAddition, "TA", "8.50"},
    {wine::kLMalicAddition, "pH", "3.15"},
    {wine::kMalolactic, "MA", "0.20"},
    {wine::kBitartratePrecipitation, "K+", "0.90"},
    {wine::kCaCO3DoubleSalt, "TA", "7.50"},
    {wine::kCaCO3SingleSalt, "pH", "3.40"},
    {wine::kPotassiumCarbonate, "pH", "3.55"},
    {wine::kHydratedPotassiumCarbonate, "TA", "5.50"},
    {wine::kBitartratePrecipitation, "TA", "5.20"},
};

// Builds the wine every test below starts from: one MakeWine call, then rows 1 to 10 each get one
// kTen treatment, so Calculate has ten rows to forecast.
wine::TWineClass TenTreatments() {
    auto w = wine::MakeWine({"ten", "13.0", "3.00", "50", "3.50", "6.00", "2.00", "1.20", "40.0"});
    for (int n = 1; n <= 10; ++n) {
        // kTen counts from 0 and the rows from 1, so row n takes kTen[n − 1]; row 10, for example,
        // takes the second bitartrate precipitation with its TA target of 5.20.
        const auto& t = kTen[static_cast<std::size_t>(n - 1)];
        w.TreatmentType[n] = t.code;
        w.TargetNames[n] = t.targetName;
        w.TargetValues[n] = t.targetValue;
        // Sentinels: every cell a solver writes must be replaced.
        w.pH[n] = w.TA[n] = w.MA[n] = w.K[n] = w.BC[n] = w.Tartaric[n] = "????";
    }
    // Returned by value, so each test changes only its own wine.
    return w;
}

// The solver the description assigns to the code, called directly.
void Solve(wine::TWineClass& w, int n) {
    // Maps each code to its solver. The malic and potassium carbonate solvers take a flag that
    // picks the variant: true for kMalicAddition and for the hydrated carbonate, false for
    // kLMalicAddition and for plain kPotassiumCarbonate.
    switch (w.TreatmentType[n]) {
    case wine::kTartaricAddition:
        forecast::CalcTartaricAddition(w, n);
        break;
    case wine::kMalicAddition:
        forecast::CalcMalicAddition(w, n, true);
        break;
    case wine::kLMalicAddition:
        forecast::CalcMalicAddition(w, n, false);
        break;
    case wine::kMalolactic:
        forecast::CalcMalolactic(w, n);
        break;
    case wine::kBitartratePrecipitation:
        forecast::CalcKHTaPrecipitation(w, n);
        break;
    case wine::kCaCO3DoubleSalt:
        forecast::CalcCaCO3DoubleSalt(w, n);
        break;
    case wine::kCaCO3SingleSalt:
        forecast::CalcCaCO3SingleSalt(w, n);
        break;
    case wine::kPotassiumCarbonate:
        forecast::CalcPotassiumCarbonate(w, n, false);
        break;
    case wine::kHydratedPotassiumCarbonate:
        forecast::CalcPotassiumCarbonate(w, n, true);
        break;
    default:
        // A code with no case fails the test. FAIL also returns from Solve, so the cells stay as
        // the caller left them.
        FAIL() << "no solver for code " << int(w.TreatmentType[n]);
    }
}

// Calculate must overwrite all six computed cells in each treated row. A cell still holding the
// sentinel points to a solver that skipped it, and SCOPED_TRACE adds the row to the message.
TEST(AllSolvers, TenTreatmentsAreAllRecalculated) {
    auto w = TenTreatments();
    forecast::Calculate(w);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("treatment " + std::to_string(n));
        for (const auto* cells : {&w.pH, &w.TA, &w.MA, &w.K, &w.BC, &w.Tartaric}) {
            EXPECT_NE((*cells)[n], "????");
        }
    }
    EXPECT_TRUE(NoNonNumberCells(w));
}

// Each row is recomputed by its own solver alone, on a copy whose earlier rows are Calculate's
// output. Equal cells show that Calculate sends the code to that solver and that the solver builds
// row n from the row before.
TEST(AllSolvers, EachCodeIsServedByItsSolverFromTheRowBefore) {
    auto w = TenTreatments();
    forecast::Calculate(w);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE("treatment " + std::to_string(n));
        auto direct = w;
        direct.pH[n] = direct.TA[n] = direct.MA[n] = direct.K[n] = direct.BC[n] =
            direct.Tartaric[n] = "????";
        // The quantity cell is blanked too, so the comparison below also covers what the solver
        // writes there.
        direct.AddQuant[n] = "    ";
        Solve(direct, n);
        EXPECT_EQ(direct.pH[n], w.pH[n]);
        EXPECT_EQ(direct.TA[n], w.TA[n]);
        EXPECT_EQ(direct.MA[n], w.MA[n]);
        EXPECT_EQ(direct.K[n], w.K[n]);
        EXPECT_EQ(direct.BC[n], w.BC[n]);
        EXPECT_EQ(direct.Tartaric[n], w.Tartaric[n]);
        EXPECT_EQ(direct.AddQuant[n], w.AddQuant[n]);
    }
}

// Rerunning one solver on a finished wine must leave every other row from 0 to 10, and the
// per-treatment arrays, as they were.
TEST(AllSolvers, SolversWriteOnlyTheirOwnRow) {
    auto w = TenTreatments();
    forecast::Calculate(w);
    for (int n = 1; n <= 10; ++n) {
        auto after = w;
        Solve(after, n);
        for (int m = 0; m <= 10; ++m) {
            // Row n itself may be rewritten, so it is skipped.
            if (m == n)
                continue;
            EXPECT_EQ(after.pH[m], w.pH[m]) << n << ' ' << m;
            EXPECT_EQ(after.TA[m], w.TA[m]) << n << ' ' << m;
            EXPECT_EQ(after.MA[m], w.MA[m]) << n << ' ' << m;
            EXPECT_EQ(after.K[m], w.K[m]) << n << ' ' << m;
            EXPECT_EQ(after.BC[m], w.BC[m]) << n << ' ' << m;
            EXPECT_EQ(after.Tartaric[m], w.Tartaric[m]) << n << ' ' << m;
            EXPECT_EQ(after.AddQuant[m], w.AddQuant[m]) << n << ' ' << m;
            EXPECT_EQ(after.IonStr[m], w.IonStr[m]) << n << ' ' << m;
        }
        EXPECT_EQ(after.TreatmentType, w.TreatmentType);
        EXPECT_EQ(after.TargetNames, w.TargetNames);
        EXPECT_EQ(after.TargetValues, w.TargetValues);
        EXPECT_EQ(after.TreatmentName, w.TreatmentName);
        // Since after is a copy of w, this needs both Calculate and the extra solver run to leave
        // Modified false.
        EXPECT_FALSE(after.Modified);
    }
}

// Calculate run over its own output must give the same text in rows 0 to 10, so re-reading a
// printed value does not make it drift.
TEST(AllSolvers, RecalculatingTwiceChangesNothing) {
    auto w = TenTreatments();
    forecast::Calculate(w);
    const auto once = w;
    forecast::Calculate(w);
    for (int n = 0; n <= 10; ++n) {
        EXPECT_EQ(w.pH[n], once.pH[n]);
        EXPECT_EQ(w.TA[n], once.TA[n]);
        EXPECT_EQ(w.MA[n], once.MA[n]);
        EXPECT_EQ(w.K[n], once.K[n]);
        EXPECT_EQ(w.BC[n], once.BC[n]);
        EXPECT_EQ(w.Tartaric[n], once.Tartaric[n]);
        EXPECT_EQ(w.AddQuant[n], once.AddQuant[n]);
    }
}

// Which cells each treatment writes: the quantity for the additions only.
TEST(AllSolvers, OnlyAdditionsWriteTheQuantity) {
    auto w = TenTreatments();
    for (int n = 1; n <= 10; ++n)
        w.AddQuant[n] = "keep";
    forecast::Calculate(w);
    for (int n = 1; n <= 10; ++n) {
        const auto code = w.TreatmentType[n];
        // With kTen's codes, rows 4, 5 and 10 (malolactic and the two precipitations) must keep
        // the marker, and the other seven rows must replace it.
        const bool adds = code != wine::kMalolactic && code != wine::kBitartratePrecipitation;
        EXPECT_EQ(w.AddQuant[n] == "keep", !adds) << n;
    }
}

} // namespace
