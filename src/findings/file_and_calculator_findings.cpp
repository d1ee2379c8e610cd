// Findings outside a forecast: a wine file that does not look like a wine,
// and the inputs and results of the three calculators.

#include "findings.h"

#include "chemistry/number_text.h"

#include <cmath>

namespace orva::findings {

using chemistry::FixedPoint;
using chemistry::ParseNumberText;

namespace {

// Type codes are one byte per treatment row, from here on; byte 256 is row 0's code and byte 256 +
// n is row n's.
constexpr std::size_t kTypeCodesAt = 256;
// Row 0's cells start here; the offsets in kInitialCellsAt are added to it.
constexpr std::size_t kRowZeroAt = 267;
// The analysis slots of a treatment row (capacity 4): pH, TA, malic acid,
// potassium, buffer capacity, alcohol, tartaric acid, ionic strength.
constexpr std::size_t kInitialCellsAt[] = {13, 18, 23, 28, 33, 38, 43, 48};

// A slot is a length byte followed by its characters. The length is held to 4, so a length byte of
// 7 still reads only the four characters of the slot.
std::string_view Slot(const wine::TWineRec& rec, std::size_t at) {
    const std::size_t length = std::min<std::size_t>(rec.bytes[at], 4);
    return {reinterpret_cast<const char*>(rec.bytes.data()) + at + 1, length};
}

// An empty reading is blank too: find_first_not_of on an empty view returns npos.
bool Blank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

} // namespace

// The record counts as a wine only if three tests all pass, and `wine &&` stops parsing after the
// first failure. Row 0's type code must be initial data. Every treatment row's code must be no
// higher than kHydratedPotassiumCarbonate, and an unsigned byte needs no lower bound. Each of the
// eight initial cells must parse as number text.
std::optional<Finding> CheckWineRecord(const wine::TWineRec& rec) {
    bool wine = rec.bytes[kTypeCodesAt] == wine::kInitialData;
    for (int n = 0; n < wine::kTreatmentNumbers; ++n)
        wine = wine && rec.bytes[kTypeCodesAt + static_cast<std::size_t>(n)] <=
                           wine::kHydratedPotassiumCarbonate;
    for (const std::size_t offset : kInitialCellsAt)
        wine = wine && ParseNumberText(Slot(rec, kRowZeroAt + offset)).has_value();
    if (wine)
        return std::nullopt;
    return Finding{kNoTreatment, Severity::kWarning, std::string(code::kNotAWineFile),
                   "this file does not look like an ORVA wine"};
}

// The number of points checked is data.n held within the calculators' minimum and maximum, so an n
// below the minimum still checks the minimum number of rows.
std::vector<Finding> CheckTitration(const calculators::BCRegressionData& data) {
    std::vector<Finding> found;
    const int n =
        std::clamp(data.n, calculators::kMinTitrationPoints, calculators::kMaxTitrationPoints);
    for (int k = 0; k < n; ++k) {
        const bool noPH = Blank(data.pH[static_cast<std::size_t>(k)]);
        const bool noBuret = Blank(data.Buret[static_cast<std::size_t>(k)]);
        // A point with both readings gives no finding. Points are numbered from 1 in the sentence,
        // so k = 0 is "titration point 1".
        if (!noPH && !noBuret)
            continue;
        const std::string what = noPH && noBuret ? "no pH and no buret reading"
                                 : noPH          ? "no pH reading"
                                                 : "no buret reading";
        found.push_back(
            {kNoTreatment, Severity::kWarning, std::string(code::kTitrationEmptyReading),
             "titration point " + std::to_string(k + 1) + " has " + what + ", which counts as 0"});
    }
    // The falling-readings warning is added only when ComputeBCRegression returns false and the BC
    // it left in `values` is below 0. A regression that succeeds adds nothing here.
    calculators::BCRegressionValues values;
    if (!calculators::ComputeBCRegression(data, values) && values.BC < 0)
        found.push_back({kNoTreatment, Severity::kWarning, std::string(code::kTitrationFalling),
                         "the buret readings fall as the pH rises, so the buffer capacity " +
                             FixedPoint(values.BC, 0, 1) + " is negative, which no wine has"});
    return found;
}

// Text that does not parse, NaN and infinity all give the finding. The water volume passes at 0,
// while the wine volume and molarity must be above 0, so "0" passes for water but not for
// molarity. Any constant other than the two volumes is named as the molarity.
std::optional<Finding> CheckConstant(Constant which, std::string_view text) {
    const auto value = ParseNumberText(text);
    const bool water = which == Constant::kWaterVolume;
    if (value && std::isfinite(*value) && (water ? *value >= 0 : *value > 0))
        return std::nullopt;
    const std::string_view name = which == Constant::kWineVolume    ? "volume of wine sample"
                                  : which == Constant::kWaterVolume ? "volume of water"
                                                                    : "molarity of titrant";
    return Finding{kNoTreatment, Severity::kWarning, std::string(code::kConstantNotPositive),
                   "the " + std::string(name) + " should be a number " +
                       (water ? "of 0 or more" : "above 0")};
}

std::vector<Finding> CheckBufferCapacityEstimate(double BC) {
    if (BC > 0.05) // written with one decimal: 0.0 and below lie outside
        return {};
    return {{kNoTreatment, Severity::kNote, std::string(code::kEstimateOutsideRange),
             "a buffer capacity of " + FixedPoint(BC, 0, 1) + " mM/pH lies outside the range " +
                 "wines have"}};
}

// Each estimate is checked on its own, so both out of range give two notes, tartaric acid first.
// The bounds themselves pass: 10 g/L tartaric acid and 3 g/L potassium give no note.
std::vector<Finding> CheckTartaricKEstimate(double tartaric, double potassium) {
    std::vector<Finding> found;
    if (tartaric < 0 || tartaric > 10)
        found.push_back({kNoTreatment, Severity::kNote, std::string(code::kEstimateOutsideRange),
                         "a tartaric acid of " + FixedPoint(tartaric, 0, 2) +
                             " g/L lies outside the 0 to 10 g/L that wines have"});
    if (potassium < 0 || potassium > 3)
        found.push_back({kNoTreatment, Severity::kNote, std::string(code::kEstimateOutsideRange),
                         "a potassium of " + FixedPoint(potassium, 0, 2) +
                             " g/L lies outside the 0 to 3 g/L that wines have"});
    return found;
}

} // namespace orva::findings
