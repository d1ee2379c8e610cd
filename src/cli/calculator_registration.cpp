// The calculators in the command table of orva-cli.

#include "calculator_commands.h"
#include "command_registry.h"

namespace orva::cli {

// A single lambda forwards each of the three names to RunCalculatorCommand. It picks the
// calculator from args[0], so all entries share one handler, using the context's streams and
// environment file.
void RegisterCalculatorCommands(CommandRegistry& registry) {
    const auto run = [](const std::vector<std::string>& args, CommandContext& c) {
        return RunCalculatorCommand(args, c.out, c.err, c.environmentFile);
    };
    registry.add({"bc-regression",
                  {"orva-cli bc-regression ...   buffer capacity from a titration series"},
                  CommandGroup::Main,
                  run});
    registry.add(
        {"bc-estimate",
         {"orva-cli bc-estimate ...     buffer capacity estimated from the analysis (BC/TA)"},
         CommandGroup::Main,
         run});
    registry.add(
        {"tartaric-k",
         {"orva-cli tartaric-k ...      tartaric acid and potassium estimated from the analysis"},
         CommandGroup::Main,
         run});
}

} // namespace orva::cli
