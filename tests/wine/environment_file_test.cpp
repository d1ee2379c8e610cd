// The environment file: the 1320-byte record read and written whole.

#include "support/temp_folder.h"
#include "wine/environment_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace orva::wine {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// A record with every byte set, as a file written by another program or an
// older version might hold: the reserved bytes and the bytes behind each
// text are not zero.
std::vector<std::uint8_t> busyRecord() {
    // Reads and writes the fixed-size environment record TEnvironmentRec. The record is made of
    // length-prefixed texts and a two-byte flags word near its end, and the bytes before offset
    // 1282 are carried along unread. busyRecord fills every byte with a pattern and then places
    // known texts. The tests use it to see that each accessor reads only its own bytes, and that a
    // read followed by a write of unchanged values leaves the file's bytes as they were.
    // ReadDataFile and ReadDataFileForViewing fill the record from the start of a file and return
    // an errno value, with zero meaning success.
    std::vector<std::uint8_t> b(kEnvironmentRecSize);
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<std::uint8_t>((i * 37 + 11) & 0xFF);
    // put writes the text's length byte at offset and the text right behind it, leaving any bytes
    // past the text as the pattern set them.
    const auto put = [&](std::size_t offset, std::string_view text) {
        b[offset] = static_cast<std::uint8_t>(text.size());
        std::memcpy(b.data() + offset + 1, text.data(), text.size());
    };
    put(1282, "12.5");
    put(1287, "2.50");
    put(1292, "50"); // the third character byte keeps what was there
    // The flags word 5 is stored low byte first over 1296 and 1297.
    b[1296] = 5;
    b[1297] = 0;
    put(1298, "25");
    put(1305, "50.0");
    put(1312, "0.1000");
    // The last byte lies past every field, so a rewrite that cleared or changed it would show up
    // in the byte comparison.
    b[1319] = 0xEE;
    return b;
}

// The default record is zero in its first 1282 bytes and in its last byte. Each text is stored
// with its length byte, for example 4 for "13.0" at 1282 and 3 for "0.1" at 1312.
TEST(EnvironmentFile, DefaultRecord) {
    const TEnvironmentRec env = DefaultEnvironment();
    EXPECT_EQ(env.DefaultAlcohol(), "13.0");
    EXPECT_EQ(env.DefaultTartaric(), "3.00");
    EXPECT_EQ(env.DefaultIonicStrength(), "50");
    EXPECT_EQ(env.DisplayFlags(), 7);
    EXPECT_EQ(env.BCWineVolume(), "25");
    EXPECT_EQ(env.BCWaterVolume(), "25");
    EXPECT_EQ(env.BCMolarity(), "0.1");
    for (std::size_t i = 0; i < 1282; ++i)
        ASSERT_EQ(env.bytes[i], 0) << i;
    EXPECT_EQ(env.bytes[1282], 4);
    EXPECT_EQ(env.bytes[1292], 2);
    EXPECT_EQ(env.bytes[1296], 7);
    EXPECT_EQ(env.bytes[1297], 0);
    EXPECT_EQ(env.bytes[1312], 3);
    EXPECT_EQ(env.bytes[1313], '0');
    EXPECT_EQ(env.bytes[1319], 0);
}

// Copied from busyRecord, each accessor reads its own offset. Ionic strength reads "50" even
// though the byte after its text keeps the pattern, because the length byte limits what is read.
TEST(EnvironmentFile, FieldsAtTheirOffsets) {
    TEnvironmentRec env;
    std::copy_n(busyRecord().begin(), kEnvironmentRecSize, env.bytes.begin());
    EXPECT_EQ(env.DefaultAlcohol(), "12.5");
    EXPECT_EQ(env.DefaultTartaric(), "2.50");
    EXPECT_EQ(env.DefaultIonicStrength(), "50");
    EXPECT_EQ(env.DisplayFlags(), 5);
    EXPECT_EQ(env.BCWineVolume(), "25");
    EXPECT_EQ(env.BCWaterVolume(), "50.0");
    EXPECT_EQ(env.BCMolarity(), "0.1000");
    env.SetDisplayFlags(0x0102); // little-endian
    EXPECT_EQ(env.bytes[1296], 0x02);
    EXPECT_EQ(env.bytes[1297], 0x01);
}

// A record read from disk, with each setting set to its own value and then written, must give back
// the very same bytes, including the leading block and the last byte that no field covers.
TEST(EnvironmentFile, RewriteWithUnchangedValuesKeepsEveryByte) {
    TempFolder dir;
    const auto p = dir / "orva.dat";
    const std::vector<std::uint8_t> original = busyRecord();
    WriteBytes(p, original);
    TEnvironmentRec env;
    ASSERT_EQ(ReadDataFile(p, env), 0);
    // What Set Default Values does with unchanged values.
    env.SetDefaultAlcohol(env.DefaultAlcohol());
    env.SetDefaultTartaric(env.DefaultTartaric());
    env.SetDefaultIonicStrength(env.DefaultIonicStrength());
    env.SetDisplayFlags(env.DisplayFlags());
    ASSERT_EQ(WriteDataFile(p, env), 0);
    const std::vector<std::uint8_t> written = ReadBytes(p);
    ASSERT_EQ(written.size(), kEnvironmentRecSize);
    EXPECT_TRUE(std::equal(original.begin(), original.begin() + 1282, written.begin()));
    EXPECT_EQ(written[1319], original[1319]);
    EXPECT_EQ(written, original);
}

