#include "app/shell/tools_menu.h"

#include "app/dialogs/preferences_dialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

namespace orva::app {

QMenu* InstallToolsMenu(QMainWindow& window) {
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
        PreferencesExecute(&window, settings);
    });

    auto* menu = new QMenu(QCoreApplication::translate("orva::app::ToolsMenu", "T&ools"), &window);
    menu->setObjectName(QStringLiteral("ToolsMenu"));
    menu->menuAction()->setStatusTip(
        QCoreApplication::translate("orva::app::ToolsMenu", "Settings of the program"));
    menu->addAction(preferences);

    // Before the Window menu, or at the end where there is none.
    QAction* before = nullptr;
    for (QAction* top : window.menuBar()->actions())
        if (top->menu() != nullptr && top->menu()->objectName() == QLatin1String("WindowMenu"))
            before = top;
    window.menuBar()->insertMenu(before, menu);
    return menu;
}

} // namespace orva::app
