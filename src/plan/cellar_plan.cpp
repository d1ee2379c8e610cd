/*
 * Builds a cellar plan from a forecast wine. Each treatment that adds a product gets a row with
 * its dose, a rate in the chosen unit when that converts and, when the volume is known, the mass
 * to add. Acids and carbonates are totalled separately. BuildCellarPlan fills the PlanRows and the
 * text lines in one pass, and FindPlanRow later looks a row up by treatment number. ProductName
 * decides which treatment types get a row, and ProductKindOf decides which total they join.
 */
#include "cellar_plan.h"

#include "text/codepage.h"

#include <algorithm>

namespace orva::plan {

namespace {

// Removes blanks from both ends of the text.
std::string_view trimLeadingBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Only pads; a text longer than width is kept whole.
std::string padded(std::string_view text, std::size_t width) {
    std::string s(text);
    if (s.size() < width)
        s.append(width - s.size(), ' ');
    return s;
}

std::string sumLine(std::string_view caption, const std::optional<Exact>& grams, MassUnit unit,
                    const std::vector<int>& left) {
    std::string line(caption);
    // "none" shows when nothing was summed, for instance when every row of that kind was left out.
    if (!grams) {
        line += "none";
    } else if (const auto mass = FormatMass(*grams, unit)) {
        line += mass->number + " " + mass->unit;
    } else {
        line += "too large to total";
    }
    if (!left.empty()) {
        line += left.size() == 1 ? " (line " : " (lines ";
        for (std::size_t i = 0; i < left.size(); ++i)
            line += (i == 0 ? "" : ", ") + std::to_string(left[i]);
        line += " not counted)";
    }
    return line;
}

} // namespace

std::optional<std::string_view> ProductName(int treatmentType) {
    switch (treatmentType) {
    case wine::kTartaricAddition:
        return "tartaric acid";
    case wine::kMalicAddition:
        return "malic acid";
    case wine::kLMalicAddition:
        return "L-malic acid";
    case wine::kCaCO3DoubleSalt:
        return "calcium carbonate (double salt)";
    case wine::kCaCO3SingleSalt:
        return "calcium carbonate";
    case wine::kPotassiumCarbonate:
        return "potassium carbonate";
    case wine::kHydratedPotassiumCarbonate:
        return "potassium carbonate 1.5 H2O";
    default:
        return std::nullopt;
    }
}

std::optional<ProductKind> ProductKindOf(int treatmentType) {
    if (!ProductName(treatmentType))
        return std::nullopt;
    // Named type codes up to kLMalicAddition count as acid, and the other named types as
    // carbonate.
    return treatmentType <= wine::kLMalicAddition ? ProductKind::Acid : ProductKind::Carbonate;
}

CellarPlan BuildCellarPlan(const wine::TWineClass& wine, const WineDetails& details,
                           const PlanUnits& units, std::string_view setVolumeHint) {
    CellarPlan plan;
    const auto litres = VolumeLitres(details);
    plan.hasVolume = litres.has_value();
    std::string forVolume;
    if (plan.hasVolume) {
        plan.volume = FormatVolume(*VolumeAmount(details), details.volumeUnit);
        forVolume = " for " + plan.volume;
        if (!details.label.empty())
            forVolume += " (" + details.label + ")";
    }

    const int count = wine::TreatmentCount(wine);
    // The longest product name sets the column width, so the quantities line up in the text lines.
    std::size_t productWidth = 0;
    for (int n = 1; n <= count; ++n)
        if (const auto name = ProductName(wine.TreatmentType[n]))
            productWidth = std::max(productWidth, name->size());

    std::vector<int> acidLeft, carbonateLeft;
    for (int n = 1; n <= count; ++n) {
        const auto name = ProductName(wine.TreatmentType[n]);
        if (!name)
            continue;
        PlanRow row;
        row.number = n;
        row.product = std::string(*name);
        row.kind = *ProductKindOf(wine.TreatmentType[n]);
        row.quantity = wine::Cp1252ToUtf8(trimLeadingBlanks(wine.AddQuant[n].view()));
        row.line = std::to_string(n) + "  " + padded(row.product, productWidth) + "   ";
        const auto quantity = ParseExact(wine.AddQuant[n].view());
        // A quantity that does not parse still shows its text, or "no quantity" when blank, and
        // the row gets no grams.
        if (!quantity) {
            row.line += (row.quantity.empty() ? std::string("no quantity") : row.quantity + " g/L");
            row.note = "no total: the quantity is no number";
        } else {
            row.line += row.quantity + " g/L";
            // When conversion or formatting fails, the rate stays empty and the line has no "="
            // part.
            if (units.rate != RateUnit::GramsPerLitre) {
                const auto rate = RateFromGramsPerLitre(*quantity, units.rate);
                const auto text = rate ? FormatRate(*rate, units.rate) : std::nullopt;
                if (text) {
                    row.rate = *text;
                    row.line += " = " + row.rate + " " + std::string(RateUnitSymbol(units.rate));
                }
            } else {
                row.rate = row.quantity;
            }
            // A negative dose gets no total and, when a volume is known, is listed as not counted.
            if (quantity->sign() < 0) {
                row.note = "no total: the quantity is negative (the target lies on the other "
                           "side of the wine)";
            } else if (plan.hasVolume) {
                // Grams are the dose in g/L times the volume in litres: 1.5 g/L in 200 L gives 300
                // g. An empty product or a mass that cannot be formatted leaves a note instead.
                const auto grams = *quantity * *litres;
                const auto mass = grams ? FormatMass(*grams, units.mass) : std::nullopt;
                if (mass) {
                    row.grams = grams;
                    row.total = mass->number;
                    row.totalUnit = mass->unit;
                    row.line += "   " + mass->number + " " + mass->unit + forVolume;
                } else {
                    row.note = "no total: too large to total";
                }
            }
        }
        if (!row.note.empty())
            row.line += "   " + row.note;

        auto& sum = row.kind == ProductKind::Acid ? plan.acidGrams : plan.carbonateGrams;
        auto& left = row.kind == ProductKind::Acid ? acidLeft : carbonateLeft;
        // If adding this row gives no value, the sum keeps its earlier value and the row is listed
        // as not counted. Rows without grams are listed only when a volume is known, since
        // otherwise no totals are shown.
        if (row.grams) {
            const auto added = sum ? *sum + *row.grams : row.grams;
            if (added)
                sum = added;
            else
                left.push_back(n);
        } else if (plan.hasVolume) {
            left.push_back(n);
        }
        plan.rows.push_back(std::move(row));
    }

    plan.lines.push_back(plan.hasVolume ? "Cellar plan" + forVolume : "Cellar plan");
    if (plan.rows.empty())
        plan.lines.emplace_back("No treatment adds a quantity.");
    for (const PlanRow& row : plan.rows)
        plan.lines.push_back(row.line);
    if (plan.hasVolume) {
        plan.lines.push_back(sumLine("Acid added:       ", plan.acidGrams, units.mass, acidLeft));
        plan.lines.push_back(
            sumLine("Carbonate added:  ", plan.carbonateGrams, units.mass, carbonateLeft));
    } else {
        // Without a volume, the caller's hint replaces both total lines.
        plan.lines.emplace_back(setVolumeHint);
    }
    return plan;
}

// Returns null when treatment n has no row, as for a type without a product.
const PlanRow* FindPlanRow(const CellarPlan& plan, int n) {
    for (const PlanRow& row : plan.rows)
        if (row.number == n)
            return &row;
    return nullptr;
}

} // namespace orva::plan
