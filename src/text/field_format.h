#pragma once
// The field check of the data dialogs.

#include <string>

namespace orva::chemistry {

// Checks the text S of a dialog field: it must be a number text whose value
// lies within [Lo, Hi] (bounds inclusive, compared as doubles). On success S
// is rewritten in fixed-point form with Decimal places and every space is
// removed; on failure Error is set and S is left as it was. temp receives the
// number read.
void Format(std::string& S, bool& Error, double& temp, double Hi, double Lo, int StrLength,
            int Decimal);

} // namespace orva::chemistry
