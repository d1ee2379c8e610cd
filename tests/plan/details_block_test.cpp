// The block of wine details after the 993-byte record: written and read back
// byte for byte, absent for a wine without details, ignored with a warning
// whenever it is damaged, while the record always reads intact.

#include "plan/details_block.h"

#include "support/temp_folder.h"
#include "wine/wine_file.h"

#include <gtest/gtest.h>

namespace orva::plan {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;
using wine::TWineClass;

// One tartaric addition in slot 1, with target pH 3.45 and quantity 1.48. MakeWine receives the
// nine strings as given.
TWineClass sampleWine() {
    TWineClass w = wine::MakeWine(
        {"Merlot 2023", "13.5", "2.50", "50", "3.65", "5.20", "2.10", "1.45", "45.0"});
    w.TreatmentType[1] = wine::kTartaricAddition;
    w.TreatmentName[1] = wine::kTartaricName;
    w.TargetNames[1] = "pH";
    w.TargetValues[1] = "3.45";
    w.AddQuant[1] = "1.48";
    return w;
}

// Label and notes hold multibyte UTF-8 bytes and the notes hold a line break, so the round trip
// covers more than plain ASCII.
WineDetails sampleDetails() {
    WineDetails d;
    d.volume = "12000";
    d.volumeUnit = VolumeUnit::Litre;
    d.label = "Tank 12 \xE2\x80\x93 Ch\xC3\xA2teau";
    d.analysisDate = "2023-10-05";
    d.notes = "Add in two steps.\nStir 20 minutes. \xF0\x9F\x8D\xB7";
    return d;
}

// The bytes of the record alone, which every reader below must reproduce unchanged.
std::vector<std::uint8_t> recordOf(const TWineClass& w) {
    const auto rec = wine::BuildWineRec(w);
    return {rec.bytes.begin(), rec.bytes.end()};
}

TEST(DetailsBlock, RoundTripsByteForByte) {
    // With non-empty details the file is longer than the record; equality after a second write
    // shows the encoding is deterministic.
    const auto bytes = WineFileBytes(sampleWine(), sampleDetails());
    ASSERT_GT(bytes.size(), wine::kWineRecSize);
    const DetailsReadResult read = DetailsFromFileBytes(bytes);
    EXPECT_EQ(read.status, DetailsStatus::Read);
    EXPECT_TRUE(read.warning.empty());
    EXPECT_EQ(read.details, sampleDetails());
    EXPECT_EQ(WineFileBytes(sampleWine(), read.details), bytes);
    // The layout: tag, version, length, fields, CRC-32.
    EXPECT_EQ(std::string(bytes.begin() + 993, bytes.begin() + 997), "ORVD");
    EXPECT_EQ(bytes[997], 1);
    // Reads the length little-endian from three bytes. The size check then counts 9 bytes from
    // offset 993 before the fields, plus 4 checksum bytes after them.
    const std::size_t length = bytes[998] | (bytes[999] << 8) | (bytes[1000] << 16);
    EXPECT_EQ(bytes.size(), 993 + 9 + length + 4);
}

TEST(DetailsBlock, Crc32OfTheCheckString) {
    const std::string check = "123456789";
    // 0xCBF43926 is the standard CRC-32 check value for "123456789".
    EXPECT_EQ(Crc32({reinterpret_cast<const std::uint8_t*>(check.data()), check.size()}),
              0xCBF43926U);
}

TEST(DetailsBlock, AWineWithoutDetailsIsTheRecordAlone) {
    TempFolder dir;
    const TWineClass w = sampleWine();
    // Empty details add no bytes at all. The file is exactly the 993-byte record, identical to one
    // written by WriteWineFile, and it reads back with status None.
    EXPECT_EQ(WineFileBytes(w, WineDetails{}), recordOf(w));
    ASSERT_EQ(WriteWineFileWithDetails(dir / "a.orv", w, WineDetails{}), 0);
    ASSERT_EQ(wine::WriteWineFile(dir / "b.orv", w), 0);
    EXPECT_EQ(ReadBytes(dir / "a.orv").size(), 993U);
    EXPECT_EQ(ReadBytes(dir / "a.orv"), ReadBytes(dir / "b.orv"));
    const auto read = ReadWineFileWithDetails(dir / "a.orv");
    EXPECT_EQ(read.error, 0);
    EXPECT_EQ(read.details.status, DetailsStatus::None);
}

TEST(DetailsBlock, AFileCutToItsRecordReadsAsTheSameWine) {
    TempFolder dir;
    ASSERT_EQ(WriteWineFileWithDetails(dir / "w.orv", sampleWine(), sampleDetails()), 0);
    auto bytes = ReadBytes(dir / "w.orv");
    EXPECT_EQ(bytes, WineFileBytes(sampleWine(), sampleDetails()));
    const auto full = ReadWineFileWithDetails(dir / "w.orv");
    EXPECT_EQ(full.details.details, sampleDetails());
    // Cutting the file to the record drops the whole block. The result reads as None without an
    // error, and its record matches the full file's.
    bytes.resize(993);
    WriteBytes(dir / "cut.orv", bytes);
    const auto cut = ReadWineFileWithDetails(dir / "cut.orv");
    EXPECT_EQ(cut.error, 0);
    EXPECT_EQ(cut.rec.bytes, full.rec.bytes);
    EXPECT_EQ(cut.details.status, DetailsStatus::None);
    // A reader that knows only the record sees the same wine in both files.
    EXPECT_EQ(wine::OrvaFileOpen(dir / "w.orv").rec.bytes,
              wine::OrvaFileOpen(dir / "cut.orv").rec.bytes);
}

TEST(DetailsBlock, EveryTruncationIsIgnoredWithAWarningAndTheRecordStays) {
    const auto bytes = WineFileBytes(sampleWine(), sampleDetails());
    const auto record = recordOf(sampleWine());
    // Tries every size that keeps at least one block byte but not all of them. Each one must be
    // Truncated with empty details and both warning phrases. The first 993 bytes still give the
    // sample record.
    for (std::size_t size = 994; size < bytes.size(); ++size) {
        const std::span<const std::uint8_t> file(bytes.data(), size);
        const DetailsReadResult read = DetailsFromFileBytes(file);
        EXPECT_TRUE(read.status == DetailsStatus::Truncated) << size;
        EXPECT_TRUE(read.details.empty()) << size;
        EXPECT_NE(read.warning.find("cut short"), std::string::npos) << size;
        EXPECT_NE(read.warning.find("opened intact"), std::string::npos) << size;
        const auto rec = wine::WineRecFromBytes(file);
        EXPECT_TRUE(std::equal(rec.bytes.begin(), rec.bytes.end(), record.begin())) << size;
    }
}

TEST(DetailsBlock, DamageAndLaterVersionsAreIgnoredWithAWarning) {
    const auto good = WineFileBytes(sampleWine(), sampleDetails());
    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t value;
        DetailsStatus status;
    };
    // Per the layout, the checksum is the file's last four bytes, so this byte belongs to it.
    const std::size_t last = good.size() - 1;
    const Case cases[] = {
        {"a flipped bit in the notes", good.size() - 10,
         static_cast<std::uint8_t>(good[good.size() - 10] ^ 0x01), DetailsStatus::Damaged},
        {"a wrong checksum", last, static_cast<std::uint8_t>(good[last] + 1),
         DetailsStatus::Damaged},
        {"a later version", 997, 2, DetailsStatus::UnknownVersion},
        {"a length beyond the file", 1000, 0x7F, DetailsStatus::Truncated},
        {"no tag", 993, 'X', DetailsStatus::Foreign},
    };
    for (const Case& c : cases) {
        // Each case damages its own copy, so only one byte differs from the good file.
        auto bytes = good;
        bytes[c.at] = c.value;
        const DetailsReadResult read = DetailsFromFileBytes(bytes);
        EXPECT_EQ(read.status, c.status) << c.what;
        EXPECT_TRUE(read.details.empty()) << c.what;
        EXPECT_NE(read.warning.find("opened intact"), std::string::npos) << c.what;
        EXPECT_EQ(wine::WineRecFromBytes(bytes).bytes, wine::BuildWineRec(sampleWine()).bytes);
    }
    auto later = good;
    // The warning must name the version actually read, here 7.
    later[997] = 7;
    EXPECT_NE(DetailsFromFileBytes(later).warning.find("block version 7"), std::string::npos);
}

