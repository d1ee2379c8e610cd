/*
 * Builds the frame's menu bar and tool bar from a table of actions keyed by name, and manages two
 * kinds of menu content that change after start-up. BuildMainMenu lays out Wine, Treatments,
 * Calculations, Window and Help and returns the Window menu. FillWindowList rebuilds that menu's
 * list of open windows, marking what it adds so the next call removes exactly that. SharedMenuOf
 * creates Edit, View and Tools on first request and places them among the fixed menus by object
 * name; AddToSharedMenu appends actions to them.
 */
#include "app/shell/main_menu.h"

#include "app/shell/icons.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace orva::app {

namespace {

// Marks the separator and entries that FillWindowList adds, so a later call removes only those and
// keeps Cascade and the Tile commands.
constexpr char kWindowListProperty[] = "windowListEntry";

// Makes a menu entry with its own caption that stands in for command. Shortcut, tips, icon and
// enabled state are copied once, but afterwards only the enabled state is kept in step. The entry
// belongs to owner and is named after the command plus "MenuEntry".
QAction* ProxyEntry(QAction* command, const QString& caption, QObject* owner) {
    auto* entry = new QAction(caption, owner);
    entry->setObjectName(command->objectName() + QLatin1String("MenuEntry"));
    entry->setShortcut(command->shortcut());
    entry->setToolTip(command->toolTip());
    entry->setStatusTip(command->statusTip());
    entry->setIcon(command->icon());
    entry->setEnabled(command->isEnabled());
    QObject::connect(command, &QAction::changed, entry,
                     [entry, command]() { entry->setEnabled(command->isEnabled()); });
    // Forwarding through trigger() runs the command's own triggered handlers, so the entry needs
    // none of its own.
    QObject::connect(entry, &QAction::triggered, command, [command]() { command->trigger(); });
    return entry;
}

QMenu* AddMenu(QMainWindow& window, const QString& title, const QString& hint) {
    QMenu* menu = window.menuBar()->addMenu(title);
    menu->menuAction()->setStatusTip(hint);
    return menu;
}

} // namespace

