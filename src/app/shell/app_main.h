#pragma once
// The run of the program: start-up, then the message loop.

#include "app/shell/main_window.h"

namespace orva::app {

// Builds the main window and starts it; when the environment file cannot be
// read the error box is shown and 0 is returned without showing the window.
// Otherwise shows it and runs the message loop; returns its exit code.
int RunOrva(const ShellOptions& options = {});

} // namespace orva::app
