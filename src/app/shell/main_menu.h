#pragma once
// The main menu, tool bar and status bar of the frame, built from the actions
// of the command table.

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;

namespace orva::app {

// Builds the five menus in order and returns the Window menu. Where an entry
// shows its own caption, a menu action with that caption stands for the
// command's action: it triggers it and follows its enabled state.
QMenu* BuildMainMenu(QMainWindow& window, const QHash<QString, QAction*>& actions);

// The tool bar: New, Open, Save, a separator, Cascade, Tile Horizontally and
// Tile Vertically, with their images and short hints.
void BuildToolBar(QMainWindow& window, const QHash<QString, QAction*>& actions);

// Lists the open wine windows under the Window menu's own entries, by
// caption; the active one is checked and picking one calls `activate`.
struct WindowEntry {
    QString caption;
    bool active;
};
void FillWindowList(QMenu& menu, const QList<WindowEntry>& windows,
                    const std::function<void(int)>& activate);

// The menus the commands beyond the described ones share: Edit and View after
// the Wine menu, Tools before the Window menu. The first caller makes the menu
// and puts it in its place in the menu bar; later callers get the same menu.
enum class SharedMenu { Edit, View, Tools };
QMenu* SharedMenuOf(QMainWindow& window, SharedMenu which);

// Appends actions to a shared menu, after a separator when it already holds
// entries of another command family.
void AddToSharedMenu(QMainWindow& window, SharedMenu which, const QList<QAction*>& actions);

} // namespace orva::app
