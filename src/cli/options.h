#pragma once
// The option reading shared by orva-cli's commands, on top of CLI11.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva::cli {

struct OptionSpec {
    std::string_view name; // with its dashes: "--csv"
    bool takesValue;
};

struct ParsedArgs {
    std::vector<std::string> positional;
    std::map<std::string, std::string, std::less<>> options; // a flag holds ""
    bool help = false;
    std::string error; // not empty: the command line is bad
    bool has(std::string_view name) const { return options.find(name) != options.end(); }
};

// Parses the arguments after a command's name. An option's value follows it
// as the next argument or after "=" ("--save OUT.orv", "--save=OUT.orv");
// "--" ends the options; "--help" and "-h" ask for help.
ParsedArgs ParseArgs(std::span<const std::string> args, std::span<const OptionSpec> specs);

// A DisplayFlags value: decimal digits for 0 to 65535.
std::optional<std::uint16_t> ParseDisplayFlags(std::string_view text);

} // namespace orva::cli
