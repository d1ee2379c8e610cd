#pragma once
// What makes the frame a desktop program beyond its command table: Undo and
// Redo in an Edit menu, a View menu for the tool bar and status bar, the
// recent files of the Wine menu, wine files dropped on the window, and the
// keeping of changed wines against a crash.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

#include "app/wine/wine_undo.h"

class QAction;
class QMenu;
class QUndoGroup;

namespace orva::app {

class RecentFiles;
class RecoveryKeeper;
class TMainForm;
class TMDIChild;

class DesktopCommands : public QObject {
    Q_OBJECT

public:
    // Builds the menus and starts watching the commands that change a wine;
    // made before the command handlers are connected.
    explicit DesktopCommands(TMainForm& form);
    ~DesktopCommands() override;

    // Connects what runs after every command (once the handlers are connected).
    void watchCommands();

    // Looks at every wine window after a command: records a change for undo,
    // takes a saved wine as clean, notes its file among the recent files.
    void afterCommand();

    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    RecentFiles& recentFiles() { return *recent_; }
    // Nullptr when changed wines are not kept.
    RecoveryKeeper* recovery() { return recovery_.get(); }

    // Offers the wines a crashed or killed run left behind; the number of
    // wines restored.
    int offerRecovery();

    // Restores or keeps the window layout (only where settings are kept).
    void restoreLayout();
    void saveLayout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void beforeChange(QAction* command);
    void windowShown(TMDIChild* window);
    void watchWindow(TMDIChild* window);

    TMainForm& form_;
    QUndoGroup* group_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    std::unique_ptr<RecentFiles> recent_;
    std::unique_ptr<RecoveryKeeper> recovery_;

    struct Pending {
        QPointer<TMDIChild> window;
        WineState before;
        QString text;
        bool editTreatment = false; // Edit Treatment (of treatment 0: the initial data)
    };
    std::optional<Pending> pending_;
};

// The DesktopCommands of a main window.
DesktopCommands& DesktopOf(TMainForm& form);

} // namespace orva::app
