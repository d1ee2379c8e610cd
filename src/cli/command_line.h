#pragma once
// Reading a command's arguments with CLI11, in the words orva-cli has always
// used for a bad command line.

#include <CLI/CLI.hpp>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace orva::cli {

// What came of parsing the arguments after a command's name.
struct CommandLineResult {
    bool help = false;
    std::string error;   // not empty: the command line is bad, in orva-cli's words
    std::string unknown; // the first argument no option or operand takes, as given
    bool ok() const { return !help && error.empty(); }
};

// Sets up an application for one command: the help flag "-h, --help" and the
// command's own help text, which app.help() returns as it stands.
void PrepareCommandApp(CLI::App& app, std::string helpText);

// Parses `args` (the arguments after the command's name, in order). An
// option's value may follow after "=" ("--save=OUT.orv", also empty). A help
// flag asks for help unless an unknown argument stands beside it. The errors:
//   "unknown option NAME", "NAME needs a value", "NAME given twice",
//   "NAME takes no value", or CLI11's own text for anything else.
CommandLineResult ParseCommandLine(CLI::App& app, std::span<const std::string> args);

} // namespace orva::cli
