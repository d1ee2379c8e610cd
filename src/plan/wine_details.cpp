/*
 * Checks and normalises the extra details of a wine before they are stored. CheckWineDetails runs
 * the four field checks in turn, each returning a FieldCheck built by the passed and failed
 * helpers, and copies the checked values into the output only when all four pass. Volume and date
 * are trimmed of blanks and rewritten in a canonical text, while label and notes are kept byte for
 * byte after UTF-8 and length checks. VolumeAmount and VolumeLitres read a stored volume back as
 * an exact number.
 */
#include "wine_details.h"

#include "chemistry/number_text.h"

namespace orva::plan {

namespace {

// Strips only spaces and tabs from both ends; other whitespace, such as a line break, stays in the
// text and is left to the field's own check.
std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

FieldCheck failed(std::string message) {
    return FieldCheck{false, {}, std::move(message)};
}
FieldCheck passed(std::string value) {
    return FieldCheck{true, std::move(value), {}};
}

// The largest volume in `unit`, for the message: 10 000 000 L in that unit,
// rounded down so that the number shown is itself allowed.
std::string largestVolume(VolumeUnit unit) {
    // Subtracting 0.005 before rounding to two decimals keeps the figure in the message at or
    // below the limit: 12.349 becomes 12.344 and is shown as 12.34, never 12.35.
    const auto amount = Exact::Integer(kMaxVolumeLitres) / LitresPer(unit);
    // Round down to two decimals: subtract half a hundredth before rounding.
    const auto lower = *amount + *Exact::Fraction(-1, 200);
    const auto text = FormatExactTrimmed(*lower, 2, true);
    return *text + " " + std::string(VolumeUnitSymbol(unit));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// An empty text means no volume; a text that ParseExact cannot read also gives no value.
std::optional<Exact> VolumeAmount(const WineDetails& details) {
    if (details.volume.empty())
        return std::nullopt;
    return ParseExact(details.volume);
}

std::optional<Exact> VolumeLitres(const WineDetails& details) {
    const auto amount = VolumeAmount(details);
    if (!amount)
        return std::nullopt;
    return ToLitres(*amount, details.volumeUnit);
}

// Each sequence is classified by its lead byte: below 0x80 is one byte, and 110xxxxx, 1110xxxx and
// 11110xxx start two, three and four bytes; any other lead, including a stray continuation byte
// 10xxxxxx, fails.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at i + extra and must lie inside the text, so a
        // multi-byte lead at the very end fails.
        if (i + extra >= text.size())
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto t = static_cast<unsigned char>(text[i + k]);
            if ((t & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six payload bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
            cp = (cp << 6) | (t & 0x3F);
        }
        // No overlong forms, no surrogates, nothing above U+10FFFF.
        if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) ||
            (extra == 3 && cp < 0x10000) || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return false;
        i += extra + 1;
    }
    return true;
}

// Counts every byte that is not a continuation byte (10xxxxxx), which equals the code points only
// for valid UTF-8; CheckLabel and CheckNotes test validity first. "Cuvée" is 6 bytes and 5
// characters.
std::size_t Utf8Length(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

FieldCheck CheckVolume(std::string_view text, VolumeUnit unit) {
    const std::string_view trimmed = trimBlanks(text);
    // Blank or all-blank input passes with an empty value, which means no volume.
    if (trimmed.empty())
        return passed({});
    // Built once and used for every refusal below, naming the limit in the user's own unit.
    const std::string range = "Volume must be a number above 0 and at most " + largestVolume(unit) +
                              " (10 000 000 L), or left empty.";
    // Refuses zero, negatives and text the parser cannot read; the form !(x > 0) also refuses NaN.
    const auto value = chemistry::ParseNumberText(trimmed);
    if (!value || !(*value > 0))
        return failed(range);
    // The exact value, not the double, is what the limit test and the stored text use.
    const auto amount = ParseExact(trimmed);
    if (!amount)
        return failed(range);
    const auto litres = ToLitres(*amount, unit);
    // Less gives no value when it cannot compare; that, a failed conversion and more than 10 000
    // 000 L all refuse. Exactly 10 000 000 L passes, since only max < litres counts as too large.
    const auto tooLarge = litres ? Less(Exact::Integer(kMaxVolumeLitres), *litres) : std::nullopt;
    if (!tooLarge || *tooLarge || amount->sign() <= 0)
        return failed(range);
    // Formatting to six decimals and parsing back must give the same number, so "0.1234567" is
    // refused, while "1.2e4" passes and is stored as "12000".
    const auto canonical = FormatExactTrimmed(*amount, 6);
    // A volume is entered to at most six decimals; finer ones are no volume
    // a cellar can measure and would be lost here.
    if (!canonical || !(ParseExact(*canonical) == amount))
        return failed("Volume may have at most 6 decimals.");
    return passed(*canonical);
}

FieldCheck CheckLabel(std::string_view text) {
    // Not trimmed, so the label is stored as typed, blanks included; validity comes first because
    // Utf8Length only counts characters correctly in valid text.
    if (!IsValidUtf8(text))
        return failed("Lot or vessel holds characters that are not valid text.");
    // Either \r or \n anywhere refuses the label, so a pasted line with a CRLF ending is caught as
    // well.
    if (text.find_first_of("\r\n") != std::string_view::npos)
        return failed("Lot or vessel must be one line of at most 40 characters.");
    const std::size_t length = Utf8Length(text);
    if (length > kMaxLabelCharacters)
        return failed("Lot or vessel may hold at most 40 characters; it has " +
                      std::to_string(length) + ".");
    return passed(std::string(text));
}

FieldCheck CheckAnalysisDate(std::string_view text) {
    const std::string_view trimmed = trimBlanks(text);
    if (trimmed.empty())
        return passed({});
    const std::string range = "Analysis date must be a date written YYYY-MM-DD, from 1900-01-01 "
                              "to 2999-12-31, or left empty.";
    // The layout is checked by position: exactly ten characters, dashes at 4 and 7 and digits
    // elsewhere, so a one-digit month fails before any number is read.
    if (trimmed.size() != 10 || trimmed[4] != '-' || trimmed[7] != '-')
        return failed(range);
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!isDigit(trimmed[i]))
            return failed(range);
    // Reads count digits from position at as a decimal number; the digits were already checked
    // above.
    auto number = [&](std::size_t at, std::size_t count) {
        int v = 0;
        for (std::size_t i = at; i < at + count; ++i)
            v = v * 10 + (trimmed[i] - '0');
        return v;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (year < 1900 || year > 2999 || month < 1 || month > 12 || day < 1)
        return failed(range);
    // Month was limited to 1–12 above, so month - 1 stays inside kDays.
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A year divisible by 100 is leap only when divisible by 400, so February has 28 days in 1900
    // and 29 in 2000.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int days = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    if (day > days)
        return failed(range);
    return passed(std::string(trimmed));
}

FieldCheck CheckNotes(std::string_view text) {
    // Unlike the label, notes may hold line breaks and are not trimmed.
    if (!IsValidUtf8(text))
        return failed("Notes hold characters that are not valid text.");
    const std::size_t length = Utf8Length(text);
    if (length > kMaxNotesCharacters)
        return failed("Notes may hold at most 2 000 characters; they have " +
                      std::to_string(length) + ".");
    return passed(std::string(text));
}

std::optional<std::string> CheckWineDetails(const WineDetails& input, WineDetails& out) {
    const FieldCheck volume = CheckVolume(input.volume, input.volumeUnit);
    if (!volume.ok)
        return volume.message;
    const FieldCheck label = CheckLabel(input.label);
    if (!label.ok)
        return label.message;
    const FieldCheck date = CheckAnalysisDate(input.analysisDate);
    if (!date.ok)
        return date.message;
    const FieldCheck notes = CheckNotes(input.notes);
    if (!notes.ok)
        return notes.message;
    // out is written only here, after all four checks passed, so a refusal leaves it as it was;
    // the volume unit is copied without a check of its own.
    out.volume = volume.value;
    out.volumeUnit = input.volumeUnit;
    out.label = label.value;
    out.analysisDate = date.value;
    out.notes = notes.value;
    return std::nullopt;
}

} // namespace orva::plan