TEST(DetailsBlock, FieldsThatBreakTheirChecksCountAsDamaged) {
    // A block whose checksum is right but whose label is over 40 characters:
    // never taken in, and never cut.
    WineDetails d = sampleDetails();
    d.label = std::string(41, 'x');
    // The writer stores the 41-character label with a valid checksum, so only the reader's field
    // check can reject it.
    const auto bytes = WineFileBytes(sampleWine(), d);
    const DetailsReadResult read = DetailsFromFileBytes(bytes);
    EXPECT_EQ(read.status, DetailsStatus::Damaged);
    EXPECT_TRUE(read.details.empty());
}

TEST(DetailsBlock, OpeningAFileWithABadBlockKeepsTheWineAndSavingWritesAFreshBlock) {
    TempFolder dir;
    auto bytes = WineFileBytes(sampleWine(), sampleDetails());
    // Flipping all bits of the last checksum byte gives Damaged. The record still fills a wine
    // with its name and quantity, and writing to the same path replaces the bad block with one
    // that reads as Read.
    bytes.back() ^= 0xFF;
    WriteBytes(dir / "bad.orv", bytes);
    const auto read = ReadWineFileWithDetails(dir / "bad.orv");
    EXPECT_EQ(read.error, 0);
    EXPECT_EQ(read.details.status, DetailsStatus::Damaged);
    TWineClass w;
    wine::FillData(w, read.rec);
    EXPECT_EQ(w.AddQuant[1], "1.48");
    EXPECT_EQ(w.WineName, "Merlot 2023");
    ASSERT_EQ(WriteWineFileWithDetails(dir / "bad.orv", w, sampleDetails()), 0);
    EXPECT_EQ(ReadWineFileWithDetails(dir / "bad.orv").details.status, DetailsStatus::Read);
}

