// orva-cli environment init and orva-cli environment show.

#include "cli.h"
#include "command_registry.h"
#include "command_support.h"
#include "options.h"

#include "text/codepage.h"
#include "wine/environment_file.h"

#include <cstdlib>
#include <ostream>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace orva::cli {

const char* const kEnvironmentUsage = "orva-cli environment (init|show) [PATH]";

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kEnvironmentHelp =
    "  init [PATH]   lays down the environment file with its defaults (alcohol 13.0,\n"
    "                tartaric 3.00, ionic strength 50, display options 7, wine\n"
    "                sample 25, water 25, titrant 0.1), creating its folder.\n"
    "                An existing file is never overwritten.\n"
    "  show [PATH]   prints the fields of the environment file.\n\n"
    "PATH defaults to the program's own environment file.\n";

#ifndef _WIN32
// A decimal id from the environment of sudo, or nothing.
std::optional<unsigned> sudoId(const char* name) {
    // Reads the variable as plain decimal digits. An unset or empty variable, any character other
    // than a digit, or a value above 0xFFFFFFFF gives nothing.
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return std::nullopt;
    unsigned long value = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9' || value > 0xFFFFFFFFul / 10)
            return std::nullopt;
        value = value * 10 + static_cast<unsigned long>(*c - '0');
    }
    if (value > 0xFFFFFFFFul)
        return std::nullopt;
    return static_cast<unsigned>(value);
}
#endif

// When root lays the file down for a user through sudo, the user is to own
// what was made, so that the program can rewrite the file as that user.
void giveToSudoUser(const std::vector<fs::path>& made) {
#ifndef _WIN32
    // Only a process running as root can hand files to another user, so any other user skips the
    // whole step.
    if (::geteuid() != 0)
        return;
    const auto uid = sudoId("SUDO_UID");
    const auto gid = sudoId("SUDO_GID");
    // Both ids are needed; if either is missing or unreadable, nothing changes owner.
    if (!uid || !gid)
        return;
    // Stops at the first chown that fails, so the paths after it keep their current owner.
    for (const fs::path& p : made)
        if (::chown(p.c_str(), *uid, *gid) != 0)
            return; // the file is there all the same; ownership is a convenience
#else
    (void)made;
#endif
}

int initEnvironment(const fs::path& path, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    // symlink_status looks at the path itself, so a symbolic link, even a dangling one, counts as
    // an existing file and nothing is written through it.
    if (fs::exists(fs::symlink_status(path, ec))) {
        err << "orva-cli: the environment file " << path.string()
            << " already exists; it is left as it is.\n";
        return kExitFileError;
    }
    // The folders to make, outermost first.
    std::vector<fs::path> made;
    const fs::path folder = path.parent_path();
    // Walks up from the folder to the first one that exists, inserting each missing folder at the
    // front. For /a/b/c/env with only /a present, made ends as /a/b, /a/b/c. The 64-entry cap and
    // the root test stop the walk.
    for (fs::path p = folder; !p.empty() && !fs::exists(p, ec) && made.size() < 64;
         p = p.parent_path()) {
        made.insert(made.begin(), p);
        if (p == p.parent_path())
            break;
    }
    // A bare file name has an empty parent path, so no folder is made and the file is written in
    // the current folder.
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        if (ec) {
            err << "I/O Error type " << ec.value() << " occurred while creating the folder "
                << folder.string() << ".\n";
            return kExitFileError;
        }
    }
    if (int error = wine::WriteDataFile(path, wine::DefaultEnvironment()); error != 0) {
        err << "I/O Error type " << error << " occurred while writing the environment file "
            << path.string() << ".\n";
        return kExitFileError;
    }
    // The file goes last in made, after its folders, so the change of owner covers every folder
    // this call created and the file itself.
    made.push_back(path);
    giveToSudoUser(made);
    out << "Environment file " << path.string() << " laid down with the default values.\n";
    return kExitOk;
}

int showEnvironment(const fs::path& path, std::ostream& out, std::ostream& err) {
    wine::TEnvironmentRec env;
    if (int error = wine::ReadDataFileForViewing(path, env); error != 0) {
        err << ReadErrorMessage(error) << '\n';
        return kExitFileError;
    }
    // Each text field is converted from Windows-1252 and put in double quotes, so leading or
    // trailing blanks show; DisplayFlags is a number and is printed without quotes.
    const auto text = [](const std::string& s) {
        std::string quoted(1, '"');
        quoted.append(wine::Cp1252ToUtf8(s));
        quoted.push_back('"');
        return quoted;
    };
    out << "Environment file      " << path.string() << '\n'
        << "DefaultAlcohol        " << text(env.DefaultAlcohol()) << '\n'
        << "DefaultTartaric       " << text(env.DefaultTartaric()) << '\n'
        << "DefaultIonicStrength  " << text(env.DefaultIonicStrength()) << '\n'
        << "DisplayFlags          " << env.DisplayFlags() << '\n'
        << "BCWineVolume          " << text(env.BCWineVolume()) << '\n'
        << "BCWaterVolume         " << text(env.BCWaterVolume()) << '\n'
        << "BCMolarity            " << text(env.BCMolarity()) << '\n';
    return kExitOk;
}

} // namespace

int RunEnvironmentCommand(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err, const fs::path& environmentFile) {
    // The command's own name is dropped; the action and the optional path are both positional
    // arguments.
    const ParsedArgs p = ParseArgs(std::span(args).subspan(1), {});
    if (!p.error.empty())
        return UsageError(err, p.error, kEnvironmentUsage);
    if (p.help)
        return ShowHelp(out, kEnvironmentUsage, kEnvironmentHelp);
    if (p.positional.empty())
        return UsageError(err, "init or show?", kEnvironmentUsage);
    if (p.positional.size() > 2)
        return UsageError(err, "too many arguments", kEnvironmentUsage);
    const std::string& action = p.positional[0];
    // With a single positional argument, the built-in environment file is used. An explicit empty
    // second argument is caught by the empty-path check that follows.
    const fs::path path = p.positional.size() == 2 ? fs::path(p.positional[1]) : environmentFile;
    if (path.empty())
        return UsageError(err, "empty path", kEnvironmentUsage);
    if (action == "init")
        return initEnvironment(path, out, err);
    if (action == "show")
        return showEnvironment(path, out, err);
    // The action is tested last, so too many arguments or an empty path are reported before an
    // unknown action.
    return UsageError(err, "unknown action " + action, kEnvironmentUsage);
}

} // namespace orva::cli

namespace orva::cli {

// Lists the command in the Main group and passes the context's built-in environment file on to it.
void RegisterEnvironmentCommand(CommandRegistry& registry) {
    registry.add(
        {"environment", {kEnvironmentUsage}, CommandGroup::Main, [](const auto& args, auto& c) {
             return RunEnvironmentCommand(args, c.out, c.err, c.environmentFile);
         }});
}

} // namespace orva::cli
