#pragma once
// Faults of the file system for the save tests: a folder or file that may not
// be written, and a disk that is full.
//
// Permission bits do not stop root. When the tests run as root, a read-only
// folder or file is made with the immutable attribute instead (what
// `chattr +i` sets), which stops root too; a system that refuses the
// attribute (no root, or a file system without it) makes those cases skip.
// A full disk is a small in-memory file system mounted for the test and
// filled up; it needs the right to mount, and skips without it.

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#endif

namespace orva::test {

inline bool RunningAsRoot() {
    return ::geteuid() == 0;
}

// Sets or clears the immutable attribute of a file or folder. Returns 0 or
// the error number.
inline int SetImmutable(const std::filesystem::path& p, bool on) {
#ifdef __linux__
    const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int flags = 0;
    int error = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        error = errno;
    } else {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0)
            error = errno;
    }
    ::close(fd);
    return error;
#else
    (void)p;
    (void)on;
    return ENOTSUP;
#endif
}

// The immutable attribute for the life of the object (cleared again, so the
// temporary folder can be removed).
class Immutable {
public:
    explicit Immutable(std::filesystem::path p) : path_(std::move(p)) {
        error_ = SetImmutable(path_, true);
    }
    ~Immutable() {
        if (error_ == 0)
            SetImmutable(path_, false);
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;

    // 0 when the attribute is set, else why it could not be.
    int error() const { return error_; }

private:
    std::filesystem::path path_;
    int error_ = 0;
};

// Permission bits changed for the life of the object, then restored.
class Mode {
public:
    Mode(std::filesystem::path p, mode_t mode) : path_(std::move(p)) {
        struct stat st {};
        if (::stat(path_.c_str(), &st) == 0 && ::chmod(path_.c_str(), mode) == 0) {
            old_ = st.st_mode & 07777;
            changed_ = true;
        }
    }
    ~Mode() {
        if (changed_)
            ::chmod(path_.c_str(), old_);
    }
    Mode(const Mode&) = delete;
    Mode& operator=(const Mode&) = delete;
    bool changed() const { return changed_; }

private:
    std::filesystem::path path_;
    mode_t old_ = 0;
    bool changed_ = false;
};

// A small in-memory file system mounted on an empty folder for the life of
// the object.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path mountPoint, std::size_t bytes) : path_(std::move(mountPoint)) {
#ifdef __linux__
        std::error_code ec;
        std::filesystem::create_directory(path_, ec);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("orva-test", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) ==
            0)
            mounted_ = true;
        else
            error_ = errno;
#else
        (void)bytes;
        error_ = ENOTSUP;
#endif
    }
    ~SmallDisk() {
#ifdef __linux__
        if (mounted_)
            ::umount2(path_.c_str(), MNT_DETACH);
#endif
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const {
        return mounted_;
    }
    int error() const {
        return error_;
    }
    const std::filesystem::path& path() const {
        return path_;
    }

    // Writes a filler file until the disk refuses more. Returns the error
    // number of the refusal (ENOSPC when the disk is full).
    int fillUp() const {
        const std::filesystem::path filler = path_ / "filler";
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return errno;
        const std::vector<char> block(4096, 'f');
        int error = 0;
        for (int i = 0; i < 1 << 20 && error == 0; ++i) {
            const ssize_t n = ::write(fd, block.data(), block.size());
            if (n < 0)
                error = errno;
            else if (n == 0)
                error = EIO;
        }
        ::close(fd);
        return error;
    }

private:
    std::filesystem::path path_;
    bool mounted_ = false;
    int error_ = 0;
};

} // namespace orva::test