// Menus are appended in this order; the object names set here are what SharedMenuOf and later
// installers look menus up by.
QMenu* BuildMainMenu(QMainWindow& window, const QHash<QString, QAction*>& a) {
    QMenu* wine =
        AddMenu(window, QCoreApplication::translate("orva::app::MainMenu", "&Wine"),
                QCoreApplication::translate("orva::app::MainMenu", "File related commands"));
    wine->setObjectName(QStringLiteral("WineMenu"));
    wine->addActions({a["FileNew"], a["FileOpen"], a["FileClose"], a["FileSave"], a["FileSaveAs"]});
    wine->addSeparator();
    wine->addAction(a["FileExit"]);

    QMenu* treat =
        AddMenu(window, QCoreApplication::translate("orva::app::MainMenu", "&Treatments"),
                QCoreApplication::translate("orva::app::MainMenu", "Treatments to apply"));
    treat->setObjectName(QStringLiteral("TreatmentsMenu"));
    treat->addActions({a["TartaricAddn"], a["MalicAddn"], a["LMalicAddn"]});
    treat->addSeparator();
    // These entries show a caption of their own in this menu, so a proxy stands in for the
    // command.
    treat->addAction(ProxyEntry(
        a["MLF"], QCoreApplication::translate("orva::app::MainMenu", "Malolactic &Fermentation"),
        &window));
    treat->addAction(ProxyEntry(
        a["KHTa"],
        QCoreApplication::translate("orva::app::MainMenu", "Potassium Bitartrate &Precipitation"),
        &window));
    treat->addSeparator();
    treat->addAction(a["K2CO3Addn"]);
    treat->addAction(ProxyEntry(
        a["K2CO3H2OAddn"],
        QCoreApplication::translate("orva::app::MainMenu", "Hydrated Potassium Carbonate"),
        &window));
    treat->addSeparator();
    treat->addActions({a["EditTreatment"], a["DeleteTreatment"]});
    treat->addSeparator();
    treat->addAction(a["SetDefaults"]);

    QMenu* calc = AddMenu(
        window, QCoreApplication::translate("orva::app::MainMenu", "&Calculations"), QString());
    calc->setObjectName(QStringLiteral("CalculationsMenu"));
    calc->addActions({a["BufferCapacityRegression"], a["SetBCConstants"]});
    calc->addSeparator();
    calc->addAction(ProxyEntry(
        a["BCTACalc"], QCoreApplication::translate("orva::app::MainMenu", "BC Calc"), &window));
    calc->addAction(a["TartaricKCalc"]);

    QMenu* win =
        AddMenu(window, QCoreApplication::translate("orva::app::MainMenu", "&Window"),
                QCoreApplication::translate("orva::app::MainMenu", "Window related commands"));
    win->setObjectName(QStringLiteral("WindowMenu"));
    win->addActions({a["WindowCascade"], a["WindowTileHorizontal"], a["WindowTileVertical"]});

    QMenu* help = AddMenu(window, QCoreApplication::translate("orva::app::MainMenu", "&Help"),
                          QCoreApplication::translate("orva::app::MainMenu", "Help topics"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    help->addAction(a["HelpAbout"]);
    // Returns the Window menu so the caller can refill its window list each time it opens.
    return win;
}

void BuildToolBar(QMainWindow& window, const QHash<QString, QAction*>& a) {
    QToolBar* bar =
        window.addToolBar(QCoreApplication::translate("orva::app::MainMenu", "Tool Bar"));
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(22, 22));
    // A separator follows Save, so the file commands and the window-arranging commands form two
    // groups; each icon is set again from CommandIcon by object name.
    for (const char* name : {"FileNew", "FileOpen", "FileSave", "WindowCascade",
                             "WindowTileHorizontal", "WindowTileVertical"}) {
        QAction* action = a[QString::fromLatin1(name)];
        action->setIcon(CommandIcon(action->objectName()));
        bar->addAction(action);
        if (qstrcmp(name, "FileSave") == 0)
            bar->addSeparator();
    }
    window.statusBar()->setSizeGripEnabled(true);
}

// First removes everything the previous call added. Then, only when windows is not empty, it adds
// a separator and one checkable entry per window in list order.
void FillWindowList(QMenu& menu, const QList<WindowEntry>& windows,
                    const std::function<void(int)>& activate) {
    // actions() returns a copy of the list, so removing entries inside the loop does not disturb
    // the iteration.
    for (QAction* old : menu.actions())
        if (old->property(kWindowListProperty).toBool()) {
            menu.removeAction(old);
            delete old;
        }
    if (windows.isEmpty())
        return;
    QAction* separator = menu.addSeparator();
    separator->setProperty(kWindowListProperty, true);
    for (int i = 0; i < windows.size(); ++i) {
        QString caption = windows[i].caption;
        // Doubling & keeps a caption such as "R&D" literal instead of turning D into a mnemonic.
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        // Only the first nine entries get a digit mnemonic. Window 3 reads "&3 caption", while
        // window 12 reads "12 caption", because no single key stands for 12.
        const QString text = i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(caption)
                                   : QStringLiteral("%1 %2").arg(i + 1).arg(caption);
        QAction* entry = menu.addAction(text);
        entry->setProperty(kWindowListProperty, true);
        entry->setCheckable(true);
        entry->setChecked(windows[i].active);
        // i is captured by value, so activate receives the window's position as it was when the
        // menu was filled.
        QObject::connect(entry, &QAction::triggered, &menu, [activate, i]() { activate(i); });
    }
}

QMenu* SharedMenuOf(QMainWindow& window, SharedMenu which) {
    struct Shape {
        const char* name;
        const char* context;
        const char* title;
        const char* hint;
    };
    // Rows are indexed by the enum's value, so they must stay in the order Edit, View, Tools.
    // Texts are only marked for translation here and are translated below with each row's context.
    static constexpr Shape kShapes[] = {
        {"EditMenu", "orva::app::SharedMenu", QT_TRANSLATE_NOOP("orva::app::SharedMenu", "&Edit"),
         QT_TRANSLATE_NOOP("orva::app::SharedMenu", "Undo, redo and copy")},
        {"ViewMenu", "orva::app::SharedMenu", QT_TRANSLATE_NOOP("orva::app::SharedMenu", "&View"),
         QT_TRANSLATE_NOOP("orva::app::SharedMenu", "What the window shows")},
        {"ToolsMenu", "orva::app::ToolsMenu", QT_TRANSLATE_NOOP("orva::app::ToolsMenu", "T&ools"),
         QT_TRANSLATE_NOOP("orva::app::ToolsMenu", "Settings of the program")},
    };
    const Shape& shape = kShapes[static_cast<int>(which)];
    if (auto* menu = window.findChild<QMenu*>(QLatin1String(shape.name)))
        return menu;
    QMenuBar* bar = window.menuBar();
    auto* menu = new QMenu(QCoreApplication::translate(shape.context, shape.title), bar);
    menu->setObjectName(QLatin1String(shape.name));
    menu->menuAction()->setStatusTip(QCoreApplication::translate(shape.context, shape.hint));
    // Edit and View go after the Wine menu (View after Edit), Tools before
    // the Window menu.
    QAction* before = nullptr;
    // Without a Window menu, before stays null and Tools is appended at the end.
    if (which == SharedMenu::Tools) {
        if (auto* windowMenu = window.findChild<QMenu*>(QStringLiteral("WindowMenu")))
            before = windowMenu->menuAction();
    } else {
        // Keeps the entry after the last Wine or Edit menu found. When Edit exists, View therefore
        // lands right after it; when neither exists, the menu is appended.
        const QList<QAction*> entries = bar->actions();
        for (int i = 0; i < entries.size(); ++i) {
            QMenu* m = entries[i]->menu();
            const QString name = m != nullptr ? m->objectName() : QString();
            if (name == QLatin1String("WineMenu") || name == QLatin1String("EditMenu")) {
                before = i + 1 < entries.size() ? entries[i + 1] : nullptr;
            }
        }
    }
    bar->insertMenu(before, menu);
    return menu;
}

// Goes through SharedMenuOf, so the first call also creates and places the menu.
void AddToSharedMenu(QMainWindow& window, SharedMenu which, const QList<QAction*>& actions) {
    QMenu* menu = SharedMenuOf(window, which);
    if (!menu->actions().isEmpty())
        menu->addSeparator();
    menu->addActions(actions);
}

} // namespace orva::app
