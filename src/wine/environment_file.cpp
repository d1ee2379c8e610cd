/*
 * Reads and writes the environment record as a fixed byte array, in which each text field lies in
 * place as a length byte followed by its characters. The getters and setters go through slotText
 * and setSlot with the slot table below, so bytes outside the slots pass unchanged from a read to
 * a write. ReadDataFile and ReadDataFileForViewing share readRecord and differ only in the open
 * mode. WriteDataFile hands the bytes to SafeSave, and DefaultEnvironment fills a zeroed record.
 */
#include "environment_file.h"

#include "files/safe_save.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace orva::wine {

namespace {

// A text field: the offset of its length byte, followed by capacity characters, so it takes
// capacity + 1 bytes.
struct Slot {
    std::size_t offset;
    std::size_t capacity;
};

// The slots lie end to end: the alcohol slot takes 1282 to 1286 (1 + 4 bytes), and the tartaric
// slot starts at 1287.
constexpr Slot kDefaultAlcohol{1282, 4};
constexpr Slot kDefaultTartaric{1287, 4};
constexpr Slot kDefaultIonicStrength{1292, 3};
// Two bytes, low byte first, right after the ionic strength slot (1292 to 1295) and before the
// first titration slot at 1298.
constexpr std::size_t kDisplayFlags = 1296;
constexpr Slot kBCWineVolume{1298, 6};
constexpr Slot kBCWaterVolume{1305, 6};
constexpr Slot kBCMolarity{1312, 6};
// The molarity slot covers 1312 to 1318, so exactly one byte, 1319, follows it at the end of the
// record.
static_assert(kBCMolarity.offset + kBCMolarity.capacity + 1 == kEnvironmentRecSize - 1);

using Bytes = std::array<std::uint8_t, kEnvironmentRecSize>;

// A length byte above the capacity reads as the capacity.
std::string slotText(const Bytes& bytes, Slot s) {
    const std::size_t length = std::min<std::size_t>(bytes[s.offset], s.capacity);
    return {reinterpret_cast<const char*>(bytes.data() + s.offset + 1), length};
}

void setSlot(Bytes& bytes, Slot s, std::string_view text) {
    // Only the length byte and the copied characters change, so a shorter text leaves the old
    // characters after it; readers stop at the length.
    const std::size_t length = std::min(text.size(), s.capacity);
    bytes[s.offset] = static_cast<std::uint8_t>(length);
    std::copy_n(text.data(), length, reinterpret_cast<char*>(bytes.data() + s.offset + 1));
}

std::FILE* openFile(const std::filesystem::path& path, bool forWriting) {
#ifdef _WIN32
    // Neither mode creates a file, so a missing file fails to open in both.
    return _wfopen(path.c_str(), forWriting ? L"r+b" : L"rb");
#else
    return std::fopen(path.c_str(), forWriting ? "r+b" : "rb");
#endif
}

int readRecord(const std::filesystem::path& path, TEnvironmentRec& env, bool forWriting) {
    // errno is cleared first so that an open failing without setting errno is reported as EIO and
    // not as a stale number.
    errno = 0;
    std::FILE* file = openFile(path, forWriting);
    if (file == nullptr)
        return errno != 0 ? errno : EIO;
    TEnvironmentRec read; // what the file does not hold stays zero
    errno = 0;
    // The count read is not checked; only ferror marks a failure, so a short file is accepted and
    // its tail stays zero.
    std::fread(read.bytes.data(), 1, read.bytes.size(), file);
    const int error = std::ferror(file) ? (errno != 0 ? errno : EIO) : 0;
    std::fclose(file);
    if (error == 0)
        env = read;
    return error;
}

} // namespace

std::string TEnvironmentRec::DefaultAlcohol() const {
    return slotText(bytes, kDefaultAlcohol);
}
std::string TEnvironmentRec::DefaultTartaric() const {
    return slotText(bytes, kDefaultTartaric);
}
std::string TEnvironmentRec::DefaultIonicStrength() const {
    return slotText(bytes, kDefaultIonicStrength);
}
std::uint16_t TEnvironmentRec::DisplayFlags() const {
    // The two bytes are read low byte first: flags 7 are stored as the bytes 7 and 0.
    return static_cast<std::uint16_t>(bytes[kDisplayFlags] | (bytes[kDisplayFlags + 1] << 8));
}
std::string TEnvironmentRec::BCWineVolume() const {
    return slotText(bytes, kBCWineVolume);
}
std::string TEnvironmentRec::BCWaterVolume() const {
    return slotText(bytes, kBCWaterVolume);
}
std::string TEnvironmentRec::BCMolarity() const {
    return slotText(bytes, kBCMolarity);
}

void TEnvironmentRec::SetDefaultAlcohol(std::string_view text) {
    setSlot(bytes, kDefaultAlcohol, text);
}
void TEnvironmentRec::SetDefaultTartaric(std::string_view text) {
    setSlot(bytes, kDefaultTartaric, text);
}
void TEnvironmentRec::SetDefaultIonicStrength(std::string_view text) {
    setSlot(bytes, kDefaultIonicStrength, text);
}
void TEnvironmentRec::SetDisplayFlags(std::uint16_t flags) {
    bytes[kDisplayFlags] = static_cast<std::uint8_t>(flags & 0xFF);
    bytes[kDisplayFlags + 1] = static_cast<std::uint8_t>(flags >> 8);
}
void TEnvironmentRec::SetBCWineVolume(std::string_view text) {
    setSlot(bytes, kBCWineVolume, text);
}
void TEnvironmentRec::SetBCWaterVolume(std::string_view text) {
    setSlot(bytes, kBCWaterVolume, text);
}
void TEnvironmentRec::SetBCMolarity(std::string_view text) {
    setSlot(bytes, kBCMolarity, text);
}

int ReadDataFile(const std::filesystem::path& path, TEnvironmentRec& env) {
    return readRecord(path, env, true);
}

int ReadDataFileForViewing(const std::filesystem::path& path, TEnvironmentRec& env) {
    return readRecord(path, env, false);
}

int WriteDataFile(const std::filesystem::path& path, const TEnvironmentRec& env) {
    return SafeSave(path, env.bytes);
}

TEnvironmentRec DefaultEnvironment() {
    // The record starts all zero, and only the seven fields below are set; every other byte stays
    // zero.
    TEnvironmentRec env;
    env.SetDefaultAlcohol("13.0");
    env.SetDefaultTartaric("3.00");
    env.SetDefaultIonicStrength("50");
    env.SetDisplayFlags(7);
    env.SetBCWineVolume("25");
    env.SetBCWaterVolume("25");
    env.SetBCMolarity("0.1");
    return env;
}

} // namespace orva::wine
