#include "app/shell/app_main.h"

#include "app/shell/plan_views.h"

#include <QApplication>

namespace orva::app {

int RunOrva(const ShellOptions& options) {
    TMainForm form(options);
    InstallPlanViews(form);
    if (!form.StartUp())
        return 0;
    form.show();
    form.activateWindow(); // the welcome box waits for the first activation
    return QApplication::exec();
}

} // namespace orva::app
