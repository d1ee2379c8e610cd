#pragma once
// The wine file: one record of 993 bytes (TWineRec); files of the older
// 883-byte layout (TLegacyWineRec) are read and converted, never written.

#include "wine_class.h"

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace orva::wine {

inline constexpr std::size_t kWineRecSize = 993;
inline constexpr std::size_t kLegacyWineRecSize = 883;

// The record exactly as it lies in the file.
struct TWineRec {
    std::array<std::uint8_t, kWineRecSize> bytes{};
};

// The older layout, only ever read (and made for test files by
// BuildLegacyWineRec).
struct TLegacyWineRec {
    std::array<std::uint8_t, kLegacyWineRecSize> bytes{};
};

// The error number OrvaFileOpen gives a file shorter than 883 bytes: it holds
// no whole record of either layout and is refused rather than read as an
// empty or half wine.
inline constexpr int kShortWineFileError = ENODATA;

// Reads a record from the bytes of a whole file: the first 993 bytes of a
// file at least that long, else the legacy layout, converted. Bytes shorter
// than a legacy record are taken as far as they go, the rest read as zeros
// (OrvaFileOpen refuses such a file before it gets here).
TWineRec WineRecFromBytes(std::span<const std::uint8_t> file);

struct WineReadResult {
    int error = 0; // 0, or the operating system's error number
    TWineRec rec;
};

// Reads a wine file. A file shorter than 883 bytes fails with
// kShortWineFileError. On failure `error` holds the operating system's error
// number and `rec` is not to be used.
WineReadResult OrvaFileOpen(const std::filesystem::path& name);

// Copies a record into a wine (FillData); Modified and EditTreatmentNumber are
// not touched.
void FillData(TWineClass& wine, const TWineRec& rec);

// Builds the record of a wine: the cells exactly as they are.
TWineRec BuildWineRec(const TWineClass& wine);

// Writes a wine as a 993-byte file without ever destroying the previous file:
// a temporary file in the same folder is written, flushed, synced and renamed
// over the target. Returns 0, or the operating system's error number (the
// previous file is then untouched).
int WriteWineFile(const std::filesystem::path& name, const TWineClass& wine);

// The legacy record of a wine, with the alcohol in every row. The program
// never writes this layout; it exists to make files for tests and examples.
TLegacyWineRec BuildLegacyWineRec(const TWineClass& wine);

} // namespace orva::wine
