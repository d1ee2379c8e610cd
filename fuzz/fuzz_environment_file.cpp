// The environment file of any length: read, fields changed as Set Default
// Values and Set Buffer Capacity Constants change them, written, read again.
//
// Properties checked:
// - a file of any length is read without complaint: the bytes present, the
//   rest zero; both ways of opening it read the same record;
// - every field reads within its capacity, and setting a field to what it
//   reads gives back the same text;
// - writing keeps the reserved bytes (0 to 1281) and the last byte as read,
//   the written file is exactly 1320 bytes and reads back byte for byte.
//
// The files live in a folder of their own under /dev/shm when there is one
// (a save syncs its file; in memory that costs nothing).

#include "fuzz_check.h"

#include "wine/environment_file.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

using orva::wine::kEnvironmentRecSize;
using orva::wine::TEnvironmentRec;
namespace fs = std::filesystem;

constexpr std::size_t kReservedSize = 1282;

class Scratch {
public:
    Scratch() {
        std::error_code ec;
        fs::path base = "/dev/shm";
        if (!fs::is_directory(base, ec))
            base = fs::temp_directory_path();
        folder_ = base / ("orva-fuzz-env-" + std::to_string(::getpid()));
        fs::create_directories(folder_, ec);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path file(const char* name) const { return folder_ / name; }

private:
    fs::path folder_;
};

const Scratch& scratch() {
    static const Scratch s;
    return s;
}

void writeFile(const fs::path& p, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::vector<std::uint8_t> readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A piece of the input as a text for a field (any bytes, any length).
std::string piece(const std::uint8_t* data, std::size_t size, std::size_t at, std::size_t length) {
    if (size == 0)
        return {};
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text.push_back(static_cast<char>(data[(at + i) % size]));
    return text;
}

void checkFields(const TEnvironmentRec& env) {
    FUZZ_CHECK(env.DefaultAlcohol().size() <= 4, "default alcohol too long");
    FUZZ_CHECK(env.DefaultTartaric().size() <= 4, "default tartaric too long");
    FUZZ_CHECK(env.DefaultIonicStrength().size() <= 3, "default ionic strength too long");
    FUZZ_CHECK(env.BCWineVolume().size() <= 6, "wine volume too long");
    FUZZ_CHECK(env.BCWaterVolume().size() <= 6, "water volume too long");
    FUZZ_CHECK(env.BCMolarity().size() <= 6, "molarity too long");
}

bool sameFields(const TEnvironmentRec& a, const TEnvironmentRec& b) {
    return a.DefaultAlcohol() == b.DefaultAlcohol() && a.DefaultTartaric() == b.DefaultTartaric() &&
           a.DefaultIonicStrength() == b.DefaultIonicStrength() &&
           a.DisplayFlags() == b.DisplayFlags() && a.BCWineVolume() == b.BCWineVolume() &&
           a.BCWaterVolume() == b.BCWaterVolume() && a.BCMolarity() == b.BCMolarity();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path original = scratch().file("orva.dat");
    writeFile(original, data, size);

    TEnvironmentRec env;
    FUZZ_CHECK(orva::wine::ReadDataFile(original, env) == 0, "a readable file was refused");
    const std::size_t present = std::min(size, kEnvironmentRecSize);
    FUZZ_CHECK(std::equal(data, data + present, env.bytes.begin()), "the bytes read differ");
    FUZZ_CHECK(std::all_of(env.bytes.begin() + static_cast<std::ptrdiff_t>(present),
                           env.bytes.end(), [](std::uint8_t b) { return b == 0; }),
               "bytes past the end of the file are not zero");
    TEnvironmentRec viewed;
    FUZZ_CHECK(orva::wine::ReadDataFileForViewing(original, viewed) == 0,
               "a readable file was refused for viewing");
    FUZZ_CHECK(viewed.bytes == env.bytes, "the two ways of reading differ");
    checkFields(env);

    // Unchanged values stored again: the texts stay, the reserved bytes and
    // the last byte too.
    const TEnvironmentRec asRead = env;
    env.SetDefaultAlcohol(asRead.DefaultAlcohol());
    env.SetDefaultTartaric(asRead.DefaultTartaric());
    env.SetDefaultIonicStrength(asRead.DefaultIonicStrength());
    env.SetDisplayFlags(asRead.DisplayFlags());
    env.SetBCWineVolume(asRead.BCWineVolume());
    env.SetBCWaterVolume(asRead.BCWaterVolume());
    env.SetBCMolarity(asRead.BCMolarity());
    FUZZ_CHECK(sameFields(env, asRead), "storing a field's own text changed it");

    // New values of any length, taken from the input.
    const std::size_t at = size > 0 ? data[0] : 0;
    const std::size_t len = size > 1 ? data[1] % 9 : 0;
    const std::string text = piece(data, size, at, len);
    env.SetDefaultAlcohol(text);
    env.SetBCMolarity(text);
    if (size > 2 && (data[2] & 1) != 0)
        env.SetDisplayFlags(static_cast<std::uint16_t>(data[2] % 8));
    FUZZ_CHECK(env.DefaultAlcohol() == text.substr(0, 4), "alcohol not cut to 4 characters");
    FUZZ_CHECK(env.BCMolarity() == text.substr(0, 6), "molarity not cut to 6 characters");
    checkFields(env);

    FUZZ_CHECK(
        std::equal(env.bytes.begin(), env.bytes.begin() + kReservedSize, asRead.bytes.begin()),
        "the reserved bytes changed in memory");
    FUZZ_CHECK(env.bytes.back() == asRead.bytes.back(), "the last byte changed in memory");

    FUZZ_CHECK(orva::wine::WriteDataFile(original, env) == 0, "writing the file failed");
    const std::vector<std::uint8_t> written = readFile(original);
    FUZZ_CHECK(written.size() == kEnvironmentRecSize, "the file written is not 1320 bytes");
    FUZZ_CHECK(std::equal(written.begin(), written.end(), env.bytes.begin()),
               "the file written differs from the record");
    FUZZ_CHECK(std::equal(written.begin(), written.begin() + kReservedSize, asRead.bytes.begin()),
               "the reserved bytes were not written back unchanged");
    FUZZ_CHECK(written.back() == asRead.bytes.back(), "the last byte was not written back");

    TEnvironmentRec again;
    FUZZ_CHECK(orva::wine::ReadDataFile(original, again) == 0, "the written file was refused");
    FUZZ_CHECK(again.bytes == env.bytes, "the written file reads back differently");
    FUZZ_CHECK(sameFields(again, env), "the fields read back differently");

    return 0;
}
