#pragma once
// The texts that reach the desktop program from the plain C++ rules (field
// checks, treatment checks, calculators): messages, field labels and units.
// They are English in the rules; this is where the desktop program shows
// them in the user's language.

#include <QString>

#include <string_view>

namespace orva::app {

// The text in the user's language; the English text itself when no
// translation is installed or none is known for it.
QString CoreText(std::string_view english);

// The tool tip of a number field: numbers are typed with a decimal point,
// whatever the language.
QString NumberFieldHint();

} // namespace orva::app
