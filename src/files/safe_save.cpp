/*
 * Saves data by writing a uniquely named temporary file in the target's folder, flushing it to
 * disk and renaming it over the target, so a failure before the rename leaves the target as it
 * was. SafeSave follows a symbolic link to the file it names and calls the platform's saveFile.
 * The Windows and POSIX versions run the same steps (create, write, sync, close, rename), and each
 * step first calls injectedFault, through which a hook set by SetSaveFaultHook can fail that step
 * with a chosen code. Results are system error codes with 0 for success, and a failure after the
 * temporary file exists removes it.
 */
#include "files/safe_save.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orva::wine {

namespace fs = std::filesystem;

namespace {

// Guards the hook, which a save on one thread may read while another thread sets it.
std::mutex hookMutex;
SaveFaultHook faultHook;

// Returns 0 when no hook is set; any nonzero value is returned by the save as its error code.
int injectedFault(SaveStep step) {
    std::lock_guard lock(hookMutex);
    return faultHook ? faultHook(step) : 0;
}

// The file a save really replaces: the target of a symbolic link, else the
// path itself.
fs::path resolvedTarget(const fs::path& path) {
    std::error_code ec;
    // symlink_status does not follow the link. If weakly_canonical fails, the link path itself is
    // used, and the rename then replaces the link.
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        fs::path target = fs::weakly_canonical(path, ec);
        if (!ec)
            return target;
    }
    return path;
}

fs::path temporaryName(const fs::path& folder, unsigned attempt) {
    // The counter makes names unique within the process, the process id separates processes, and
    // the attempt number varies each retry, giving names such as ".orva-4242-7-0.tmp".
    static std::atomic<unsigned> counter{0};
#ifdef _WIN32
    const unsigned long pid = GetCurrentProcessId();
#else
    const unsigned long pid = static_cast<unsigned long>(getpid());
#endif
    const std::string name = ".orva-" + std::to_string(pid) + "-" +
                             std::to_string(counter.fetch_add(1)) + "-" + std::to_string(attempt) +
                             ".tmp";
    return folder / name;
}

constexpr unsigned kNameAttempts = 100;

#ifdef _WIN32

int saveFile(const fs::path& target, std::span<const std::uint8_t> data) {
    // A bare file name has no parent, so the temporary file goes in the current folder, next to
    // the target, and the rename stays within one folder.
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    if (int fault = injectedFault(SaveStep::CreateTemporary))
        return fault;
    HANDLE file = INVALID_HANDLE_VALUE;
    fs::path temp;
    DWORD error = 0;
    for (unsigned attempt = 0; attempt < kNameAttempts; ++attempt) {
        temp = temporaryName(folder, attempt);
        // CREATE_NEW fails if the name exists, and a share mode of 0 keeps others from opening the
        // file while it is written.
        file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            break;
        error = GetLastError();
        // Only a name clash moves on to the next name; any other error ends the save at once.
        if (error != ERROR_FILE_EXISTS)
            return static_cast<int>(error);
    }
    if (file == INVALID_HANDLE_VALUE)
        return static_cast<int>(error);

    int result = injectedFault(SaveStep::Write);
    std::size_t done = 0;
    while (result == 0 && done < data.size()) {
        // Chunks are capped at 1 MiB so each length fits the DWORD that WriteFile takes.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(data.size() - done, 1 << 20));
        DWORD written = 0;
        if (!WriteFile(file, data.data() + done, chunk, &written, nullptr))
            result = static_cast<int>(GetLastError());
        else if (written == 0)
            result = ERROR_WRITE_FAULT;
        done += written;
    }
    if (result == 0)
        result = injectedFault(SaveStep::Sync);
    if (result == 0 && !FlushFileBuffers(file))
        result = static_cast<int>(GetLastError());
    if (result == 0)
        result = injectedFault(SaveStep::Close);
    // The handle is closed even after a failure, but an earlier error is kept over a close error.
    if (!CloseHandle(file) && result == 0)
        result = static_cast<int>(GetLastError());
    if (result == 0)
        result = injectedFault(SaveStep::Rename);
    // MOVEFILE_WRITE_THROUGH makes the call return only after the move has been flushed.
    if (result == 0 && !MoveFileExW(temp.c_str(), target.c_str(),
                                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        result = static_cast<int>(GetLastError());
    if (result != 0)
        DeleteFileW(temp.c_str());
    return result;
}

#else

// Writes everything or fails; a write that makes no progress is a failure,
// so the loop ends.
int writeAll(int fd, std::span<const std::uint8_t> data) {
    std::size_t done = 0;
    unsigned interruptions = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            // Interrupted writes are retried up to 999 times and then reported as EINTR.
            if (errno == EINTR && ++interruptions < 1000)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

void syncFolder(const fs::path& folder) {
    // Syncing the folder makes the renamed directory entry durable.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd); // the file is already in place; a failure here changes nothing
        ::close(fd);
    }
}

int saveFile(const fs::path& target, std::span<const std::uint8_t> data) {
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();

    struct stat old {};
    // Only an existing regular file counts as being replaced, and only its owner and mode are
    // copied later.
    const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);

    // A file its owner made read-only is not replaced behind their back, just
    // as it could not be opened for writing.
    if (replacing && ::access(target.c_str(), W_OK) != 0)
        return errno;

    if (int fault = injectedFault(SaveStep::CreateTemporary))
        return fault;
    int fd = -1;
    fs::path temp;
    for (unsigned attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        temp = temporaryName(folder, attempt);
        // O_EXCL guarantees an existing file is never overwritten, and the mode 0666 is reduced by
        // the umask.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    // All 100 names were taken.
    if (fd < 0)
        return EEXIST;

    if (replacing) {
        // Keep the old file's owner and permissions where we may; a failure
        // leaves the new file with ours, which is no reason to refuse the save.
        [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
        ::fchmod(fd, old.st_mode & 07777);
    }

    int result = injectedFault(SaveStep::Write);
    if (result == 0)
        result = writeAll(fd, data);
    if (result == 0)
        result = injectedFault(SaveStep::Sync);
    if (result == 0 && ::fsync(fd) != 0)
        result = errno;
    if (result == 0)
        result = injectedFault(SaveStep::Close);
    // The descriptor is always closed, and an earlier error wins over a close error.
    if (::close(fd) != 0 && result == 0)
        result = errno;
    if (result == 0)
        result = injectedFault(SaveStep::Rename);
    // rename replaces the target in one step because the temporary file is in the same folder.
    if (result == 0 && ::rename(temp.c_str(), target.c_str()) != 0)
        result = errno;
    if (result != 0) {
        ::unlink(temp.c_str());
        return result;
    }
    syncFolder(folder);
    return 0;
}

#endif

} // namespace

int SafeSave(const fs::path& path, std::span<const std::uint8_t> data) {
    // An empty path fails at once, without touching the disk.
    if (path.empty())
        return ENOENT;
    return saveFile(resolvedTarget(path), data);
}

// A new hook replaces the old one, and an empty hook turns fault injection off.
void SetSaveFaultHook(SaveFaultHook hook) {
    std::lock_guard lock(hookMutex);
    faultHook = std::move(hook);
}

} // namespace orva::wine
