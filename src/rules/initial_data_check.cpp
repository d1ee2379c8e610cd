/*
 * Validates the texts of the Initial Data dialog against fixed numeric ranges. The kRules table
 * lists each number field through a pointer to member with its bounds, width and decimals.
 * InitialDataRangeCheck walks that table in order after a blank-name test, handing each field to
 * chemistry::Format and stopping at the first error. The overload that takes the typed name adds a
 * test for characters a wine file cannot store before the range checks.
 */
#include "rules/initial_data_check.h"

#include "text/field_format.h"
#include "wine/storable_text.h"

namespace orva::app {

namespace {

struct FieldRule {
    std::string InitialDataFields::*field;
    double Lo, Hi;
    int StrLength, Decimal;
    const char* message;
};

// Order here is the order of checking and so decides which message the user sees first; fields
// after a failing one are not visited.
constexpr FieldRule kRules[] = {
    {&InitialDataFields::Alcohol, 0, 20, 4, 1,
     "Alcohol is out of Range. Please enter a value between 0 and 20."},
    {&InitialDataFields::Tartaric, 0, 20, 4, 2,
     "Tartaric is out of Range. Please enter a value between 0 and 20."},
    {&InitialDataFields::IonicStrength, 0, 300, 4, 0,
     "Ionic Strength is out of Range. Please enter a value between 0 and 300."},
    {&InitialDataFields::pH, 1, 5, 4, 2,
     "pH is out of Range. Please enter a value between 1 and 5."},
    {&InitialDataFields::TA, 1, 20, 4, 2,
     "TA is out of Range. Please enter a value between 1 and 20."},
    {&InitialDataFields::Malic, 0, 20, 4, 2,
     "Malic is out of Range. Please enter a value between 0 and 20."},
    {&InitialDataFields::K, 0, 10, 4, 2,
     "K+ is out of Range. Please enter a value between 0 and 10."},
    {&InitialDataFields::BufCpy, 10, 200, 4, 1,
     "Buf Cpy is out of Range. Please enter a value between 10 and 200."},
};

} // namespace

std::string InitialDataRangeCheck(InitialDataFields& fields) {
    if (fields.WineName.empty())
        return "Wine Name field is blank; please enter a name for this wine.";
    for (const FieldRule& rule : kRules) {
        bool error = false;
        double temp = 0;
        // The member pointer hands Format the dialog's own string rather than a copy; note that Hi
        // is passed before Lo.
        chemistry::Format(fields.*rule.field, error, temp, rule.Hi, rule.Lo, rule.StrLength,
                          rule.Decimal);
        if (error)
            return rule.message;
    }
    return {};
}

std::string UnstorableNameMessage(std::string_view characters) {
    return "Wine Name contains characters that can not be stored in a wine file: " +
           std::string(characters) + ". Please enter the name without them.";
}

std::string InitialDataRangeCheck(InitialDataFields& fields, std::string_view typedName) {
    // An empty name skips this test so the inner call reports the blank name; the UTF-8 text as
    // typed is examined, not the Windows-1252 WineName.
    if (!fields.WineName.empty())
        if (const std::string bad = wine::UnstorableCharacters(typedName); !bad.empty())
            return UnstorableNameMessage(bad);
    return InitialDataRangeCheck(fields);
}

} // namespace orva::app
