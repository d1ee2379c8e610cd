/*
 * Checks a dialog field's number text against inclusive bounds and, when it passes, rewrites it in
 * fixed-point form with every space removed.
 */
#include "field_format.h"

#include "chemistry/number_text.h"

#include <algorithm>

namespace orva::chemistry {

void Format(std::string& S, bool& Error, double& temp, double Hi, double Lo, int StrLength,
            int Decimal) {
    Error = false;
    const auto value = ParseNumberText(S);
    if (!value || *value < Lo || *value > Hi) {
        // A value outside the bounds still reaches temp, but a text that does not parse leaves
        // temp as it was.
        if (value)
            temp = *value;
        Error = true;
        return;
    }
    temp = *value;
    std::string text = FixedPoint(*value, StrLength, Decimal);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    S = text;
}

} // namespace orva::chemistry
