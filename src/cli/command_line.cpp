#include "command_line.h"

#include <algorithm>

namespace orva::cli {

namespace {

// The option an argument names: "--save" for "--save=OUT.orv".
std::string optionName(const std::string& arg) {
    return arg.substr(0, arg.find('='));
}

// "--name=value" becomes "--name" "value" for an option that takes a value, so
// that an empty value after "=" reaches the command as an empty text.
std::vector<std::string> splitValues(CLI::App& app, std::span<const std::string> args) {
    std::vector<std::string> split;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        const std::size_t eq = arg.find('=');
        if (!optionsEnded && arg.starts_with("--") && eq != std::string::npos) {
            const CLI::Option* option = app.get_option_no_throw(arg.substr(0, eq));
            if (option != nullptr && option->get_expected_min() > 0) {
                split.push_back(arg.substr(0, eq));
                split.push_back(arg.substr(eq + 1));
                continue;
            }
        }
        if (arg == "--")
            optionsEnded = true;
        split.push_back(arg);
    }
    return split;
}

// The option named at the start of a CLI11 message ("--save: ..."), or in a
// flag's message ("csv was given a disallowed flag override").
std::string namedOption(const std::string& message) {
    const std::size_t end = message.find_first_of(": ");
    std::string name = message.substr(0, end);
    if (!name.starts_with("-"))
        name = "--" + name;
    return name;
}

std::string mismatchText(const std::string& message) {
    const std::string name = namedOption(message);
    if (message.find("required") != std::string::npos &&
        message.find("missing") != std::string::npos)
        return name + " needs a value";
    if (message.find("At Most") != std::string::npos)
        return name + " given twice";
    if (message.find("flag override") != std::string::npos)
        return name + " takes no value";
    return message;
}

} // namespace

void PrepareCommandApp(CLI::App& app, std::string helpText) {
    app.set_help_flag("-h,--help");
    app.allow_extras(false);
    app.formatter_fn([text = std::move(helpText)](const CLI::App*, std::string,
                                                  CLI::AppFormatMode) { return text; });
}

CommandLineResult ParseCommandLine(CLI::App& app, std::span<const std::string> args) {
    std::vector<std::string> reversed = splitValues(app, args);
    std::reverse(reversed.begin(), reversed.end()); // CLI11 takes them from the back
    CommandLineResult result;
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        result.help = true;
    } catch (const CLI::ExtrasError&) {
    } catch (const CLI::ArgumentMismatch& e) {
        result.error = mismatchText(e.what());
    } catch (const CLI::ParseError& e) {
        result.error = e.what();
    }
    // CLI11 keeps the "--" that ends the options among the arguments it did
    // not take; it is no fault.
    const std::vector<std::string> left = app.remaining();
    const auto unknown =
        std::find_if(left.begin(), left.end(), [](const std::string& arg) { return arg != "--"; });
    if (result.error.empty() && unknown != left.end()) {
        result.help = false;
        result.unknown = *unknown;
        result.error = "unknown option " + optionName(result.unknown);
    }
    return result;
}

} // namespace orva::cli
