#pragma once
// The Tools menu of the running program: Preferences.

class QMainWindow;
class QMenu;

namespace orva::app {

// Adds the Tools menu before the Window menu, with the command "Preferences…"
// (Ctrl+,), which keeps its choices in the application's settings.
QMenu* InstallToolsMenu(QMainWindow& window);

} // namespace orva::app
