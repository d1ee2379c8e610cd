// Faults while saving a wine file or the environment file: a folder or file
// that may not be written, a missing folder, a disk that fills up, a path
// that is a folder. Every time the error number comes back, the previous file
// is byte for byte what it was, no temporary file is left behind, and once
// the fault is gone the same save goes through.

#include "files/safe_save.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"
#include "wine/environment_file.h"
#include "wine/wine_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace orva::wine {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;

enum class Writer { Wine, Environment };

TWineClass OldWine() {
    return MakeWine({"old wine", "12.0", "2.50", "50", "3.40", "6.50", "2.20", "1.30", "45.0"});
}
TWineClass NewWine() {
    auto w = MakeWine({"new wine", "13.5", "3.00", "100", "3.60", "5.20", "1.10", "1.45", "40.0"});
    w.TreatmentType[1] = kTartaricAddition;
    w.TreatmentName[1] = kTartaricName;
    w.TargetNames[1] = "pH";
    w.TargetValues[1] = "3.40";
    return w;
}
TEnvironmentRec OldEnvironment() {
    auto env = DefaultEnvironment();
    env.bytes[7] = 0x5A; // reserved bytes and the last byte as another version left them
    env.bytes.back() = 0xA5;
    return env;
}
TEnvironmentRec NewEnvironment() {
    auto env = OldEnvironment();
    env.SetDefaultAlcohol("11.5");
    env.SetDisplayFlags(5);
    return env;
}

int Save(Writer writer, const fs::path& p, bool newContent) {
    if (writer == Writer::Wine)
        return WriteWineFile(p, newContent ? NewWine() : OldWine());
    return WriteDataFile(p, newContent ? NewEnvironment() : OldEnvironment());
}

std::vector<std::uint8_t> Expected(Writer writer, bool newContent) {
    if (writer == Writer::Wine) {
        const auto rec = BuildWineRec(newContent ? NewWine() : OldWine());
        return {rec.bytes.begin(), rec.bytes.end()};
    }
    const auto env = newContent ? NewEnvironment() : OldEnvironment();
    return {env.bytes.begin(), env.bytes.end()};
}

struct FaultHookGuard {
    explicit FaultHookGuard(SaveFaultHook hook) { SetSaveFaultHook(std::move(hook)); }
    ~FaultHookGuard() { SetSaveFaultHook({}); }
};

// One arranged fault: where the save goes, the error it must return, and
// what holds the fault in place (released to clear it).
struct Arranged {
    fs::path target;
    int error = 0;
    bool previousFile = true; // a file from an earlier save lies at target
    std::string skip;         // non-empty: this system cannot make the fault
    std::shared_ptr<void> hold;
    // Clears the fault so that the same save can go through; empty when the
    // fault is the path itself.
    std::function<void(Arranged&)> clear = [](Arranged& a) { a.hold.reset(); };
};

using Arrange = std::function<Arranged(const TempFolder& dir, Writer writer)>;

// The previous file: what the writer wrote in an earlier, successful save.
fs::path PreviousFile(const fs::path& folder, Writer writer) {
    fs::path p = folder / (writer == Writer::Wine ? "cellar.orv" : "orva.dat");
    EXPECT_EQ(Save(writer, p, false), 0);
    return p;
}

struct Fault {
    const char* name;
    Arrange arrange;
};

void PrintTo(const Fault& f, std::ostream* os) {
    *os << f.name;
}

