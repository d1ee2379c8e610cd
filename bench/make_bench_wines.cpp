// Lays down the fixed wines of the recalculation benchmark: the worked
// examples of the solvers, and heavy wines built to the limits the data
// dialogs admit. Each wine is built from its initial data and treatment
// targets as the commands store them, recalculated, and written as a wine
// file. The files are kept with the sources; run this again only to change
// the set (and say so in bench/README.md).
//   usage: orva-make-bench-wines <folder>

#include "forecast/calculate.h"
#include "wine/wine_class.h"
#include "wine/wine_file.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace orva::wine;

struct Treatment {
    std::uint8_t code;
    std::string_view targetName; // as the dialogs store it: "pH", "TA", "K+", "MA"
    std::string_view target;     // the target cell text
};

struct BenchWine {
    std::string_view file;
    InitialData initial;
    std::vector<Treatment> treatments;
};

std::string_view NameOf(std::uint8_t code) {
    switch (code) {
    case kTartaricAddition:
        return kTartaricName;
    case kMalicAddition:
        return kMalicName;
    case kLMalicAddition:
        return kLMalicName;
    case kMalolactic:
        return kMalolacticName;
    case kBitartratePrecipitation:
        return kBitartrateName;
    case kCaCO3DoubleSalt:
        return "CaCO3 DS    ";
    case kCaCO3SingleSalt:
        return "CaCO3 SS    ";
    case kPotassiumCarbonate:
        return kK2CO3Name;
    case kHydratedPotassiumCarbonate:
        return kK2CO3HydratedName;
    default:
        return "            ";
    }
}

// Row before the worked cases of the tartaric, malic and precipitation
// solvers: pH 3.50, TA 6.00, malic 2.00, K 1.20, BC 40.0, tartaric 3.00,
// 13 % alcohol (wwEtOH 10.44), ionic strength 50 mM.
InitialData Base(std::string_view name) {
    return {name, "13.0", "3.00", "50", "3.50", "6.00", "2.00", "1.20", "40.0"};
}

