// orva-cli: finds the command and hands it the command line.

#include "calculator_commands.h"
#include "cli.h"
#include "command_registry.h"
#include "command_support.h"
#include "findings_commands.h"

#include <ostream>

namespace orva::cli {

const CommandRegistry& Commands() {
    // The registry is built once, on the first call, by C++ function-local static initialisation.
    // The order of the Register calls sets the order of the commands in the usage lines and the
    // overview.
    static const CommandRegistry registry = [] {
        CommandRegistry r;
        RegisterWineCommands(r);
        RegisterEnvironmentCommand(r);
        RegisterFindingsCommand(r);
        RegisterExploreCommands(r);
        RegisterCalculatorCommands(r);
        RegisterBatchCommand(r);
        RegisterExampleCommand(r);
        return r;
    }();
    return registry;
}

namespace {

void printUsage(std::ostream& s) {
    // Only the very first usage line gets "usage: ". Every later line, of any Main command, is
    // indented by the same width, so all the lines stand in one column.
    const char* lead = "usage: ";
    for (const CommandEntry& e : Commands().all()) {
        if (e.group != CommandGroup::Main)
            continue;
        for (const std::string& line : e.usage) {
            s << lead << line << '\n';
            lead = "       ";
        }
    }
}

int showOverview(std::ostream& out) {
    out << "orva-cli: the wine forecast of ORVA Professional on the command line.\n\n";
    printUsage(out);
    out << '\n';
    // Maintenance commands are left out of the usage lines and listed here instead, with a prefix
    // on each of their lines.
    for (const CommandEntry& e : Commands().all())
        if (e.group == CommandGroup::Maintenance)
            for (const std::string& line : e.usage)
                out << "Maintenance: " << line << "   (the sample wines)\n";
    out << "\n\"orva-cli COMMAND --help\" tells more about a command.\n"
        << "Exit codes: 0 done, 1 a file could not be read or written, 2 a bad command line;\n"
        << "check: 4 warnings and no error, 5 an error; report and forecast with --strict:\n"
        << "5 an error.\n";
    return kExitOk;
}

bool isCalculatorName(const std::string& name) {
    return name == "bc-regression" || name == "bc-estimate" || name == "tartaric-k";
}

} // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const std::filesystem::path& environmentFile) {
    // An empty command line is a usage error, and its usage lines go to err, not to out.
    if (args.empty()) {
        err << "orva-cli: no command given\n";
        printUsage(err);
        return kExitUsage;
    }
    const std::string& command = args[0];
    // Only the first argument is tested for help, so "orva-cli report --help" goes on to the
    // report command, which shows its own help.
    if (command == "--help" || command == "-h" || command == "help")
        return showOverview(out);
    if (const CommandEntry* entry = Commands().find(command)) {
        CommandContext context{out, err, environmentFile};
        return entry->run(args, context);
    }
    // A calculator name that no registered command answers to gets this message, with no usage
    // lines after it, instead of "unknown command".
    if (isCalculatorName(command)) {
        err << "orva-cli: the command " << command << " is not part of this build\n";
        return kExitUsage;
    }
    err << "orva-cli: unknown command " << command << '\n';
    printUsage(err);
    return kExitUsage;
}

} // namespace orva::cli
