// The environment file is shared by the people of a group: replacing it with
// the safe save keeps its group and its permission bits, so the next person
// of the group can still save the defaults.

#include "files/safe_save.h"
#include "support/temp_folder.h"
#include "wine/environment_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace orva::wine {
namespace {

using test::TempFolder;

struct stat StatOf(const std::filesystem::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st;
}

TEST(SharedFile, ReplacingKeepsGroupAndMode) {
    TempFolder dir;
    const auto p = dir / "orva.dat";
    ASSERT_EQ(WriteDataFile(p.string(), DefaultEnvironment()), 0);
    // A group other than the user's own: possible for root (the package's
    // group is made by its postinst), else only the user's other groups.
    gid_t group = ::getegid();
    if (::geteuid() == 0)
        group = 4242;
    else {
        gid_t groups[64];
        const int n = ::getgroups(64, groups);
        for (int i = 0; i < n; ++i)
            if (groups[i] != ::getegid())
                group = groups[i];
    }
    if (group == ::getegid())
        GTEST_SKIP() << "no second group to give the file to";
    ASSERT_EQ(::chown(p.c_str(), static_cast<uid_t>(-1), group), 0);
    ASSERT_EQ(::chmod(p.c_str(), 0664), 0);

    TEnvironmentRec env = DefaultEnvironment();
    env.SetDefaultAlcohol("12.5");
    ASSERT_EQ(WriteDataFile(p.string(), env), 0);
    const struct stat after = StatOf(p);
    EXPECT_EQ(after.st_gid, group);
    EXPECT_EQ(after.st_mode & 07777, 0664u);
    EXPECT_EQ(after.st_size, 1320);

    // A file the group may only read stays so too.
    ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
    ASSERT_EQ(WriteDataFile(p.string(), env), 0);
    EXPECT_EQ(StatOf(p).st_mode & 07777, 0640u);
    EXPECT_EQ(StatOf(p).st_gid, group);
}

} // namespace
} // namespace orva::wine
