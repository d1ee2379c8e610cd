/*
 * Holds the fixed data and checks behind the treatment commands. The kSpecs table gives each
 * command its type code, name, two target names, first selected item and target bounds, and SpecOf
 * reaches a row by the enum's value. TargetRangeCheck validates a dialog value, StartingValueCheck
 * compares it with the wine's analysis before the treatment, and WriteTreatmentInputs then stores
 * the command's data in the wine's treatment cells.
 */
#include "rules/treatment_checks.h"

#include "chemistry/number_text.h"

namespace orva::app {

namespace {

constexpr TargetBounds kAdditionBounds{1, 14, false, "Please enter a value between 1 and 14."};
constexpr TargetBounds kMalolacticBounds{0, 10, false, "Please enter a value between 0 and 10."};
// Bitartrate's bounds are exclusive, so 0 and 15 themselves are refused, while the other two
// ranges accept their ends.
constexpr TargetBounds kBitartrateBounds{0, 15, true,
                                         "Please enter a value greater than 0 and less than 15."};

// Rows follow the order of TreatmentCommand because SpecOf indexes by the enum value, so adding or
// moving a command needs the same change here. Malolactic names MA for both items, and the two
// carbonate rows start on item 1.
const TreatmentCommandSpec kSpecs[] = {
    {wine::kTartaricAddition, wine::kTartaricName, {"pH", "TA"}, 0, kAdditionBounds},
    {wine::kMalicAddition, wine::kMalicName, {"pH", "TA"}, 0, kAdditionBounds},
    {wine::kLMalicAddition, wine::kLMalicName, {"pH", "TA"}, 0, kAdditionBounds},
    {wine::kMalolactic, wine::kMalolacticName, {"MA", "MA"}, 0, kMalolacticBounds},
    {wine::kBitartratePrecipitation, wine::kBitartrateName, {"TA", "K+"}, 0, kBitartrateBounds},
    {wine::kPotassiumCarbonate, wine::kK2CO3Name, {"pH", "TA"}, 1, kAdditionBounds},
    {wine::kHydratedPotassiumCarbonate, wine::kK2CO3HydratedName, {"pH", "TA"}, 1, kAdditionBounds},
};

double CellValue(std::string_view cell) {
    return chemistry::NumberTextValue(cell);
}

} // namespace

const TreatmentCommandSpec& SpecOf(TreatmentCommand command) {
    return kSpecs[static_cast<int>(command)];
}

// Linear search in command order: the first spec with a matching type code wins, and a code that
// no spec carries gives no command.
std::optional<TreatmentCommand> CommandForTypeCode(std::uint8_t code) {
    for (TreatmentCommand command : kTreatmentCommands)
        if (SpecOf(command).TypeCode == code)
            return command;
    return std::nullopt;
}

std::optional<std::string> TargetRangeCheck(std::string_view text, const TargetBounds& bounds) {
    const std::optional<double> v = chemistry::ParseNumberText(text);
    // An unreadable text and an out-of-range value both give no value, leaving the caller to show
    // the bounds' Refusal.
    if (!v)
        return std::nullopt;
    const bool inside = bounds.Exclusive ? (*v > bounds.Lo && *v < bounds.Hi)
                                         : (*v >= bounds.Lo && *v <= bounds.Hi);
    if (!inside)
        return std::nullopt;
    // A passing 3.5 comes back as "3.50".
    return chemistry::FixedPoint(*v, 4, 2);
}

std::optional<std::string_view> StartingValueCheck(TreatmentCommand command, int item,
                                                   std::string_view targetText,
                                                   const wine::TWineClass& wine, int before) {
    const double target = chemistry::NumberTextValue(targetText);
    // Each case compares with the analysis at row before: under these rules a concentration may
    // only fall, the carbonate pH may only rise and its TA may only fall. For example, pH 3.40
    // before and a target of 3.20 gives kEndingpHMessage.
    switch (command) {
    case TreatmentCommand::Malolactic:
        if (target > CellValue(wine.MA[before]))
            return kEndingConcentrationMessage;
        break;
    case TreatmentCommand::Bitartrate: {
        // Item 0 is compared with TA and any other item with K, matching the spec's targets {"TA",
        // "K+"}.
        const double start = item == 0 ? CellValue(wine.TA[before]) : CellValue(wine.K[before]);
        if (target > start)
            return kEndingConcentrationMessage;
        break;
    }
    case TreatmentCommand::K2CO3:
    case TreatmentCommand::K2CO3Hydrated:
        if (item == 0 && target < CellValue(wine.pH[before]))
            return kEndingpHMessage;
        if (item == 1 && target > CellValue(wine.TA[before]))
            return kEndingTAMessage;
        break;
    case TreatmentCommand::Tartaric:
    case TreatmentCommand::Malic:
    case TreatmentCommand::LMalic:
        // Acid additions have no starting-value rule; only the bounds check applies to them.
        break;
    }
    return std::nullopt;
}

void WriteTreatmentInputs(wine::TWineClass& wine, int a, TreatmentCommand command, int item,
                          std::string_view targetText) {
    const TreatmentCommandSpec& spec = SpecOf(command);
    wine.TargetValues[a] = targetText;
    wine.TreatmentType[a] = spec.TypeCode;
    wine.TreatmentName[a] = spec.TreatmentName;
    // Only item 1 selects the second target name; any other value takes the first.
    wine.TargetNames[a] = spec.Targets[item == 1 ? 1 : 0];
    wine.Modified = true;
}

std::string NoSuchTreatmentMessage(int k, int count) {
    return "There is no treatment number " + std::to_string(k) + "; there are only " +
           std::to_string(count) + " treatments. Please reenter.";
}

} // namespace orva::app
