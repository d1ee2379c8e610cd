// The wine file: the 993-byte record, the legacy 883-byte record, reading,
// FillData and writing.

#include "support/temp_folder.h"
#include "wine/wine_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace orva::wine {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// The byte at offset is the text length and the text follows it. The length is not clamped, so
// tests use this only on slots whose length byte is valid.
std::string_view slotAt(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return {reinterpret_cast<const char*>(bytes.data() + offset + 1), bytes[offset]};
}

// The caller must keep text within the slot's capacity; the length byte is written first, then the
// text.
void putSlot(std::vector<std::uint8_t>& bytes, std::size_t offset, std::string_view text) {
    bytes[offset] = static_cast<std::uint8_t>(text.size());
    std::memcpy(bytes.data() + offset + 1, text.data(), text.size());
}

// A wine with three treatments whose cells are not all at full width, a
// name with a Windows-1252 character, and a free number that still carries a
// tartaric value.
TWineClass sampleWine() {
    TWineClass w = MakeWine({"Ros\xE9 du Ch\xE2teau \"vieux\", 2021", "12.5", "2.80", "75", "3.40",
                             "6.10", "1.90", "1.20", "38.5"});
    w.TreatmentType[1] = kTartaricAddition;
    w.TreatmentName[1] = kTartaricName;
    w.TargetNames[1] = "TA";
    w.TargetValues[1] = "7.00";
    w.AddQuant[1] = "0.87";
    w.pH[1] = "3.31";
    w.TA[1] = "7.00";
    w.MA[1] = "1.90";
    w.K[1] = "1.1";
    w.BC[1] = " 8.0";
    w.Tartaric[1] = "3.67";
    w.IonStr[1] = "    ";
    w.TreatmentType[2] = kBitartratePrecipitation;
    w.TreatmentName[2] = kBitartrateName;
    w.TargetNames[2] = "K+";
    w.TargetValues[2] = "1.00";
    w.AddQuant[2] = "    ";
    w.pH[2] = "";
    w.TA[2] = "x";
    w.TreatmentType[3] = 42; // a code the program does not know is carried along
    w.TreatmentName[3] = "odd";
    w.Tartaric[5] = "9.99"; // free number
    return w;
}

void expectSameWine(const TWineClass& a, const TWineClass& b) {
    EXPECT_EQ(a.WineName, b.WineName);
    EXPECT_EQ(a.EtOH, b.EtOH);
    EXPECT_EQ(a.wwEtOH, b.wwEtOH);
    for (int n = 0; n < kTreatmentNumbers; ++n) {
        SCOPED_TRACE("treatment number " + std::to_string(n));
        EXPECT_EQ(a.TreatmentType[n], b.TreatmentType[n]);
        EXPECT_EQ(a.TreatmentName[n], b.TreatmentName[n]);
        EXPECT_EQ(a.pH[n], b.pH[n]);
        EXPECT_EQ(a.TA[n], b.TA[n]);
        EXPECT_EQ(a.MA[n], b.MA[n]);
        EXPECT_EQ(a.K[n], b.K[n]);
        EXPECT_EQ(a.BC[n], b.BC[n]);
        EXPECT_EQ(a.Tartaric[n], b.Tartaric[n]);
        EXPECT_EQ(a.IonStr[n], b.IonStr[n]);
        EXPECT_EQ(a.TargetNames[n], b.TargetNames[n]);
        EXPECT_EQ(a.TargetValues[n], b.TargetValues[n]);
        EXPECT_EQ(a.AddQuant[n], b.AddQuant[n]);
    }
}

// A failed open is recorded as a test failure, but FillData still runs on whatever record came
// back.
TWineClass readWine(const std::filesystem::path& p) {
    const WineReadResult r = OrvaFileOpen(p);
    EXPECT_EQ(r.error, 0);
    TWineClass w;
    FillData(w, r.rec);
    return w;
}

TEST(WineFile, WrittenFileReadsBackWithTheSameCells) {
    TempFolder dir;
    const TWineClass original = sampleWine();
    ASSERT_EQ(WriteWineFile(dir / "wine.orv", original), 0);
    EXPECT_EQ(std::filesystem::file_size(dir / "wine.orv"), kWineRecSize);

    const TWineClass back = readWine(dir / "wine.orv");
    TWineClass expected = original;
    expected.Tartaric[5].clear(); // the tartaric of a free number is emptied on reading
    expectSameWine(back, expected);

    // Writing what was read gives the bytes of the wine as read.
    ASSERT_EQ(WriteWineFile(dir / "again.orv", back), 0);
    // Comparing with BuildWineRec of the expected wine shows that writing a wine gives the same
    // bytes each time.
    const TWineRec rec = BuildWineRec(expected);
    EXPECT_EQ(ReadBytes(dir / "again.orv"),
              std::vector<std::uint8_t>(rec.bytes.begin(), rec.bytes.end()));
}