const Fault kFaults[] = {
    {"ReadOnlyFolder",
     [](const TempFolder& dir, Writer w) {
         Arranged a;
         a.target = PreviousFile(dir.path(), w);
         if (test::RunningAsRoot()) {
             a.skip = "permission bits do not stop root; ImmutableFolder covers it";
             return a;
         }
         a.hold = std::make_shared<test::Mode>(dir.path(), 0555);
         a.error = EACCES;
         return a;
     }},
    {"ImmutableFolder",
     [](const TempFolder& dir, Writer w) {
         Arranged a;
         a.target = PreviousFile(dir.path(), w);
         auto hold = std::make_shared<test::Immutable>(dir.path());
         if (hold->error() != 0)
             a.skip = "the immutable attribute needs root and a file system that has it";
         a.hold = hold;
         a.error = EPERM;
         return a;
     }},
    {"ReadOnlyFile",
     [](const TempFolder& dir, Writer w) {
         Arranged a;
         a.target = PreviousFile(dir.path(), w);
         if (test::RunningAsRoot()) {
             a.skip = "permission bits do not stop root; ImmutableFile covers it";
             return a;
         }
         a.hold = std::make_shared<test::Mode>(a.target, 0444);
         a.error = EACCES;
         return a;
     }},
    {"ImmutableFile",
     [](const TempFolder& dir, Writer w) {
         Arranged a;
         a.target = PreviousFile(dir.path(), w);
         auto hold = std::make_shared<test::Immutable>(a.target);
         if (hold->error() != 0)
             a.skip = "the immutable attribute needs root and a file system that has it";
         a.hold = hold;
         a.error = EPERM;
         return a;
     }},
    {"MissingFolder",
     [](const TempFolder& dir, Writer) {
         Arranged a;
         a.target = dir.path() / "no such folder" / "cellar.orv";
         a.previousFile = false;
         a.error = ENOENT;
         a.clear = [](Arranged& x) { fs::create_directory(x.target.parent_path()); };
         return a;
     }},
    {"FolderIsAFile",
     [](const TempFolder& dir, Writer w) {
         Arranged a;
         a.target = PreviousFile(dir.path(), w) / "cellar.orv";
         a.previousFile = false;
         a.error = ENOTDIR;
         a.clear = nullptr;
         return a;
     }},
    {"TargetIsAFolder",
     [](const TempFolder& dir, Writer w) {
         Arranged a;
         a.target = dir.path() / "cellar";
         fs::create_directory(a.target);
         PreviousFile(a.target, w); // a file inside it, which must stay
         a.previousFile = false;
         a.error = EISDIR;
         a.clear = nullptr;
         return a;
     }},
    {"DiskFullWhileWriting",
     [](const TempFolder& dir, Writer w) {
         Arranged a;
         a.target = PreviousFile(dir.path(), w);
         a.hold = std::make_shared<FaultHookGuard>(
             [](SaveStep step) { return step == SaveStep::Write ? ENOSPC : 0; });
         a.error = ENOSPC;
         return a;
     }},
    {"DiskFull",
     [](const TempFolder& dir, Writer w) {
         Arranged a;
         auto disk = std::make_shared<test::SmallDisk>(dir.path() / "disk", 64 * 1024);
         a.hold = disk;
         if (!disk->mounted()) {
             a.skip = "mounting a small in-memory disk needs root: " +
                      std::string(std::strerror(disk->error()));
             return a;
         }
         a.target = PreviousFile(disk->path(), w);
         EXPECT_EQ(disk->fillUp(), ENOSPC);
         a.error = ENOSPC;
         a.clear = [](Arranged& x) { fs::remove(x.target.parent_path() / "filler"); };
         return a;
     }},
};

std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(folder, ec))
        names.push_back(fs::relative(e.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

class SaveFault : public ::testing::TestWithParam<Fault> {};

TEST_P(SaveFault, KeepsThePreviousFileAndGivesTheErrorNumber) {
    for (const Writer writer : {Writer::Wine, Writer::Environment}) {
        SCOPED_TRACE(writer == Writer::Wine ? "wine file" : "environment file");
        TempFolder dir;
        std::optional<Arranged> a = GetParam().arrange(dir, writer);
        if (!a->skip.empty())
            GTEST_SKIP() << a->skip;

        const auto listing = Listing(dir.path());
        EXPECT_EQ(Save(writer, a->target, true), a->error);
        if (a->previousFile) {
            EXPECT_EQ(ReadBytes(a->target), Expected(writer, false)) << "the previous file changed";
        } else {
            EXPECT_FALSE(fs::is_regular_file(a->target)) << "a file was made";
        }
        EXPECT_EQ(Listing(dir.path()), listing) << "a file was left behind or removed";

        // The fault cleared (a full disk emptied), the same save goes through.
        if (a->clear) {
            a->clear(*a);
            EXPECT_EQ(Save(writer, a->target, true), 0);
            EXPECT_EQ(ReadBytes(a->target), Expected(writer, true));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace orva::wine
