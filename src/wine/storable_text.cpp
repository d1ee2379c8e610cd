#include "storable_text.h"

#include "text/codepage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orva::wine {

namespace {

// The length of the UTF-8 sequence a byte starts (1 for a stray byte, which
// is taken on its own).
std::size_t SequenceLength(std::uint8_t lead) {
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

} // namespace

std::string UnstorableCharacters(std::string_view utf8) {
    std::string found;
    std::vector<std::string_view> seen;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t length =
            std::min(SequenceLength(static_cast<std::uint8_t>(utf8[i])), utf8.size() - i);
        const std::string_view character = utf8.substr(i, length);
        i += length;
        // A character is storable when it survives the way to the file and back.
        if (Cp1252ToUtf8(Utf8ToCp1252(character)) == character)
            continue;
        bool known = false;
        for (std::string_view s : seen)
            known = known || s == character;
        if (!known) {
            seen.push_back(character);
            found += character;
        }
    }
    return found;
}

} // namespace orva::wine
