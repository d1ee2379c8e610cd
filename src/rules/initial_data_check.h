#pragma once
// The check of the Initial Data dialog, apart from its widgets.

#include <array>
#include <string>
#include <string_view>

namespace orva::app {

// The texts of the Initial Data dialog's controls, in the order the check
// visits them (Windows-1252 bytes, as they go into the wine's cells).
struct InitialDataFields {
    std::string WineName, Alcohol, Tartaric, IonicStrength, pH, TA, Malic, K, BufCpy;
};

// Checks the fields in order and stops at the first bad one. Every number
// field that passes is rewritten in its formatted form; a failing field is
// left as typed. Returns the message of the first failure, or an empty text
// when every field passed.
std::string InitialDataRangeCheck(InitialDataFields& fields);

// The same check, given the wine name as typed (UTF-8): after the blank-name
// check a name with characters that Windows-1252 cannot hold is refused with a
// message naming them, before any number field is looked at.
std::string InitialDataRangeCheck(InitialDataFields& fields, std::string_view typedName);

// The message for a wine name with characters a wine file cannot hold
// (`characters` in UTF-8).
std::string UnstorableNameMessage(std::string_view characters);

} // namespace orva::app
