#pragma once
// The run of the program: start-up, then the message loop.

#include "app/shell/main_window.h"

namespace orva::app {

// Builds the main window and starts it; when the environment file cannot be
// read the error box is shown and 0 is returned without showing the window.
// Otherwise shows it and runs the message loop; returns its exit code.
int RunOrva(const ShellOptions& options = {});

// What follows a successful StartUp: the remembered layout, the offer of
// wines a crash left behind, the window shown, and the files of the command
// line opened.
void StartOrva(TMainForm& form);

} // namespace orva::app