// A setter cuts a text to its field's capacity: three characters for ionic strength and six for BC
// molarity. A shorter value rewrites only the length byte and the characters it covers, so bytes
// past it keep the older text.
TEST(EnvironmentFile, SetterCutsAndLeavesTheBytesBehindTheText) {
    TEnvironmentRec env;
    env.SetDefaultIonicStrength("1000");
    EXPECT_EQ(env.DefaultIonicStrength(), "100");
    env.SetDefaultIonicStrength("50");
    EXPECT_EQ(env.DefaultIonicStrength(), "50");
    EXPECT_EQ(env.bytes[1292], 2);
    EXPECT_EQ(env.bytes[1295], '0'); // left from the longer value
    env.SetBCMolarity("0.123456789");
    EXPECT_EQ(env.BCMolarity(), "0.1234");
}

// A length byte above capacity reads as the capacity: 250 at the ionic-strength field gives its
// three characters "123", and 7 at the molarity field gives six.
TEST(EnvironmentFile, LengthByteAboveCapacityReadsAsCapacity) {
    TEnvironmentRec env = DefaultEnvironment();
    env.bytes[1292] = 250;
    env.bytes[1293] = '1';
    env.bytes[1294] = '2';
    env.bytes[1295] = '3';
    EXPECT_EQ(env.DefaultIonicStrength(), "123");
    env.bytes[1312] = 7;
    EXPECT_EQ(env.BCMolarity().size(), 6u);
}

// A 100-byte file fills the first 100 bytes and zeroes the rest, replacing the defaults. Every
// field lies past byte 100, so each text reads empty and the flags read 0, and writing still
// produces a full-size file.
TEST(EnvironmentFile, ShortFileIsTakenAsFarAsItGoes) {
    TempFolder dir;
    const auto p = dir / "orva.dat";
    std::vector<std::uint8_t> hundred(100);
    for (std::size_t i = 0; i < hundred.size(); ++i)
        hundred[i] = static_cast<std::uint8_t>(i + 1);
    WriteBytes(p, hundred);
    TEnvironmentRec env = DefaultEnvironment(); // overwritten whole by the read
    ASSERT_EQ(ReadDataFile(p, env), 0);
    EXPECT_TRUE(std::equal(hundred.begin(), hundred.end(), env.bytes.begin()));
    EXPECT_TRUE(
        std::all_of(env.bytes.begin() + 100, env.bytes.end(), [](auto b) { return b == 0; }));
    EXPECT_EQ(env.DefaultAlcohol(), "");
    EXPECT_EQ(env.DefaultTartaric(), "");
    EXPECT_EQ(env.DefaultIonicStrength(), "");
    EXPECT_EQ(env.DisplayFlags(), 0);
    EXPECT_EQ(env.BCWineVolume(), "");
    EXPECT_EQ(env.BCWaterVolume(), "");
    EXPECT_EQ(env.BCMolarity(), "");
    // Writing it afterwards works as ever.
    ASSERT_EQ(WriteDataFile(p, env), 0);
    EXPECT_EQ(std::filesystem::file_size(p), kEnvironmentRecSize);
}

// From a 3000-byte file only the first record's worth of bytes is taken.
TEST(EnvironmentFile, LongerFileReadsItsFirstRecord) {
    TempFolder dir;
    std::vector<std::uint8_t> bytes = busyRecord();
    bytes.resize(3000, 0x33);
    WriteBytes(dir / "orva.dat", bytes);
    TEnvironmentRec env;
    ASSERT_EQ(ReadDataFileForViewing(dir / "orva.dat", env), 0);
    EXPECT_TRUE(std::equal(env.bytes.begin(), env.bytes.end(), bytes.begin()));
}

// A missing file, a missing folder and a folder in the file's place each return their errno from
// both readers, and the record keeps its defaults.
TEST(EnvironmentFile, UnreadableFileGivesTheErrorNumberAndLeavesTheRecord) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "folder.dat");
    struct Case {
        std::filesystem::path path;
        int error;
    } cases[] = {
        {dir / "orva.dat", ENOENT},
        {dir / "no-folder" / "orva.dat", ENOENT},
        {dir / "folder.dat", EISDIR},
    };
    for (const Case& c : cases) {
        // Both readers are taken through function pointers, so every case runs on each of them.
        for (auto read : {&ReadDataFile, &ReadDataFileForViewing}) {
            TEnvironmentRec env = DefaultEnvironment();
            EXPECT_EQ(read(c.path, env), c.error) << c.path;
            EXPECT_EQ(env.bytes, DefaultEnvironment().bytes);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "orva.dat")); // reading never creates it
}

// ReadDataFile refuses a file its owner may only read with EACCES, which shows that it asks for
// write access, while ReadDataFileForViewing still reads the file.
TEST(EnvironmentFile, ReadOnlyFileIsRefusedForReadingAndWritingOnly) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root";
    TempFolder dir;
    const auto p = dir / "orva.dat";
    WriteBytes(p, busyRecord());
    std::filesystem::permissions(p, std::filesystem::perms::owner_read);
    TEnvironmentRec env;
    EXPECT_EQ(ReadDataFile(p, env), EACCES);
    EXPECT_EQ(ReadDataFileForViewing(p, env), 0);
}

// The first and last bytes, which no accessor covers, survive a write and a read back together
// with the flags and the other fields.
TEST(EnvironmentFile, WrittenFileReadsBack) {
    TempFolder dir;
    const auto p = dir / "orva.dat";
    TEnvironmentRec env = DefaultEnvironment();
    env.bytes[0] = 0x42;
    env.bytes[1319] = 0x99;
    env.SetDisplayFlags(3);
    ASSERT_EQ(WriteDataFile(p, env), 0);
    TEnvironmentRec back;
    ASSERT_EQ(ReadDataFile(p, back), 0);
    EXPECT_EQ(back.bytes, env.bytes);
}

} // namespace
} // namespace orva::wine
