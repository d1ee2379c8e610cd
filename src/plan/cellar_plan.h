#pragma once
// The cellar plan: for every treatment that adds something, the product, its
// rate and the total for the batch, then the sums of acid and of carbonate
// added. The totals come from the quantity cell as the report prints it, so
// that the plan and the report agree.

#include "units.h"
#include "wine_details.h"

#include "wine/wine_class.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orva::plan {

enum class ProductKind { Acid, Carbonate };

struct PlanRow {
    int number = 0;      // the treatment number
    std::string product; // "tartaric acid"
    ProductKind kind = ProductKind::Acid;
    std::string quantity;       // the quantity cell without its leading blanks, g/L
    std::string rate;           // in the chosen rate unit ("148"); empty when not a number
    std::optional<Exact> grams; // the total for the batch; none without volume or for a note
    std::string total;          // the total as printed ("17.76"); empty without one
    std::string totalUnit;      // "kg"
    std::string note;           // why there is no total, when a volume is set
    std::string line;           // the whole line of the plan
};

struct CellarPlan {
    bool hasVolume = false;
    std::string volume; // "12 000 L", empty without volume
    std::vector<PlanRow> rows;
    std::optional<Exact> acidGrams; // sums over the rows with a total
    std::optional<Exact> carbonateGrams;
    std::vector<std::string> lines; // the block as shown under the report (UTF-8)
};

inline constexpr std::string_view kSetVolumeHint =
    "No batch volume set: enter one in Wine Details (Wine menu) to see the totals for the batch.";

// The product a treatment type adds, or none for a treatment that adds
// nothing (malolactic fermentation, bitartrate precipitation, free numbers).
std::optional<std::string_view> ProductName(int treatmentType);
std::optional<ProductKind> ProductKindOf(int treatmentType);

// The plan of a wine for its details (the volume, the label) in the given
// units. Without a volume the rows carry no totals and the block ends with
// `setVolumeHint`. Treatments are walked as the recalculation walks them:
// from number 1 while the type code is not 0.
CellarPlan BuildCellarPlan(const wine::TWineClass& wine, const WineDetails& details,
                           const PlanUnits& units, std::string_view setVolumeHint = kSetVolumeHint);

// The row of the plan for treatment number n, if that treatment adds something.
const PlanRow* FindPlanRow(const CellarPlan& plan, int n);

} // namespace orva::plan
