/*
 * Each TempFolder draws random names under the system temporary folder until one can be created,
 * and on destruction removes that folder and all it holds. Tests build paths inside it with
 * operator/ and use names() to check what files are left. ReadBytes and WriteBytes move whole
 * files to and from byte vectors.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with
// everything in it when the test ends; and small file helpers.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace orva::test {

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        const auto base = std::filesystem::temp_directory_path();
        // A name that already exists makes create_directory return false, so another random number
        // is drawn; after 100 such collisions the constructor throws.
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = base / ("orva-test-" + std::to_string(rd()));
            if (std::filesystem::create_directory(path_))
                return;
        }
        throw std::runtime_error("no temporary folder");
    }
    ~TempFolder() {
        std::error_code ec;
        // Owner rights are added first because a test may have left the folder unwritable, which
        // would stop remove_all from deleting its entries; the error_code overloads keep the
        // destructor from throwing.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Names of the files in the folder (to see that no temporary file stayed).
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        // Names come in directory_iterator order, which is not sorted.
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            out.push_back(entry.path().filename().string());
        return out;
    }

private:
    std::filesystem::path path_;
};

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    // A file that cannot be opened yields an empty vector, because the stream iterator starts at
    // its end.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    // trunc replaces any earlier content, so the file holds exactly these bytes.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

} // namespace orva::test
