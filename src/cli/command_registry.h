#pragma once
// The commands of orva-cli. Each command is one registration function in the
// file of the command, listed once in dispatch.cpp:
//
//   void RegisterBatchCommand(CommandRegistry& registry) {
//       registry.add({"batch", {kBatchUsage}, CommandGroup::Main, RunBatchCommand});
//   }
//
// The runner gets the arguments after the program name, starting with the
// command's own name, and reads its options with CLI11 (command_line.h).

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace orva::cli {

struct CommandContext {
    std::ostream& out;
    std::ostream& err;
    std::filesystem::path environmentFile; // the built-in environment file
};

using CommandRunner = std::function<int(const std::vector<std::string>& args, CommandContext&)>;

// Where the overview of "orva-cli --help" lists a command.
enum class CommandGroup { Main, Maintenance };

struct CommandEntry {
    std::string name;
    std::vector<std::string> usage; // the overview's lines for the command
    CommandGroup group = CommandGroup::Main;
    CommandRunner run;
};

class CommandRegistry {
public:
    void add(CommandEntry entry);
    const CommandEntry* find(const std::string& name) const;
    const std::vector<CommandEntry>& all() const { return entries_; }

private:
    std::vector<CommandEntry> entries_;
};

// The registration functions, one per command file.
void RegisterWineCommands(CommandRegistry& registry);       // report, forecast
void RegisterEnvironmentCommand(CommandRegistry& registry); // environment
void RegisterCalculatorCommands(
    CommandRegistry& registry);                          // bc-regression, bc-estimate, tartaric-k
void RegisterFindingsCommand(CommandRegistry& registry); // check
void RegisterExploreCommands(CommandRegistry& registry); // sweep, calibrate
void RegisterBatchCommand(CommandRegistry& registry);    // batch
void RegisterExampleCommand(CommandRegistry& registry);  // example

// Every command of this build, in the order of the overview.
const CommandRegistry& Commands();

} // namespace orva::cli
