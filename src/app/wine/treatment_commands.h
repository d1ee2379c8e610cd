#pragma once
// The Treatments commands (add, edit, delete), Set Default Values and the
// laboratory calculators, connected to the actions of the main window.

namespace orva::app {

class CommandHost;

// Connects the actions of the categories "Treatments" and "Calculations" of
// the host's command table to their handlers.
void InstallTreatmentCommands(CommandHost& host);

} // namespace orva::app
