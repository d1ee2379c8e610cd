/*
 * Writes and reads the details block that follows the fixed-size wine record. EncodeDetailsBlock
 * packs five length-prefixed text fields behind the tag, version and length, then appends a CRC-32
 * over every byte before it. DecodeDetailsBlock checks those parts in that order and turns any
 * mismatch into a status and a warning, leaving the record alone. WineFileBytes and
 * WriteWineFileWithDetails put record and block into one buffer for a single save.
 * ReadWineFileWithDetails opens the record first and only then reads the tail after it.
 */
#include "details_block.h"

#include "files/safe_save.h"

#include <array>
#include <fstream>

namespace orva::plan {

namespace {

// The first four bytes of every block; a tail that starts with anything else is reported as
// Foreign.
constexpr std::array<std::uint8_t, 4> kTag = {'O', 'R', 'V', 'D'};
// Must match the five fields that EncodeDetailsBlock writes; if the counts differ, stored blocks
// no longer fill their stated length exactly and decode as damaged.
constexpr int kFieldCount = 5;

// Builds at compile time the byte table of the reflected CRC-32 named in the layout, one entry per
// byte value, so Crc32 handles each byte with one lookup instead of eight shifts.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr auto kCrcTable = makeCrcTable();

// Writes the low 16 bits little-endian; callers keep v at most 0xFFFF.
void putU16(std::vector<std::uint8_t>& out, std::size_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
        out.push_back(static_cast<std::uint8_t>((v >> (8 * k)) & 0xFF));
}
// Reads four bytes little-endian, starting at the highest byte and shifting it up; the caller must
// check that at + 4 lies within b.
std::uint32_t getU32(std::span<const std::uint8_t> b, std::size_t at) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k)
        v = (v << 8) | b[at + static_cast<std::size_t>(k)];
    return v;
}

constexpr const char* kKept = " The wine itself opened intact; saving writes the details anew.";

// Every failure takes this shape: the details stay empty and the warning ends with kKept, so the
// status bar also says the record itself opened.
DetailsReadResult problem(DetailsStatus status, std::string warning) {
    DetailsReadResult r;
    r.status = status;
    r.warning = std::move(warning) + kKept;
    return r;
}

} // namespace

// CRC-32 with an all-ones start and a final inversion; a block is accepted only when this value
// over its header and fields equals the stored trailer.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t c = 0xFFFFFFFFU;
    for (std::uint8_t b : bytes)
        c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFU;
}

// Worked size: a volume "12000" in litres and no other text gives fields of 2+5 and 2+1 bytes plus
// three empty fields of 2 bytes each, 16 bytes in all, so the block is 9 + 16 + 4 = 29 bytes.
std::vector<std::uint8_t> EncodeDetailsBlock(const WineDetails& details) {
    if (details.empty())
        return {};
    // The unit is stored only with a volume, which is why decoding ignores field 1 when field 0 is
    // empty.
    const std::string unit =
        details.volume.empty() ? std::string() : std::string(VolumeUnitCode(details.volumeUnit));
    std::vector<std::uint8_t> fields;
    for (const std::string* field :
         {&details.volume, &unit, &details.label, &details.analysisDate, &details.notes}) {
        // Checked details are far below 64 KiB; longer text is never cut but
        // cannot come here (CheckWineDetails refuses it).
        const std::size_t size = std::min<std::size_t>(field->size(), 0xFFFF);
        putU16(fields, size);
        fields.insert(fields.end(), field->begin(), field->begin() + static_cast<long>(size));
    }
    std::vector<std::uint8_t> block(kTag.begin(), kTag.end());
    block.push_back(kDetailsBlockVersion);
    // The length counts only the fields, not the 9-byte header or the CRC.
    putU32(block, static_cast<std::uint32_t>(fields.size()));
    block.insert(block.end(), fields.begin(), fields.end());
    // The CRC covers the block so far, from the tag through the last field, and is appended last.
    putU32(block, Crc32(block));
    return block;
}

