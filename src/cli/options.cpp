/*
 * Builds a fresh CLI11 app on each call from a command's table of option specs. It parses the
 * arguments into positional operands plus a map that holds only the options actually given, and
 * reports help or an error instead. A separate helper reads DisplayFlags numbers.
 */
#include "options.h"

#include "command_line.h"

namespace orva::cli {

ParsedArgs ParseArgs(std::span<const std::string> args, std::span<const OptionSpec> specs) {
    CLI::App app;
    PrepareCommandApp(app, {});
    ParsedArgs parsed;
    std::vector<std::string> values(specs.size());
    std::vector<CLI::Option*> options;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        const std::string name(specs[i].name);
        CLI::Option* option = specs[i].takesValue ? app.add_option(name, values[i])
                                                  : app.add_flag(name)->disable_flag_override();
        // With the Throw policy, an option given twice fails the parse instead of one value
        // silently winning.
        option->multi_option_policy(CLI::MultiOptionPolicy::Throw);
        options.push_back(option);
    }
    app.add_option("operands", parsed.positional);

    const CommandLineResult result = ParseCommandLine(app, args);
    parsed.help = result.help;
    parsed.error = result.error;
    // On an error the options map stays empty, so callers must check `error` before they trust
    // `has`.
    if (!parsed.error.empty())
        return parsed;
    for (std::size_t i = 0; i < specs.size(); ++i)
        if (options[i]->count() > 0)
            parsed.options[std::string(specs[i].name)] = values[i];
    return parsed;
}

std::optional<std::uint16_t> ParseDisplayFlags(std::string_view text) {
    // Five digits at most keeps the value from overflowing an unsigned. The 0xFFFF check then
    // rejects, for example, "70000", and "-1" or "+5" fail on the digit test.
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    unsigned value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

} // namespace orva::cli
