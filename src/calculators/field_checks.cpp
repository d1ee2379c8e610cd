/*
 * Runs a dialog's check table over its edit texts through Format, stopping at the first failure.
 */
#include "field_checks.h"

#include "text/field_format.h"

namespace orva::calculators {

std::optional<FieldFailure> CheckFields(std::span<std::string* const> texts,
                                        std::span<const FieldRule> rules) {
    // Any texts or rules beyond the shorter span are never checked.
    const std::size_t count = texts.size() < rules.size() ? texts.size() : rules.size();
    for (std::size_t i = 0; i < count; ++i) {
        const FieldRule& rule = rules[i];
        // error and temp are reset for each field, so a failure cannot carry over to the next one.
        bool error = false;
        double temp = 0;
        chemistry::Format(*texts[i], error, temp, rule.Hi, rule.Lo, rule.StrLength, rule.Decimal);
        if (error)
            return FieldFailure{i, std::string(rule.Message)};
    }
    return std::nullopt;
}

} // namespace orva::calculators
