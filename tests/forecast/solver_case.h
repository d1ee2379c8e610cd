#pragma once
// A wine built for one worked case of a solver: row n − 1 as the case gives
// it, the wine-wide alcohol figure and ionic strength, and treatment n.

#include "chemistry/number_text.h"
#include "forecast/calculate.h"
#include "forecast/solver_trace.h"
#include "wine/wine_class.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace orva::forecast_test {

struct Row {
    const char *pH, *TA, *MA, *K, *BC, *Tartaric;
};

// Treatment n reads row n − 1. For n = 1 that row is the initial data; for a
// later n, row 0 holds a different wine and the numbers 1 … n − 1 carry code
// 1 (skipped by Calculate), so a solver that read any other row, or the
// ionic strength of any row but 0, would show it.
inline wine::TWineClass CaseWine(Row before, double wwEtOH, const char* ionic, std::uint8_t code,
                                 const char* targetName, const char* targetValue, int n = 1) {
    wine::TWineClass w;
    if (n == 1) {
        w = wine::MakeWine({"case", "13.0", before.Tartaric, ionic, before.pH, before.TA, before.MA,
                            before.K, before.BC});
    } else {
        w = wine::MakeWine({"case", "13.0", "1.50", ionic, "3.90", "4.00", "1.00", "2.00", "80.0"});
        for (int i = 1; i < n; ++i)
            w.TreatmentType[i] = wine::kInitialData;
        w.pH[n - 1] = before.pH;
        w.TA[n - 1] = before.TA;
        w.MA[n - 1] = before.MA;
        w.K[n - 1] = before.K;
        w.BC[n - 1] = before.BC;
        w.Tartaric[n - 1] = before.Tartaric;
    }
    w.wwEtOH = wwEtOH;
    w.TreatmentType[n] = code;
    w.TargetNames[n] = targetName;
    w.TargetValues[n] = targetValue;
    return w;
}

inline void ExpectRow(const wine::TWineClass& w, int n, Row after) {
    EXPECT_EQ(w.pH[n], after.pH) << "pH";
    EXPECT_EQ(w.TA[n], after.TA) << "TA";
    EXPECT_EQ(w.MA[n], after.MA) << "MA";
    EXPECT_EQ(w.K[n], after.K) << "K";
    EXPECT_EQ(w.BC[n], after.BC) << "BC";
    EXPECT_EQ(w.Tartaric[n], after.Tartaric) << "Tartaric";
}

// x with d decimals, for comparing intermediate values with the rounded
// digits the description prints ("" skips the check).
inline std::string Fixed(double x, int d) {
    return chemistry::FixedPoint(x, 0, d);
}

#define ORVA_EXPECT_FIXED(value, decimals, text)                                                   \
    do {                                                                                           \
        if (*(text)) {                                                                             \
            EXPECT_EQ(::orva::forecast_test::Fixed((value), (decimals)), (text)) << #value;        \
        }                                                                                          \
    } while (0)

// True when no cell of rows 0 … 10 holds the text of a value that is no
// number (the fixed-point form writes NAN, INF, -INF).
inline bool NoNonNumberCells(const wine::TWineClass& w) {
    for (int n = 0; n < wine::kTreatmentNumbers; ++n)
        for (std::string_view cell : {w.pH[n].view(), w.TA[n].view(), w.MA[n].view(), w.K[n].view(),
                                      w.BC[n].view(), w.Tartaric[n].view(), w.AddQuant[n].view()})
            if (cell.find("NAN") != std::string_view::npos ||
                cell.find("INF") != std::string_view::npos)
                return false;
    return true;
}

} // namespace orva::forecast_test