TEST(WineFile, FillDataLeavesModifiedAndEditTreatmentNumberAlone) {
    TWineClass w;
    w.Modified = true;
    w.EditTreatmentNumber = 4;
    FillData(w, BuildWineRec(sampleWine()));
    EXPECT_TRUE(w.Modified);
    EXPECT_EQ(w.EditTreatmentNumber, 4);
    // FillData derives wwEtOH from the alcohol text: 0.81 × 12.5 − 0.09 = 10.035.
    EXPECT_DOUBLE_EQ(w.wwEtOH, 0.81 * 12.5 - 0.09);
}

// Every field lands at its offset: name 0, type codes 256, rows of 53 bytes
// from 267, target names 850, target values 883, quantities 938.
TEST(WineFile, RecordLayout) {
    // Each row is 53 bytes: a 13-byte name slot, then 5-byte slots for pH 13, TA 18, MA 23, K 28,
    // BC 33, alcohol 38, tartaric 43 and ion strength 48. Eleven rows span 267 to 850, 3-byte
    // target names reach 883, 5-byte values reach 938, and quantities end at 993.
    const TWineClass w = sampleWine();
    const TWineRec rec = BuildWineRec(w);
    const std::vector<std::uint8_t> b(rec.bytes.begin(), rec.bytes.end());
    EXPECT_EQ(slotAt(b, 0), w.WineName.view());
    // Type codes take one byte per number from offset 256, and an unknown code such as 42 is
    // written as it is.
    EXPECT_EQ(b[256 + 0], kInitialData);
    EXPECT_EQ(b[256 + 2], kBitartratePrecipitation);
    EXPECT_EQ(b[256 + 3], 42);
    EXPECT_EQ(slotAt(b, 267 + 38), "12.5"); // alcohol in row 0
    struct Case {
        std::size_t offset;
        std::string_view text;
    } cases[] = {
        {267 + 0, "Initial Data"},
        {267 + 13, "3.40"},
        {267 + 18, "6.10"},
        {267 + 23, "1.90"},
        {267 + 28, "1.20"},
        {267 + 33, "38.5"},
        {267 + 43, "2.80"},
        {267 + 48, "75"},
        {267 + 53 + 0, "add tartaric"},
        {267 + 53 + 13, "3.31"},
        {267 + 53 + 18, "7.00"},
        {267 + 53 + 23, "1.90"},
        {267 + 53 + 28, "1.1"},
        {267 + 53 + 33, " 8.0"},
        {267 + 53 + 38, ""}, // alcohol is kept in row 0 only
        {267 + 53 + 43, "3.67"},
        {267 + 53 + 48, "    "},
        {267 + 3 * 53 + 0, "odd"},
        {850 + 0, "  "},
        {850 + 3 * 1, "TA"},
        {850 + 3 * 2, "K+"},
        {883 + 5 * 1, "7.00"},
        {883 + 5 * 2, "1.00"},
        {938 + 0, "    "},
        {938 + 5 * 1, "0.87"},
        {938 + 5 * 10, "    "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(slotAt(b, c.offset), c.text) << "offset " << c.offset;
}

TEST(WineFile, LongerFileReadsItsFirst993Bytes) {
    TempFolder dir;
    ASSERT_EQ(WriteWineFile(dir / "exact.orv", sampleWine()), 0);
    std::vector<std::uint8_t> longer = ReadBytes(dir / "exact.orv");
    // Seven extra bytes make 1000, and only the first 993 form the record, so both reads give
    // equal bytes.
    for (int i = 0; i < 7; ++i)
        longer.push_back(0xAB);
    WriteBytes(dir / "long.orv", longer);
    ASSERT_EQ(std::filesystem::file_size(dir / "long.orv"), 1000u);

    const WineReadResult exact = OrvaFileOpen(dir / "exact.orv");
    const WineReadResult longRead = OrvaFileOpen(dir / "long.orv");
    ASSERT_EQ(exact.error, 0);
    ASSERT_EQ(longRead.error, 0);
    EXPECT_EQ(exact.rec.bytes, longRead.rec.bytes);
}

TEST(WineFile, NameLengthZeroGivesAnEmptyName) {
    TWineRec rec = BuildWineRec(sampleWine());
    rec.bytes[0] = 0;
    TWineClass w;
    w.WineName = "left over";
    FillData(w, rec);
    EXPECT_EQ(w.WineName, "");
}

// A length byte above the slot's capacity reads as the capacity.
TEST(WineFile, LengthByteAboveCapacityReadsAsCapacity) {
    TWineRec rec = BuildWineRec(sampleWine());
    rec.bytes[267 + 13] = 200;          // pH of row 0, capacity 4
    rec.bytes[267 + 0] = 255;           // treatment name of row 0, capacity 12
    rec.bytes[850 + 3] = 3;             // target name of number 1, capacity 2
    rec.bytes[883 + 5] = 9;             // target value of number 1, capacity 4
    // The alcohol slot of row 1 has length 0, so a byte placed where its text would start is not
    // read.
    rec.bytes[267 + 53 + 38 + 1] = 'Z'; // a byte after a slot's text is ignored
    TWineClass w;
    FillData(w, rec);
    EXPECT_EQ(w.pH[0], "3.40");
    EXPECT_EQ(w.TreatmentName[0], "Initial Data");
    EXPECT_EQ(w.TargetNames[1], "TA");
    EXPECT_EQ(w.TargetValues[1], "7.00");
}

// A legacy record written byte by byte at the offsets of the old layout.
std::vector<std::uint8_t> legacyFile() {
    // The buffer is zero-filled, so every slot left unwritten reads as empty.
    std::vector<std::uint8_t> b(kLegacyWineRecSize, 0);
    putSlot(b, 0, "Old Riesling");
    b[256] = kInitialData;
    b[257] = kMalolactic;
    // Legacy rows are 43 bytes: a 13-byte name, then alcohol 13, pH 18, TA 23, MA 28, K 33 and BC
    // 38. Eleven rows end at 740.
    const auto row = [](int n) { return 267u + 43u * static_cast<unsigned>(n); };
    putSlot(b, row(0) + 0, "Initial Data");
    putSlot(b, row(0) + 13, "11.5");
    putSlot(b, row(0) + 18, "3.20");
    putSlot(b, row(0) + 23, "8.10");
    putSlot(b, row(0) + 28, "3.00");
    putSlot(b, row(0) + 33, "0.90");
    putSlot(b, row(0) + 38, "52.0");
    putSlot(b, row(1) + 0, "malolactic  ");
    putSlot(b, row(1) + 13, "99.9"); // alcohol of a treatment row: dropped
    putSlot(b, row(1) + 18, "3.35");
    putSlot(b, row(1) + 23, "6.60");
    putSlot(b, row(1) + 28, "0.10");
    putSlot(b, row(1) + 33, "0.90");
    putSlot(b, row(1) + 38, "48.1");
    for (int n = 0; n < kTreatmentNumbers; ++n) {
        // Legacy target names start at 740 with 3 bytes each, values at 773 and quantities at 828
        // with 5 bytes each; the last quantity ends at 883.
        putSlot(b, 740 + 3 * static_cast<unsigned>(n), n == 1 ? "MA" : "  ");
        putSlot(b, 773 + 5 * static_cast<unsigned>(n), n == 1 ? "0.10" : "    ");
        putSlot(b, 828 + 5 * static_cast<unsigned>(n), "    ");
    }
    return b;
}

TEST(WineFile, LegacyFileIsConverted) {
    TempFolder dir;
    WriteBytes(dir / "old.orv", legacyFile());
    const WineReadResult r = OrvaFileOpen(dir / "old.orv");
    ASSERT_EQ(r.error, 0);
    const std::vector<std::uint8_t> rec(r.rec.bytes.begin(), r.rec.bytes.end());
    // After conversion, the alcohol slot of each treatment row holds four blanks, and the legacy
    // 99.9 is gone.
    for (int n = 1; n < kTreatmentNumbers; ++n)
        EXPECT_EQ(slotAt(rec, 267 + 53 * static_cast<unsigned>(n) + 38), "    ") << n;

    TWineClass w;
    FillData(w, r.rec);
    EXPECT_EQ(w.WineName, "Old Riesling");
    EXPECT_EQ(w.EtOH, "11.5");
    // 0.81 × 11.5 − 0.09 = 9.225.
    EXPECT_DOUBLE_EQ(w.wwEtOH, 0.81 * 11.5 - 0.09);
    // The legacy layout has no tartaric or ion strength slot, so row 0 gets "3.00" and " 100". The
    // empty-bytes test below shows the same "3.00" with no input at all.
    EXPECT_EQ(w.Tartaric[0], "3.00");
    EXPECT_EQ(w.IonStr[0], " 100");
    EXPECT_EQ(w.pH[0], "3.20");
    EXPECT_EQ(w.TA[0], "8.10");
    EXPECT_EQ(w.MA[0], "3.00");
    EXPECT_EQ(w.K[0], "0.90");
    EXPECT_EQ(w.BC[0], "52.0");
    EXPECT_EQ(w.TreatmentType[1], kMalolactic);
    EXPECT_EQ(w.TreatmentName[1], "malolactic  ");
    EXPECT_EQ(w.pH[1], "3.35");
    EXPECT_EQ(w.BC[1], "48.1");
    EXPECT_EQ(w.TargetNames[1], "MA");
    EXPECT_EQ(w.TargetValues[1], "0.10");
    EXPECT_EQ(w.Tartaric[1], "    "); // a treatment: four blanks
    for (int n = 1; n < kTreatmentNumbers; ++n)
        EXPECT_EQ(w.IonStr[n], "    ") << n;
    for (int n = 2; n < kTreatmentNumbers; ++n)
        EXPECT_EQ(w.Tartaric[n], "") << n; // free numbers: empty

    // Saving over the legacy file writes the 993-byte layout, and reading it back gives the same
    // wine.
    ASSERT_EQ(WriteWineFile(dir / "old.orv", w), 0);
    EXPECT_EQ(std::filesystem::file_size(dir / "old.orv"), kWineRecSize);
    expectSameWine(readWine(dir / "old.orv"), w);
}

// A file between the two record sizes is read as the legacy layout.
TEST(WineFile, FileBetweenTheTwoSizesIsLegacy) {
    std::vector<std::uint8_t> bytes = legacyFile();
    // 950 bytes lies between 883 and 993, so only the legacy 883 bytes are used, and the 0x55
    // filler after them is ignored.
    bytes.resize(950, 0x55);
    TWineClass w;
    FillData(w, WineRecFromBytes(bytes));
    EXPECT_EQ(w.WineName, "Old Riesling");
    EXPECT_EQ(w.IonStr[0], " 100");
}

TEST(WineFile, LegacyRecordOfAWineConvertsBack) {
    const TWineClass original = sampleWine();
    // The round trip checks type codes, pH, TA, BC and quantities, which both layouts hold.
    const TLegacyWineRec legacy = BuildLegacyWineRec(original);
    TWineClass w;
    FillData(w, WineRecFromBytes(legacy.bytes));
    EXPECT_EQ(w.WineName, original.WineName);
    EXPECT_EQ(w.EtOH, original.EtOH);
    for (int n = 0; n < kTreatmentNumbers; ++n) {
        EXPECT_EQ(w.TreatmentType[n], original.TreatmentType[n]);
        EXPECT_EQ(w.pH[n], original.pH[n]);
        EXPECT_EQ(w.TA[n], original.TA[n]);
        EXPECT_EQ(w.BC[n], original.BC[n]);
        EXPECT_EQ(w.AddQuant[n], original.AddQuant[n]);
    }
}

struct ReadFailure {
    const char* what;
    std::size_t size; // bytes of the file; SIZE_MAX: no file; 0 with folder: a folder
    bool folder;
    int error;
};

class WineFileReadFailure : public ::testing::TestWithParam<ReadFailure> {};

TEST_P(WineFileReadFailure, IsReportedWithItsErrorNumber) {
    const ReadFailure& c = GetParam();
    TempFolder dir;
    const auto p = dir / "wine.orv";
    if (c.folder)
        std::filesystem::create_directory(p);
    else if (c.size != SIZE_MAX)
        WriteBytes(p, std::vector<std::uint8_t>(c.size, 1));
    // Open failures report the system error number, and files shorter than 883 bytes, both 0 and
    // 882, report kShortWineFileError.
    EXPECT_EQ(OrvaFileOpen(p).error, c.error);
}

INSTANTIATE_TEST_SUITE_P(Cases, WineFileReadFailure,
                         ::testing::Values(ReadFailure{"missing", SIZE_MAX, false, ENOENT},
                                           ReadFailure{"folder", 0, true, EISDIR},
                                           ReadFailure{"empty", 0, false, kShortWineFileError},
                                           ReadFailure{"short", 882, false, kShortWineFileError}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(WineFile, ExactlyLegacySizeIsRead) {
    TempFolder dir;
    // Every length byte 255 reads as its slot's capacity: 255 for the name and 2 for a target
    // name.
    WriteBytes(dir / "w.orv", std::vector<std::uint8_t>(kLegacyWineRecSize, 0xFF));
    const WineReadResult r = OrvaFileOpen(dir / "w.orv");
    EXPECT_EQ(r.error, 0);
    TWineClass w;
    FillData(w, r.rec); // every length byte 255: each cell at its capacity
    EXPECT_EQ(w.WineName.size(), 255u);
    EXPECT_EQ(w.TargetNames[10].size(), 2u);
}

TEST(WineFile, BytesTooShortForAnyRecordDoNotCrash) {
    const std::vector<std::uint8_t> none;
    TWineClass w;
    // With no bytes, FillData gives an empty name and still puts the default "3.00" in the row 0
    // tartaric cell.
    FillData(w, WineRecFromBytes(none));
    EXPECT_EQ(w.WineName, "");
    EXPECT_EQ(w.Tartaric[0], "3.00");
}

} // namespace
} // namespace orva::wine
