#pragma once
// Whether a text typed on the screen can be stored in a wine file, whose
// texts are single-byte Windows-1252.

#include <string>
#include <string_view>

namespace orva::wine {

// The characters of a UTF-8 text that Windows-1252 cannot hold, each once, in
// the order they first appear, as UTF-8. Empty when the whole text can be
// stored as it is.
std::string UnstorableCharacters(std::string_view utf8);

} // namespace orva::wine
