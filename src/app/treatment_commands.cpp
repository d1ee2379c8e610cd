#include "treatment_commands.h"

#include "command_host.h"

namespace orva::app {

void InstallTreatmentCommands(CommandHost& host) {
    (void)host; // the treatment and calculator commands are connected here
}

} // namespace orva::app