DetailsReadResult DecodeDetailsBlock(std::span<const std::uint8_t> tail) {
    if (tail.empty())
        return {};
    // Comparing only as many bytes as exist lets a tail shorter than the tag that still begins
    // with it fall through to Truncated rather than Foreign.
    const std::size_t tagBytes = std::min(tail.size(), kTag.size());
    if (!std::equal(tail.begin(), tail.begin() + static_cast<long>(tagBytes), kTag.begin()))
        return problem(DetailsStatus::Foreign,
                       "The file holds unknown data after the wine record, which was ignored.");
    if (tail.size() < kDetailsBlockHeader)
        return problem(DetailsStatus::Truncated,
                       "The wine details after the record are cut short and were ignored.");
    if (tail[4] != kDetailsBlockVersion)
        return problem(DetailsStatus::UnknownVersion,
                       "The wine details were written by a later version of the program "
                       "(block version " +
                           std::to_string(tail[4]) + ") and were ignored.");
    const std::uint32_t length = getU32(tail, 5);
    // Capping the length first keeps the sum small and rejects a tail too long to be a details
    // block before anything past the header is read.
    if (length > kMaxDetailsBlock || tail.size() < kDetailsBlockHeader + length + 4)
        return problem(DetailsStatus::Truncated,
                       "The wine details after the record are cut short and were ignored.");
    const std::size_t end = kDetailsBlockHeader + length;
    const auto damaged = [] {
        return problem(DetailsStatus::Damaged,
                       "The wine details after the record are damaged and were ignored.");
    };
    // The checksum is tested before any field is parsed, so the field loop only sees bytes that
    // were written together.
    if (Crc32(tail.first(end)) != getU32(tail, end))
        return damaged();
    std::array<std::string, kFieldCount> fields;
    std::size_t at = kDetailsBlockHeader;
    for (std::string& field : fields) {
        if (at + 2 > end)
            return damaged();
        // Each field length is two bytes, little-endian, matching putU16.
        const std::size_t size = tail[at] | (static_cast<std::size_t>(tail[at + 1]) << 8);
        at += 2;
        if (at + size > end)
            return damaged();
        field.assign(reinterpret_cast<const char*>(tail.data() + at), size);
        at += size;
    }
    // The fields must fill the stated length exactly; bytes left over count as damage.
    if (at != end)
        return damaged();
    // volumeUnit keeps its default when no volume is stored.
    WineDetails stored;
    stored.volume = fields[0];
    if (!fields[0].empty()) {
        const auto unit = VolumeUnitFromCode(fields[1]);
        if (!unit)
            return damaged();
        stored.volumeUnit = *unit;
    }
    stored.label = fields[2];
    stored.analysisDate = fields[3];
    stored.notes = fields[4];
    DetailsReadResult result;
    // What is stored must pass the dialog's checks unchanged.
    if (CheckWineDetails(stored, result.details) || !(result.details == stored))
        return damaged();
    // A good block may still be followed by more bytes; these are reported but dropped, and the
    // next save writes only the record and the block.
    result.status = DetailsStatus::Read;
    if (tail.size() > end + 4) {
        result.warning = "The file holds unknown data after the wine details, which was ignored; "
                         "saving leaves it out.";
    }
    return result;
}

DetailsReadResult DetailsFromFileBytes(std::span<const std::uint8_t> file) {
    // A file no longer than the record has no tail, which gives the status None with no warning.
    if (file.size() <= wine::kWineRecSize)
        return {};
    return DecodeDetailsBlock(file.subspan(wine::kWineRecSize));
}

// With empty details EncodeDetailsBlock returns nothing, so the bytes are exactly the record.
std::vector<std::uint8_t> WineFileBytes(const wine::TWineClass& wine, const WineDetails& details) {
    const wine::TWineRec rec = wine::BuildWineRec(wine);
    std::vector<std::uint8_t> bytes(rec.bytes.begin(), rec.bytes.end());
    const std::vector<std::uint8_t> block = EncodeDetailsBlock(details);
    bytes.insert(bytes.end(), block.begin(), block.end());
    return bytes;
}

// Building the whole file first lets the save write the record and the block in one step.
int WriteWineFileWithDetails(const std::filesystem::path& name, const wine::TWineClass& wine,
                             const WineDetails& details) {
    return wine::SafeSave(name, WineFileBytes(wine, details));
}

WineFileReadResult ReadWineFileWithDetails(const std::filesystem::path& name) {
    WineFileReadResult result;
    // The record's own result is reported as is; the details are read only after the record opened
    // without error.
    const wine::WineReadResult read = wine::OrvaFileOpen(name);
    result.error = read.error;
    result.rec = read.rec;
    if (read.error != 0)
        return result;
    std::ifstream in(name, std::ios::binary);
    if (!in || !in.seekg(static_cast<std::streamoff>(wine::kWineRecSize))) {
        // Shorter than a record (legacy) or unreadable now: no details.
        return result;
    }
    // The buffer holds the largest block plus room to notice extra bytes; reading stops at the end
    // of the file, and gcount trims the buffer to what arrived.
    std::vector<std::uint8_t> tail(kMaxDetailsBlock + 64);
    in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size()));
    // Only a read error counts as damage here; hitting the end of the file early is the normal
    // case.
    if (in.bad()) {
        result.details =
            problem(DetailsStatus::Damaged, "The wine details after the record could not be read.");
        return result;
    }
    tail.resize(static_cast<std::size_t>(in.gcount()));
    result.details = DecodeDetailsBlock(tail);
    return result;
}

} // namespace orva::plan
