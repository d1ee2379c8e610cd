#include "app/shell/app_main.h"

#include "app/shell/desktop_commands.h"

#include <QApplication>

namespace orva::app {

int RunOrva(const ShellOptions& options) {
    TMainForm form(options);
    if (!form.StartUp())
        return 0;
    DesktopCommands& desktop = DesktopOf(form);
    desktop.restoreLayout();
    // Wines a crash left behind come back before anything else is asked.
    if (desktop.offerRecovery() > 0)
        form.SkipWelcome();
    form.show();
    form.activateWindow(); // the welcome box waits for the first activation
    form.OpenFiles(options.files);
    const int code = QApplication::exec();
    desktop.saveLayout();
    return code;
}

} // namespace orva::app