std::vector<BenchWine> Set() {
    return {
        // Worked examples, one treatment each.
        {"01-tartaric-ph", Base("tartaric to pH 3.30"), {{kTartaricAddition, "pH", "3.30"}}},
        {"02-tartaric-ta", Base("tartaric to TA 7.00"), {{kTartaricAddition, "TA", "7.00"}}},
        {"03-khta-k", Base("KHTa ppt to K+ 1.00"), {{kBitartratePrecipitation, "K+", "1.00"}}},
        {"04-khta-ta", Base("KHTa ppt to TA 5.50"), {{kBitartratePrecipitation, "TA", "5.50"}}},
        {"05-khta-floor",
         Base("KHTa ppt to the tartaric floor"),
         {{kBitartratePrecipitation, "K+", "0.05"}}},
        {"06-malic-ph", Base("malic to pH 3.30"), {{kMalicAddition, "pH", "3.30"}}},
        {"07-lmalic-ta", Base("L-malic to TA 12.0"), {{kLMalicAddition, "TA", "12.0"}}},
        {"08-malolactic",
         {"malolactic to 0.10", "13.0", "4.00", "50", "3.30", "7.50", "3.00", "1.20", "45.0"},
         {{kMalolactic, "MA", "0.10"}}},
        {"09-caco3-ds-ta",
         {"CaCO3 DS to TA 7.00", "13.0", "6.00", "50", "3.10", "10.0", "4.00", "1.00", "50.0"},
         {{kCaCO3DoubleSalt, "TA", "7.00"}}},
        {"10-caco3-ss-ph",
         {"CaCO3 SS to pH 3.40", "13.0", "6.00", "50", "3.10", "10.0", "4.00", "1.00", "50.0"},
         {{kCaCO3SingleSalt, "pH", "3.40"}}},
        {"11-k2co3-ph",
         {"K2CO3 to pH 3.30", "13.0", "4.00", "50", "3.10", "9.00", "2.00", "1.00", "50.0"},
         {{kPotassiumCarbonate, "pH", "3.30"}}},
        // Heavy wines.
        {"12-malolactic-floors",
         {"malolactic floors", "13.0", "3.00", "50", "3.50", "6.00", "6.00", "1.50", "12.0"},
         {{kMalolactic, "MA", "0.00"}}},
        // Tartaric and potassium at their highest, precipitated down to the
        // tartaric floor.
        {"13-khta-20g-floor",
         {"20 g/L tartaric to the floor", "13.0", "20.0", "50", "3.50", "15.0", "2.00", "10.0",
          "40.0"},
         {{kBitartratePrecipitation, "K+", "0.05"}}},
        // The same with the lowest buffer capacity: the pH moves furthest.
        {"14-khta-20g-bc10",
         {"20 g/L tartaric, BC 10", "13.0", "20.0", "50", "3.50", "15.0", "2.00", "10.0", "10.0"},
         {{kBitartratePrecipitation, "TA", "0.01"}}},
        // Malic acid at its highest, fully fermented, lowest buffer
        // capacity, highest pH: the longest malolactic search.
        {"15-malolactic-limits",
         {"malolactic at the limits", "20.0", "3.00", "300", "5.00", "20.0", "20.0", "1.50",
          "10.0"},
         {{kMalolactic, "MA", "0.00"}}},
        // Six treatments, every kind the commands create, on a wine of high
        // tartaric acid, potassium and buffer capacity: every treatment
        // moves the wine, three of them through long precipitations.
        {"16-six-chained",
         {"six treatments", "13.0", "20.0", "50", "3.80", "12.0", "6.00", "10.0", "200."},
         {{kTartaricAddition, "pH", "3.40"},
          {kBitartratePrecipitation, "K+", "2.00"},
          {kPotassiumCarbonate, "pH", "3.80"},
          {kMalicAddition, "TA", "12.0"},
          {kMalolactic, "MA", "0.00"},
          {kHydratedPotassiumCarbonate, "TA", "4.00"}}},
        // Ten treatments, as a wine file may bring them: every type code.
        {"17-ten-every-kind",
         {"every kind", "13.0", "20.0", "50", "3.40", "12.0", "6.00", "8.00", "200."},
         {{kTartaricAddition, "TA", "14.0"},
          {kMalicAddition, "pH", "3.30"},
          {kLMalicAddition, "TA", "18.0"},
          {kMalolactic, "MA", "1.00"},
          {kBitartratePrecipitation, "TA", "9.00"},
          {kCaCO3DoubleSalt, "TA", "8.00"},
          {kCaCO3SingleSalt, "pH", "3.40"},
          {kPotassiumCarbonate, "pH", "3.50"},
          {kHydratedPotassiumCarbonate, "TA", "4.00"},
          {kBitartratePrecipitation, "K+", "4.00"}}},
        // The worst case the loop bounds allow: a damaged row (TA -71, BC 169,
        // 42.8 g/L potassium) whose tartaric addition to TA 10.3 runs its
        // precipitation to the step bound. The row is then shown unchanged, so
        // each of the ten treatments starts from the same row and runs to the
        // bound again.
        {"19-ten-on-the-bound",
         {"ten treatments on their bounds", "6.7", "16.2", "79", "8.37", "-71.", "0.41", "42.8",
          "169."},
         std::vector<Treatment>(10, Treatment{kTartaricAddition, "TA", "10.3"})},
    };
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: orva-make-bench-wines <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const BenchWine& b : Set()) {
        TWineClass wine = MakeWine(b.initial);
        int n = 1;
        for (const Treatment& t : b.treatments) {
            wine.TreatmentType[n] = t.code;
            wine.TreatmentName[n] = NameOf(t.code);
            wine.TargetNames[n] = t.targetName;
            wine.TargetValues[n] = t.target;
            ++n;
        }
        orva::forecast::Calculate(wine);
        const auto path = folder / (std::string(b.file) + ".orv");
        if (const int error = WriteWineFile(path, wine); error != 0) {
            std::cerr << path.string() << ": I/O Error type " << error << "\n";
            return 1;
        }
        std::cout << path.string() << "\n";
    }
    return 0;
}
