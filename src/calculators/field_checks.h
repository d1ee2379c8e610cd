#pragma once
// The field check of the calculator dialogs and the common shape of a
// calculator's result.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva::calculators {

// One row of a dialog's check table: the bounds (inclusive), width and
// decimals handed to Format, and the message shown when the field fails.
struct FieldRule {
    std::string_view Label; // the label of the edit box on the form
    double Lo;
    double Hi;
    int StrLength;
    int Decimal;
    std::string_view Message;
};

// The first field that failed its check.
struct FieldFailure {
    std::size_t Index;   // position in the check order, from 0
    std::string Message; // the row's message, shown in an information box
};

// Applies Format to texts[i] with rules[i], in order, and stops at the first
// field that is no number or lies outside its bounds. Every field that passed
// is rewritten in its fixed-point form (no spaces); the failing field and
// those after it keep their texts. Both spans have the same length.
std::optional<FieldFailure> CheckFields(std::span<std::string* const> texts,
                                        std::span<const FieldRule> rules);

// What a calculator hands to the result window: either an error message (the
// calculation was abandoned and nothing is shown but the message) or the lines
// of the memo. The lines are Windows-1252 bytes (the em dashes are 0x97); the
// desktop program converts them with wine::Cp1252ToUtf8.
struct CalculationResult {
    std::string Error;              // empty when the calculation succeeded
    std::vector<std::string> Lines; // empty when it failed
};

// The caption of the result window.
inline constexpr std::string_view kResultCaption = "Calculation Results";

// The Windows-1252 em dash.
inline constexpr char kEmDash = '\x97';

} // namespace orva::calculators
