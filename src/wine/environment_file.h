#pragma once
// The environment file: one 1320-byte record shared by all wines (defaults
// for a new wine, the report's display options, the titration constants).

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace orva::wine {

inline constexpr std::size_t kEnvironmentRecSize = 1320;

// The record exactly as it lies in the file; the accessors read and write its
// fields in place, so Reserved and the last byte are kept byte for byte.
class TEnvironmentRec {
public:
    std::array<std::uint8_t, kEnvironmentRecSize> bytes{};

    std::string DefaultAlcohol() const;       // at most 4 characters
    std::string DefaultTartaric() const;      // at most 4
    std::string DefaultIonicStrength() const; // at most 3
    std::uint16_t DisplayFlags() const;
    std::string BCWineVolume() const;  // at most 6
    std::string BCWaterVolume() const; // at most 6
    std::string BCMolarity() const;    // at most 6

    // Setters cut the text to the field's capacity; the bytes after the new
    // length are left as they were.
    void SetDefaultAlcohol(std::string_view text);
    void SetDefaultTartaric(std::string_view text);
    void SetDefaultIonicStrength(std::string_view text);
    void SetDisplayFlags(std::uint16_t flags);
    void SetBCWineVolume(std::string_view text);
    void SetBCWaterVolume(std::string_view text);
    void SetBCMolarity(std::string_view text);
};

// Reads the environment file into `env`. The existing file is opened for
// reading and writing (it is never created), so a file the program could not
// rewrite is refused at start. Returns 0, or the operating system's error
// number when the file cannot be opened or read (env is then unchanged). A
// file shorter than the record fills as far as it goes; the rest is zero.
int ReadDataFile(const std::filesystem::path& path, TEnvironmentRec& env);

// The same, opening the file for reading only: for tools that show the
// record or take the display options from it without ever writing it.
int ReadDataFileForViewing(const std::filesystem::path& path, TEnvironmentRec& env);

// Writes `env` as the file's only record, safely (temporary file, sync,
// rename). Returns 0, or the operating system's error number; the previous
// file is then untouched.
int WriteDataFile(const std::filesystem::path& path, const TEnvironmentRec& env);

// The defaults laid down by `orva-cli environment init`.
TEnvironmentRec DefaultEnvironment();

} // namespace orva::wine
