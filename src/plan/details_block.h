#pragma once
// The wine details on disk: a versioned block after the 993-byte record.
// Readers that follow the record layout take the first 993 bytes and ignore
// the block, so a file with details opens anywhere.
//
// Layout (integers little-endian):
//   0  4 bytes  tag "ORVD"
//   4  1 byte   version (1)
//   5  4 bytes  length L of the fields that follow
//   9  L bytes  the fields, each a 2-byte length and that many bytes of
//               UTF-8, in the order volume, volume unit, lot or vessel,
//               analysis date, notes
//   9+L 4 bytes CRC-32 (IEEE 802.3) of every byte before it
//
// A wine without details has no block: its file is exactly 993 bytes.

#include "wine_details.h"

#include "wine/wine_class.h"
#include "wine/wine_file.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace orva::plan {

inline constexpr std::uint8_t kDetailsBlockVersion = 1;
inline constexpr std::size_t kDetailsBlockHeader = 9;
// No block of details is longer than this; a longer tail is not ours.
inline constexpr std::size_t kMaxDetailsBlock = 65536;

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

// The block of the details; empty for details that are all empty.
std::vector<std::uint8_t> EncodeDetailsBlock(const WineDetails& details);

enum class DetailsStatus {
    None,           // nothing after the record
    Read,           // a good block
    Truncated,      // the block ends early
    Damaged,        // wrong checksum, fields that do not fit or fail their checks
    UnknownVersion, // a block of a later version
    Foreign,        // bytes after the record that are no block of details
};

struct DetailsReadResult {
    WineDetails details; // empty unless status is Read
    DetailsStatus status = DetailsStatus::None;
    std::string warning; // for the status bar; empty for None and Read
};

// Reads the bytes that follow the record. Any problem leaves the details
// empty with a warning; it never touches the record.
DetailsReadResult DecodeDetailsBlock(std::span<const std::uint8_t> tail);

// The details of a whole wine file in memory: none for a legacy file (shorter
// than 993 bytes), else the block after the record.
DetailsReadResult DetailsFromFileBytes(std::span<const std::uint8_t> file);

// The bytes of a wine file: the 993-byte record exactly as WriteWineFile
// writes it, then the block of the details when there are any.
std::vector<std::uint8_t> WineFileBytes(const wine::TWineClass& wine, const WineDetails& details);

// Saves record and block in one go through the safe save (temporary file,
// sync, rename). Returns 0 or the operating system's error number.
int WriteWineFileWithDetails(const std::filesystem::path& name, const wine::TWineClass& wine,
                             const WineDetails& details);

struct WineFileReadResult {
    int error = 0; // as OrvaFileOpen: 0, or the operating system's error number
    wine::TWineRec rec;
    DetailsReadResult details;
};

// Reads a wine file as OrvaFileOpen does, and then the details after the
// record. A tail that cannot be read counts as damaged; the record stands.
WineFileReadResult ReadWineFileWithDetails(const std::filesystem::path& name);

} // namespace orva::plan
