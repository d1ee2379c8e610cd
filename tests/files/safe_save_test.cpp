// Saving never loses the previous file: every failure leaves it byte for
// byte as it was, removes the temporary file and returns the error number.

#include "files/safe_save.h"
#include "wine/environment_file.h"
#include "wine/support/temp_folder.h"
#include "wine/wine_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orva::wine {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// The old content holds a zero byte and small binary values, so the checks compare raw bytes and
// not text.
const std::vector<std::uint8_t> kOld = {'o', 'l', 'd', 0, 1, 2, 3};

std::vector<std::uint8_t> newContent() {
    // 993 bytes, which differs from kOld and is longer than the 100-byte file-size limit set in
    // the short-write test.
    return std::vector<std::uint8_t>(993, 0x5A);
}

// Installs the fault hook for one scope and clears it on destruction, so an assertion that leaves
// a test early does not leave the hook on for later tests.
struct FaultHookGuard {
    explicit FaultHookGuard(SaveFaultHook hook) { SetSaveFaultHook(std::move(hook)); }
    ~FaultHookGuard() { SetSaveFaultHook({}); }
};

// Only "a.orv" may remain in the folder after each save, so no temporary file is left behind.
TEST(SafeSave, CreatesAndReplacesTheFile) {
    TempFolder dir;
    const auto p = dir / "a.orv";
    ASSERT_EQ(SafeSave(p, kOld), 0);
    EXPECT_EQ(ReadBytes(p), kOld);
    ASSERT_EQ(SafeSave(p, newContent()), 0);
    EXPECT_EQ(ReadBytes(p), newContent());
    EXPECT_EQ(dir.names(), std::vector<std::string>{"a.orv"});
}

// The mask 07777 keeps all permission bits, including setuid, setgid and sticky. The replacement
// must carry the 0640 of the file it replaced.
TEST(SafeSave, KeepsThePermissionsOfTheFileItReplaces) {
    TempFolder dir;
    const auto p = dir / "a.orv";
    WriteBytes(p, kOld);
    ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
    ASSERT_EQ(SafeSave(p, newContent()), 0);
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Saving through the link writes the file it points to, and the link itself remains a link.
TEST(SafeSave, ReplacesTheFileBehindASymbolicLink) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "real");
    WriteBytes(dir / "real" / "a.orv", kOld);
    std::filesystem::create_symlink(dir / "real" / "a.orv", dir / "link.orv");
    ASSERT_EQ(SafeSave(dir / "link.orv", newContent()), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.orv"));
    EXPECT_EQ(ReadBytes(dir / "real" / "a.orv"), newContent());
}

// A failure injected at each step, among them a full disk while writing.
struct InjectedFault {
    // Names the test instance through the generator given to INSTANTIATE_TEST_SUITE_P.
    const char* what;
    // The one step at which the hook reports a failure.
    SaveStep step;
    int error;
};

class SafeSaveInjectedFault : public ::testing::TestWithParam<InjectedFault> {};

// The hook returns the error only at the chosen step and 0 at every other step. SafeSave must
// return exactly that error and leave the old bytes and a folder holding only the target.
TEST_P(SafeSaveInjectedFault, LeavesTheOldFileAndReturnsTheError) {
    const InjectedFault& c = GetParam();
    TempFolder dir;
    const auto p = dir / "a.orv";
    WriteBytes(p, kOld);
    FaultHookGuard guard([&](SaveStep step) { return step == c.step ? c.error : 0; });
    EXPECT_EQ(SafeSave(p, newContent()), c.error);
    EXPECT_EQ(ReadBytes(p), kOld);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"a.orv"});
}

INSTANTIATE_TEST_SUITE_P(Steps, SafeSaveInjectedFault,
                         ::testing::Values(InjectedFault{"CreateDenied", SaveStep::CreateTemporary,
                                                         EACCES},
                                           InjectedFault{"DiskFull", SaveStep::Write, ENOSPC},
                                           InjectedFault{"SyncFails", SaveStep::Sync, EIO},
                                           InjectedFault{"CloseFails", SaveStep::Close, EDQUOT},
                                           InjectedFault{"RenameFails", SaveStep::Rename, EXDEV}),
                         [](const auto& info) { return std::string(info.param.what); });

