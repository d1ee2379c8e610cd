/*
 * Adds a Preferences command to the shared Tools menu unless one is already there, either the
 * frame's own or the one InstallWorkOrderCommands adds under the name Preferences. Choosing it
 * runs the preferences dialog on the default QSettings. When that call returns true, the findings
 * of every wine window under the main window are refreshed.
 */
#include "app/shell/tools_menu.h"

#include "app/dialogs/preferences_dialog.h"
#include "app/shell/main_menu.h"
#include "app/wine/wine_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

namespace orva::app {

QMenu* InstallToolsMenu(QMainWindow& window) {
    QMenu* menu = SharedMenuOf(window, SharedMenu::Tools);
    // The frame's Preferences command (units and language) is there already
    // when the work order's commands are installed.
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String("Preferences") ||
            a->objectName() == QLatin1String("ToolsPreferences"))
            return menu;
    auto* preferences = new QAction(
        QCoreApplication::translate("orva::app::ToolsMenu", "&Preferences\u2026"), &window);
    preferences->setObjectName(QStringLiteral("ToolsPreferences"));
    preferences->setProperty("category", QStringLiteral("Tools"));
    preferences->setShortcut(QKeySequence(QStringLiteral("Ctrl+,")));
    preferences->setToolTip(QCoreApplication::translate("orva::app::ToolsMenu", "Preferences"));
    preferences->setStatusTip(QCoreApplication::translate(
        "orva::app::ToolsMenu", "Choose the language and other settings of the program"));
    QObject::connect(preferences, &QAction::triggered, &window, [&window]() {
        QSettings settings;
        if (PreferencesExecute(&window, settings))
            for (TMDIChild* w : window.findChildren<TMDIChild*>())
                w->RefreshFindings(); // the legal profile may have changed
    });
    menu->addAction(preferences);
    return menu;
}

} // namespace orva::app
