// orva-cli batch: forecasts for every wine of a laboratory's CSV file.

#include "cli.h"
#include "command_registry.h"

namespace orva::cli {

void RegisterBatchCommand(CommandRegistry&) {}

} // namespace orva::cli
