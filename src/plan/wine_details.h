#pragma once
// The details of a wine that its record has no room for: the batch volume
// with its unit, a lot or vessel label, the date of the analysis and free
// notes. Texts are UTF-8. Every field is optional; a wine whose details are
// all empty has none.

#include "units.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orva::plan {

inline constexpr std::size_t kMaxLabelCharacters = 40;
inline constexpr std::size_t kMaxNotesCharacters = 2000;
inline constexpr long long kMaxVolumeLitres = 10000000;

struct WineDetails {
    std::string volume; // the amount as a plain decimal text ("12000"); empty: no volume
    VolumeUnit volumeUnit = VolumeUnit::Litre;
    std::string label;        // lot or vessel, one line
    std::string analysisDate; // YYYY-MM-DD, or empty
    std::string notes;

    bool empty() const {
        return volume.empty() && label.empty() && analysisDate.empty() && notes.empty();
    }
    friend bool operator==(const WineDetails&, const WineDetails&) = default;
};

// The volume of the details as an exact amount in its unit, and in litres;
// no value when there is no volume.
std::optional<Exact> VolumeAmount(const WineDetails& details);
std::optional<Exact> VolumeLitres(const WineDetails& details);

// Whether a text is well-formed UTF-8, and how many characters (code points)
// it holds.
bool IsValidUtf8(std::string_view text);
std::size_t Utf8Length(std::string_view text);

// The result of a field check: on success `value` is what is stored; on
// failure `message` names the field and what it allows.
struct FieldCheck {
    bool ok = false;
    std::string value;
    std::string message;
};

// A volume typed by the user, a number text ("." the decimal point) in `unit`.
// Blank means no volume. Otherwise it must be above 0 and at most
// 10 000 000 litres; the stored value is the plain decimal text of the number
// ("1.2e4" gives "12000").
FieldCheck CheckVolume(std::string_view text, VolumeUnit unit);

// Lot or vessel: one line of at most 40 characters. Never cut.
FieldCheck CheckLabel(std::string_view text);

// Analysis date: empty, or a date written YYYY-MM-DD from 1900-01-01 to
// 2999-12-31.
FieldCheck CheckAnalysisDate(std::string_view text);

// Notes: at most 2 000 characters of any kind. Never cut.
FieldCheck CheckNotes(std::string_view text);

// Checks every field of `input` in the order volume, label, date, notes and
// stops at the first bad one. On success `out` holds the checked details; on
// failure `out` is untouched and the message is returned.
std::optional<std::string> CheckWineDetails(const WineDetails& input, WineDetails& out);

} // namespace orva::plan
