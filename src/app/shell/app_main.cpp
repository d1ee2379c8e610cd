#include "app/shell/app_main.h"

#include "app/shell/desktop_commands.h"
#include "app/shell/plan_views.h"
#include "app/shell/tools_menu.h"

#include <QApplication>

namespace orva::app {

void StartOrva(TMainForm& form) {
    DesktopCommands& desktop = DesktopOf(form);
    desktop.restoreLayout();
    // Wines a crash left behind come back before anything else is asked.
    if (desktop.offerRecovery() > 0)
        form.SkipWelcome();
    form.show();
    form.activateWindow(); // the welcome box waits for the first activation
    if (!form.options().files.isEmpty())
        form.OpenFiles(form.options().files);
}

int RunOrva(const ShellOptions& options) {
    TMainForm form(options);
    InstallPlanViews(form);
    if (!form.StartUp())
        return 0;
    InstallToolsMenu(form);
    StartOrva(form);
    const int code = QApplication::exec();
    DesktopOf(form).saveLayout();
    return code;
}

} // namespace orva::app
