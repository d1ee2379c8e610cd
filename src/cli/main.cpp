// orva-cli: the forecasting core on the command line.

#include "forecast/calculate.h"
#include "report/wine_report.h"
#include "wine/codepage.h"

#include <iostream>

int main() {
    using namespace orva;
    // The Merlot 2023 example wine: a tartaric addition to pH 3.45 and a
    // malolactic fermentation to 0.10 g/L malic acid.
    wine::TWineClass w = wine::MakeWine(
        {"Merlot 2023", "13.5", "2.50", "50", "3.65", "5.20", "2.10", "1.45", "45.0"});
    w.TreatmentType[1] = wine::kTartaricAddition;
    w.TreatmentName[1] = wine::kTartaricName;
    w.TargetNames[1] = "pH";
    w.TargetValues[1] = "3.45";
    w.TreatmentType[2] = wine::kMalolactic;
    w.TreatmentName[2] = wine::kMalolacticName;
    w.TargetNames[2] = "MA";
    w.TargetValues[2] = "0.10";
    forecast::Calculate(w);
    for (const auto& line : report::FillLinesPro(w, 3))
        std::cout << wine::Cp1252ToUtf8(line) << '\n';
    return 0;
}