// The same through the two file writers of the program.
TEST(SafeSave, WineAndEnvironmentWritersKeepTheOldFileOnAFullDisk) {
    // One hook failing every write with ENOSPC covers both writers. Both must return the error and
    // leave their old files, and no third file may appear.
    TempFolder dir;
    WriteBytes(dir / "w.orv", kOld);
    WriteBytes(dir / "orva.dat", kOld);
    FaultHookGuard guard([](SaveStep step) { return step == SaveStep::Write ? ENOSPC : 0; });
    EXPECT_EQ(WriteWineFile(dir / "w.orv", TWineClass{}), ENOSPC);
    EXPECT_EQ(WriteDataFile(dir / "orva.dat", DefaultEnvironment()), ENOSPC);
    EXPECT_EQ(ReadBytes(dir / "w.orv"), kOld);
    EXPECT_EQ(ReadBytes(dir / "orva.dat"), kOld);
    EXPECT_EQ(dir.names().size(), 2u);
}

// Real faults of the file system, without the seam.
TEST(SafeSave, MissingFolderFails) {
    TempFolder dir;
    // The folder does not exist, so nothing is created and the error is ENOENT.
    EXPECT_EQ(SafeSave(dir / "no-such-folder" / "a.orv", kOld), ENOENT);
    EXPECT_EQ(dir.names().size(), 0u);
}

TEST(SafeSave, FolderThatIsAFileFails) {
    TempFolder dir;
    WriteBytes(dir / "plain", kOld);
    EXPECT_EQ(SafeSave(dir / "plain" / "a.orv", newContent()), ENOTDIR);
    EXPECT_EQ(ReadBytes(dir / "plain"), kOld);
}

TEST(SafeSave, TargetThatIsAFolderFailsAndStaysAFolder) {
    TempFolder dir;
    std::filesystem::create_directory(dir / "a.orv");
    WriteBytes(dir / "a.orv" / "inside", kOld);
    EXPECT_EQ(SafeSave(dir / "a.orv", newContent()), EISDIR);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a.orv"));
    EXPECT_EQ(ReadBytes(dir / "a.orv" / "inside"), kOld);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"a.orv"});
}

TEST(SafeSave, ReadOnlyFolderFails) {
    // Root ignores the permission bits, so these checks cannot fail for root and are skipped.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root; the other fault tests cover this";
    TempFolder dir;
    const auto p = dir / "a.orv";
    WriteBytes(p, kOld);
    // With the folder at 0555 no temporary file can be created beside the target. The mode is set
    // back to 0755 before the file is read back.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    EXPECT_EQ(SafeSave(p, newContent()), EACCES);
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(ReadBytes(p), kOld);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"a.orv"});
}

TEST(SafeSave, ReadOnlyFileIsNotReplaced) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root";
    TempFolder dir;
    const auto p = dir / "a.orv";
    WriteBytes(p, kOld);
    ASSERT_EQ(::chmod(p.c_str(), 0444), 0);
    // The folder is writable here, yet a target at 0444 is refused with EACCES and keeps its
    // bytes.
    EXPECT_EQ(SafeSave(p, newContent()), EACCES);
    EXPECT_EQ(ReadBytes(p), kOld);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"a.orv"});
}

// A real short write: the file-size limit makes the system refuse the bytes
// past it (EFBIG) as a full disk would (ENOSPC).
TEST(SafeSave, RefusedWriteOfTheSystemLeavesTheOldFile) {
    // The file-size limit drops to 100 bytes for the save, so writing the 993 new bytes fails
    // partway. SIGXFSZ is ignored so the system returns EFBIG instead of ending the process. Both
    // the limit and the handler are restored before any check.
    TempFolder dir;
    const auto p = dir / "a.orv";
    WriteBytes(p, kOld);
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const int error = SafeSave(p, newContent());
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(ReadBytes(p), kOld);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"a.orv"});
}

} // namespace
} // namespace orva::wine
