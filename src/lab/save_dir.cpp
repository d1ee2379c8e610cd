/*
 * Turns a wine name into a file stem and writes each wine as a new .orv file without replacing any
 * existing one. SafeFileStem maps characters, trims and shortens the name, and guards reserved
 * device names. SaveNewWineFile claims a free numbered name by exclusive creation, then writes,
 * syncs and closes the file. It removes the file again if writing or closing fails, so a failed
 * save leaves no partial file.
 */
#include "lab/save_dir.h"

#include "wine/wine_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

namespace orva::lab {

namespace {

constexpr std::size_t kMaxStemBytes = 100;
constexpr int kMaxNumber = 100000;

// Compares the upper-cased text before the first dot, so "nul.txt" and "Com3" are reserved while
// "COM10" is not.
bool reservedName(std::string stem) {
    std::transform(stem.begin(), stem.end(), stem.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const std::string base = stem.substr(0, stem.find('.'));
    static constexpr std::array kReserved = {"CON", "PRN", "AUX", "NUL"};
    for (const char* r : kReserved)
        if (base == r)
            return true;
    return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) &&
           base[3] >= '0' && base[3] <= '9';
}

} // namespace

std::string SafeFileStem(std::string_view name) {
    std::string stem;
    for (char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up are kept, so UTF-8 characters pass through unchanged; any other byte
        // not listed becomes '_'.
        const bool keep = c >= 0x80 || std::isalnum(c) || c == ' ' || c == '-' || c == '_' ||
                          c == '.' || c == '(' || c == ')' || c == ',' || c == '+';
        stem += keep ? ch : '_';
    }
    while (!stem.empty() && (stem.front() == '.' || stem.front() == ' '))
        stem.erase(stem.begin());
    if (stem.size() > kMaxStemBytes) {
        std::size_t cut = kMaxStemBytes;
        // Backs up while the byte at the cut is a UTF-8 continuation byte. For a two-byte
        // character at bytes 99 and 100, the cut moves to 99 and drops the whole character.
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80)
            --cut; // not inside a UTF-8 character
        stem.resize(cut);
    }
    // Trailing dots and blanks are removed after the cut, since the cut may expose one.
    while (!stem.empty() && (stem.back() == '.' || stem.back() == ' '))
        stem.pop_back();
    if (stem.empty())
        return "wine";
    if (reservedName(stem))
        stem.insert(stem.begin(), '_');
    return stem;
}

namespace {

// Creating a file only when no file of that name exists, writing, syncing and
// removing it, on POSIX systems and on Windows.
#ifdef _WIN32
int CreateExclusive(const std::filesystem::path& path) {
    return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                    _S_IREAD | _S_IWRITE);
}
long WriteSome(int fd, const char* data, std::size_t size) {
    // _write takes an unsigned count, so each call writes at most 2^30 bytes; the caller's loop
    // writes the rest.
    return ::_write(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}
int SyncFile(int fd) {
    return ::_commit(fd);
}
int CloseFile(int fd) {
    return ::_close(fd);
}
void RemoveFile(const std::filesystem::path& path) {
    ::_wunlink(path.c_str());
}
#else
int CreateExclusive(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
long WriteSome(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}
int SyncFile(int fd) {
    return ::fsync(fd);
}
int CloseFile(int fd) {
    return ::close(fd);
}
void RemoveFile(const std::filesystem::path& path) {
    ::unlink(path.c_str());
}
#endif

} // namespace

std::filesystem::path SaveNewWineFile(const std::filesystem::path& folder, std::string_view stem,
                                      const wine::TWineClass& w, int& error) {
    const auto bytes = wine::BuildWineRec(w).bytes;
    // Name 1 is "stem.orv", then "stem (2).orv" up to "stem (100000).orv". Only EEXIST moves on to
    // the next name; any other error stops at once.
    for (int number = 1; number <= kMaxNumber; ++number) {
        const std::string name =
            std::string(stem) +
            (number == 1 ? std::string() : " (" + std::to_string(number) + ")") + ".orv";
        const std::filesystem::path path = folder / name;
        const int fd = CreateExclusive(path);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            error = errno;
            return {};
        }
        std::size_t written = 0;
        while (written < bytes.size()) {
            const long n = WriteSome(fd, reinterpret_cast<const char*>(bytes.data()) + written,
                                     bytes.size() - written);
            if (n < 0 && errno == EINTR)
                continue;
            // A write of zero bytes counts as a failure, with EIO when errno holds nothing.
            if (n <= 0) {
                error = errno != 0 ? errno : EIO;
                CloseFile(fd);
                RemoveFile(path);
                return {};
            }
            written += static_cast<std::size_t>(n);
        }
        if (SyncFile(fd) != 0 || CloseFile(fd) != 0) {
            error = errno;
            RemoveFile(path);
            return {};
        }
        error = 0;
        return path;
    }
    error = EEXIST;
    return {};
}

} // namespace orva::lab