TEST(DetailsBlock, BytesAfterAGoodBlockAreReportedButTheDetailsAreKept) {
    auto bytes = WineFileBytes(sampleWine(), sampleDetails());
    // One byte after the checksum: the details are still taken in with status Read, but a warning
    // is set.
    bytes.push_back(0);
    const DetailsReadResult read = DetailsFromFileBytes(bytes);
    EXPECT_EQ(read.status, DetailsStatus::Read);
    EXPECT_EQ(read.details, sampleDetails());
    EXPECT_FALSE(read.warning.empty());
}

TEST(DetailsBlock, LegacyFilesHaveNoDetails) {
    TempFolder dir;
    // A record from BuildLegacyWineRec reads with status None and no warning, both from a file and
    // from bytes.
    const auto legacy = wine::BuildLegacyWineRec(sampleWine());
    WriteBytes(dir / "old.orv", {legacy.bytes.begin(), legacy.bytes.end()});
    const auto read = ReadWineFileWithDetails(dir / "old.orv");
    EXPECT_EQ(read.error, 0);
    EXPECT_EQ(read.details.status, DetailsStatus::None);
    EXPECT_TRUE(read.details.warning.empty());
    EXPECT_EQ(DetailsFromFileBytes({legacy.bytes.begin(), legacy.bytes.end()}).status,
              DetailsStatus::None);
}

TEST(DetailsBlock, ReadErrorsAreThoseOfTheRecord) {
    TempFolder dir;
    // A missing file reports the same nonzero error as OrvaFileOpen.
    const auto read = ReadWineFileWithDetails(dir / "missing.orv");
    EXPECT_EQ(read.error, wine::OrvaFileOpen(dir / "missing.orv").error);
    EXPECT_NE(read.error, 0);
}

} // namespace
} // namespace orva::plan
