// The checks of the wine details: each bad field is refused with a message
// that names it and its allowed range, and nothing is cut.

#include "plan/wine_details.h"

#include <gtest/gtest.h>

namespace orva::plan {
namespace {

// Checks each wine detail field alone and then all together. CheckVolume, CheckLabel, CheckNotes
// and CheckAnalysisDate each return a FieldCheck, and the test compares its ok flag, the stored
// value or the message with fixed expectations. CheckWineDetails takes a whole WineDetails and a
// stored record; it is checked to return one message and to fill the stored record only when every
// field passes. The volume cases tie each unit's ceiling to 10 000 000 L, so 100000 hL and
// 2641720.52 US gal pass exactly and fail just above.
TEST(WineDetailsChecks, Volumes) {
    struct Case {
        const char* text;
        VolumeUnit unit;
        bool ok;
        const char* stored;
    };
    // Each case gives a text and unit, whether it passes and the text then stored. " 1.2e4 " shows
    // that outer spaces are dropped and the exponent form is stored as "12000". An empty text
    // passes and stays empty, while "12 000", "12,5" and "1e999" are refused.
    const Case cases[] = {
        {"12000", VolumeUnit::Litre, true, "12000"},
        {" 1.2e4 ", VolumeUnit::Litre, true, "12000"},
        {"", VolumeUnit::Litre, true, ""},
        {"10000000", VolumeUnit::Litre, true, "10000000"},
        {"10000000.000001", VolumeUnit::Litre, false, ""},
        {"100000", VolumeUnit::Hectolitre, true, "100000"},
        {"100001", VolumeUnit::Hectolitre, false, ""},
        {"2641720.52", VolumeUnit::USGallon, true, "2641720.52"},
        {"2641720.53", VolumeUnit::USGallon, false, ""},
        {"0", VolumeUnit::Litre, false, ""},
        {"-5", VolumeUnit::Litre, false, ""},
        {"twelve", VolumeUnit::Litre, false, ""},
        {"12 000", VolumeUnit::Litre, false, ""},
        {"12,5", VolumeUnit::Litre, false, ""},
        {"1e999", VolumeUnit::Litre, false, ""},
        {"0.5", VolumeUnit::ImperialGallon, true, "0.5"},
    };
    // A passing case compares only the stored value; a failing case only checks that the message
    // names the field, and the exact wording is left to the two checks after the loop.
    for (const Case& c : cases) {
        const FieldCheck check = CheckVolume(c.text, c.unit);
        EXPECT_EQ(check.ok, c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(check.value, c.stored) << c.text;
        else
            EXPECT_NE(check.message.find("Volume"), std::string::npos) << check.message;
    }
    // The message gives the limit in the chosen unit and then in litres, so for litres the same
    // figure appears twice.
    EXPECT_EQ(CheckVolume("0", VolumeUnit::Litre).message,
              "Volume must be a number above 0 and at most 10 000 000 L (10 000 000 L), or "
              "left empty.");
    EXPECT_EQ(CheckVolume("x", VolumeUnit::USGallon).message,
              "Volume must be a number above 0 and at most 2 641 720.52 US gal (10 000 000 L), "
              "or left empty.");
}

TEST(WineDetailsChecks, LabelAndNotesAreRefusedOverTheirLimitNeverCut) {
    // Forty characters is the label's limit: exactly forty pass, and forty-one are refused with a
    // message that counts them.
    const std::string forty(40, 'x');
    EXPECT_TRUE(CheckLabel(forty).ok);
    EXPECT_EQ(CheckLabel(forty + "y").message,
              "Lot or vessel may hold at most 40 characters; it has 41.");
    // Characters, not bytes: 40 accented letters are 80 bytes of UTF-8.
    std::string accented;
    for (int i = 0; i < 40; ++i)
        accented += "\xC3\xA9";
    EXPECT_TRUE(CheckLabel(accented).ok);
    EXPECT_EQ(CheckLabel(accented).value, accented);
    // A line break inside a label is refused.
    EXPECT_FALSE(CheckLabel("Tank\n12").ok);
    EXPECT_FALSE(CheckLabel("\xC3").ok); // not UTF-8

    // Notes hold at most 2000 characters; these euro signs make 6000 bytes, so a count of bytes
    // would refuse this text.
    std::string notes;
    for (int i = 0; i < 2000; ++i)
        notes += "\xE2\x82\xAC"; // the euro sign, three bytes each
    EXPECT_TRUE(CheckNotes(notes).ok);
    EXPECT_EQ(CheckNotes(notes + "!").message,
              "Notes may hold at most 2 000 characters; they have 2001.");
    // Line breaks and four-byte characters are allowed in notes, unlike the line break in a label.
    EXPECT_TRUE(CheckNotes("line one\nline two \xF0\x9F\x8D\xB7").ok); // wine glass emoji
    EXPECT_FALSE(CheckNotes("\xED\xA0\x80").ok);                       // a surrogate
}

TEST(WineDetailsChecks, AnalysisDates) {
    // An empty text passes as "left empty", as do the 2024 leap day and both ends of the range.
    for (const char* good : {"", "2023-10-05", "2024-02-29", "1900-01-01", "2999-12-31"})
        EXPECT_TRUE(CheckAnalysisDate(good).ok) << good;
    // Refused with one shared message: a leap day in a non-leap year, a month or day out of range,
    // the day before the range, another field order, unpadded parts and a word.
    for (const char* bad : {"2023-02-29", "2023-13-01", "2023-00-10", "1899-12-31", "05.10.2023",
                            "2023-1-5", "2023-10-32", "today"}) {
        const FieldCheck check = CheckAnalysisDate(bad);
        EXPECT_FALSE(check.ok) << bad;
        EXPECT_EQ(check.message, "Analysis date must be a date written YYYY-MM-DD, from "
                                 "1900-01-01 to 2999-12-31, or left empty.");
    }
}

// The volume is good but the label and the date are bad. The message names the label, and stored
// keeps "old", so no field is written while any field fails.
TEST(WineDetailsChecks, AllFieldsStopAtTheFirstBadOneAndStoreNothing) {
    WineDetails stored;
    stored.label = "old";
    WineDetails input;
    input.volume = "12000";
    input.label = std::string(41, 'x');
    input.analysisDate = "never";
    const auto message = CheckWineDetails(input, stored);
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->find("Lot or vessel"), std::string::npos);
    EXPECT_EQ(stored.label, "old");

    // Once every field passes, no message is returned and stored receives the normalised values,
    // with "1.2e4" becoming "12000".
    input.label = "Tank 12";
    input.analysisDate = "2023-10-05";
    input.volume = "1.2e4";
    EXPECT_FALSE(CheckWineDetails(input, stored).has_value());
    EXPECT_EQ(stored.volume, "12000");
    EXPECT_EQ(stored.label, "Tank 12");
}

} // namespace
} // namespace orva::plan
