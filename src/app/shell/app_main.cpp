#include "app/shell/app_main.h"

#include "app/shell/tools_menu.h"

#include <QApplication>

namespace orva::app {

int RunOrva(const ShellOptions& options) {
    TMainForm form(options);
    if (!form.StartUp())
        return 0;
    InstallToolsMenu(form);
    form.show();
    form.activateWindow(); // the welcome box waits for the first activation
    return QApplication::exec();
}

} // namespace orva::app
