#pragma once
// The plain rules of the treatment commands: what each command writes, the
// OK check of its target dialog and the check of the target against the wine
// before the treatment. No widgets here.

#include "wine/wine_class.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orva::app {

// The seven adding commands of the Treatments menu.
enum class TreatmentCommand {
    Tartaric,
    Malic,
    LMalic,
    Malolactic,
    Bitartrate,
    K2CO3,
    K2CO3Hydrated,
};

inline constexpr std::array kTreatmentCommands = {
    TreatmentCommand::Tartaric,      TreatmentCommand::Malic,      TreatmentCommand::LMalic,
    TreatmentCommand::Malolactic,    TreatmentCommand::Bitartrate, TreatmentCommand::K2CO3,
    TreatmentCommand::K2CO3Hydrated,
};

// The accepted target values of a dialog: Lo ≤ v ≤ Hi, or Lo < v < Hi when
// Exclusive.
struct TargetBounds {
    double Lo;
    double Hi;
    bool Exclusive;
    std::string_view Refusal; // the message shown when the value is refused
};

struct TreatmentCommandSpec {
    std::uint8_t TypeCode;
    std::string_view TreatmentName;          // 12 characters
    std::array<std::string_view, 2> Targets; // TargetNames by the selected item
    int FirstItem;                           // the item the command selects
    TargetBounds Bounds;
};

const TreatmentCommandSpec& SpecOf(TreatmentCommand command);

// The command that edits a treatment of this type code, if any (codes 2 to 6,
// 9 and 10).
std::optional<TreatmentCommand> CommandForTypeCode(std::uint8_t code);

// The OK check of a target dialog: the text read as a number text and
// compared with the bounds. Returns the text rewritten with two decimals in a
// width of 4, or nothing when the value is refused.
std::optional<std::string> TargetRangeCheck(std::string_view text, const TargetBounds& bounds);

inline constexpr std::string_view kMaximumTreatmentsMessage =
    "This wine has reached the maximum number of treatments already. Another can not be added.";
inline constexpr std::string_view kEndingConcentrationMessage =
    "The ending concentration can't be greater than the starting. Please reenter.";
inline constexpr std::string_view kEndingpHMessage =
    "The ending pH can't be less than the starting. Please reenter.";
inline constexpr std::string_view kEndingTAMessage =
    "The ending TA can't be greater than the starting. Please reenter.";

// Compares the target (the checked value text, read as a number) with the
// analysis at treatment number `before`. `item` is the selected target item
// (0 or 1). Returns the refusal message, or nothing when the target passes.
std::optional<std::string_view> StartingValueCheck(TreatmentCommand command, int item,
                                                   std::string_view targetText,
                                                   const wine::TWineClass& wine, int before);

// Writes the inputs of treatment number a: type code, name, target name and
// value (cut to the cells) and the modified mark.
void WriteTreatmentInputs(wine::TWineClass& wine, int a, TreatmentCommand command, int item,
                          std::string_view targetText);

// The Edit command's message for a number beyond the treatments of the wine.
std::string NoSuchTreatmentMessage(int k, int count);

inline constexpr std::string_view kNothingToDeleteMessage = "There are no treatments to delete.";

} // namespace orva::app
