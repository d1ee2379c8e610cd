/*
 * Adds the desktop side of a TMainForm: a QUndoGroup whose Undo and Redo actions follow the active
 * wine window's undo stack, View toggles, a Recent Files submenu, drops of .orv files, and a
 * recovery keeper when a recovery folder is set. Undo entries come from two hooks. beforeChange
 * takes a WineState snapshot when a Treatments command is triggered. afterCommand, connected later
 * by watchCommands so it is called after the handlers connected before it, compares that snapshot
 * with the state afterwards and pushes a WineChangeCommand only if they differ. afterCommand also
 * marks saved wines clean, notes newly saved files as recent and asks the keeper to keep the
 * wines.
 */
#include "app/shell/desktop_commands.h"

#include "app/shell/main_menu.h"

#include "app/shell/command_table.h"
#include "app/shell/main_window.h"
#include "app/shell/recent_files.h"
#include "app/shell/recovery.h"
#include "app/wine/wine_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QUndoGroup>
#include <QUndoStack>
#include <QUrl>

namespace orva::app {

namespace {

// Searches all the form's descendants by object name, not only its direct children; nullptr when
// no menu has that name.
QMenu* MenuNamed(TMainForm& form, const char* name) {
    return form.findChild<QMenu*>(QString::fromLatin1(name));
}

// The wine files among dropped URLs (local files ending in .orv or .ORV).
QStringList DroppedWineFiles(const QMimeData* data) {
    QStringList out;
    if (data == nullptr || !data->hasUrls())
        return out;
    for (const QUrl& url : data->urls()) {
        // toLocalFile is empty for URLs that are not local files, so those are skipped.
        const QString path = url.toLocalFile();
        // Only the two spellings .orv and .ORV count; a mixed case such as .Orv is not taken.
        if (!path.isEmpty() &&
            (path.endsWith(QLatin1String(".orv")) || path.endsWith(QLatin1String(".ORV"))))
            out << QFileInfo(path).absoluteFilePath();
    }
    return out;
}

// The property on a wine window that holds the file name last added to the recent files.
const char kNotedFile[] = "recentFileNoted";

} // namespace

// Parented to the form, so Qt deletes it with the form.
DesktopCommands::DesktopCommands(TMainForm& form) : QObject(&form), form_(form) {
    // DesktopOf finds this object by this exact name among the form's direct children.
    setObjectName(QStringLiteral("DesktopCommands"));

    // Edit: Undo and Redo of the active wine.
    group_ = new QUndoGroup(this);
    // The group's actions enable, disable and relabel themselves from the active stack; while no
    // stack is active they stay disabled.
    undo_ = group_->createUndoAction(&form, tr("&Undo"));
    undo_->setObjectName(QStringLiteral("EditUndo"));
    undo_->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    undo_->setStatusTip(tr("Undo the last change of the wine"));
    redo_ = group_->createRedoAction(&form, tr("&Redo"));
    redo_->setObjectName(QStringLiteral("EditRedo"));
    redo_->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    redo_->setStatusTip(tr("Do again the change last undone"));
    // With the application-wide context the keys work whichever widget or window has focus, not
    // only inside the form.
    for (QAction* a : {undo_, redo_})
        a->setShortcutContext(Qt::ApplicationShortcut);

    AddToSharedMenu(form, SharedMenu::Edit, {undo_, redo_});

    // View: the tool bar and the status bar.
    QList<QAction*> shown;
    // The tool bar entry is added only when the form has a tool bar named ToolBar; otherwise View
    // holds just the status bar entry.
    if (auto* tools = form.findChild<QToolBar*>(QStringLiteral("ToolBar"))) {
        QAction* toggle = tools->toggleViewAction();
        toggle->setObjectName(QStringLiteral("ViewToolBar"));
        toggle->setText(tr("&Tool Bar"));
        shown << toggle;
    }
    auto* status = new QAction(tr("&Status Bar"), &form);
    status->setObjectName(QStringLiteral("ViewStatusBar"));
    status->setCheckable(true);
    // Starts checked because the status bar is shown; restoreLayout may uncheck it, and each
    // toggle shows or hides the bar.
    status->setChecked(true);
    connect(status, &QAction::toggled, form.statusBar(), &QStatusBar::setVisible);
    shown << status;
    AddToSharedMenu(form, SharedMenu::View, shown);

    // Wine -> Recent Files, after the described entries and before Exit.
    QMenu* wine = MenuNamed(form, "WineMenu");
    auto* recent = new QMenu(tr("&Recent Files"), wine);
    recent->setObjectName(QStringLiteral("RecentFilesMenu"));
    // Both inserts go before Exit, so the order is Recent Files, separator, Exit.
    QAction* exit = form.action(QStringLiteral("FileExit"));
    wine->insertMenu(exit, recent);
    wine->insertSeparator(exit);
    recent_ = std::make_unique<RecentFiles>(form, *recent, form.options().keepSettings);

    // The stack of the active wine is the one Undo and Redo work on.
    connect(form.mdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        // An activation with nullptr (every window deactivated) or with a sub-window that is not a
        // wine window leaves the active stack as it was.
        if (auto* w = qobject_cast<TMDIChild*>(sub))
            windowShown(w);
    });

    // A change is seen from just before its command runs.
    for (const CommandSpec& c : CommandTable())
        if (QAction* a = form.action(QString::fromLatin1(c.name));
            a != nullptr && ActionCategory(a) == QLatin1String("Treatments"))
            connect(a, &QAction::triggered, this, [this, a]() { beforeChange(a); });

    // The form takes drops itself; eventFilter on the form accepts only drags that carry wine
    // files.
    form.setAcceptDrops(true);
    form.installEventFilter(this);

    // Without a recovery folder no keeper is made, and offerRecovery and afterCommand then skip
    // it.
    if (!form.options().recoveryFolder.isEmpty())
        recovery_ = std::make_unique<RecoveryKeeper>(form, form.options().recoveryFolder);
}

DesktopCommands::~DesktopCommands() {
    // The keeper is a child of the form; a normal end removes its folder.
    recovery_.reset();
}

// Every command of the table that the form has as an action gets afterCommand, so Treatments
// commands have both hooks, beforeChange first.
void DesktopCommands::watchCommands() {
    for (const CommandSpec& c : CommandTable())
        if (QAction* a = form_.action(QString::fromLatin1(c.name)))
            connect(a, &QAction::triggered, this, &DesktopCommands::afterCommand);
}

// Makes the window's stack the one Undo and Redo act on, adding it to the group first if needed.
void DesktopCommands::windowShown(TMDIChild* w) {
    watchWindow(w);
    group_->setActiveStack(UndoStackOf(*w));
}

void DesktopCommands::watchWindow(TMDIChild* w) {
    QUndoStack* stack = UndoStackOf(*w);
    // The check makes a repeat call for the same window change nothing.
    if (!group_->stacks().contains(stack))
        group_->addStack(stack);
    // The read-only report view leaves Ctrl+Z and the redo keys to the commands,
    // and dropped files to the frame.
    if (!w->Memo->property("desktopWatched").toBool()) {
        w->Memo->setProperty("desktopWatched", true);
        w->Memo->installEventFilter(this);
        w->Memo->viewport()->installEventFilter(this);
        w->Memo->setAcceptDrops(false);
    }
}

void DesktopCommands::beforeChange(QAction* command) {
    // A snapshot left from an earlier command is dropped first, so with no active wine nothing is
    // pending.
    pending_.reset();
    TMDIChild* w = form_.activeWineWindow();
    if (w == nullptr)
        return;
    // Puts the window's stack in the group and makes it active before the change is recorded on
    // it.
    windowShown(w);
    // The name of the change in the Undo and Redo entries: the command's
    // caption without its access key.
    QString text = command->text().remove(QLatin1Char('&'));
    // Removing every '&' turns "&Delete" into "Delete". Edit Treatment remembers that it was an
    // edit, so that afterCommand can rename it Initial Data.
    const bool edit = command->objectName() == QLatin1String("EditTreatment");
    if (edit)
        text = tr("Edit Treatment");
    else if (command->objectName() == QLatin1String("DeleteTreatment"))
        text = tr("Delete Treatment");
    // The window is held by QPointer, so if the command closes it, afterCommand sees null and
    // pushes nothing.
    pending_ = Pending{w, WineState::of(*w), text, edit};
}

void DesktopCommands::afterCommand() {
    if (pending_ && pending_->window) {
        TMDIChild* w = pending_->window;
        WineState after = WineState::of(*w);
        // EditTreatmentNumber 0 after an edit means the initial data were edited, so the entry is
        // named Initial Data instead of Edit Treatment.
        if (w->WineClass.EditTreatmentNumber == 0 && pending_->editTreatment)
            pending_->text = tr("Initial Data");
        // A command that left the wine as it was pushes no entry.
        if (!after.sameAs(pending_->before))
            UndoStackOf(*w)->push(
                new WineChangeCommand(*w, pending_->before, after, pending_->text));
    }
    // Cleared on every path, so a snapshot never carries over into a later command.
    pending_.reset();

    // Every wine window is visited, which also adds the stacks of windows opened by the command to
    // the group.
    for (TMDIChild* w : form_.wineWindows()) {
        watchWindow(w);
        QUndoStack* stack = UndoStackOf(*w);
        // A wine whose Modified flag is false after the command counts as saved, so its stack's
        // current index becomes the clean one.
        if (!w->WineClass.Modified && !stack->isClean())
            stack->setClean(); // saved
        // Save As under a new name adds the new name, while saving again under the noted name adds
        // nothing.
        if (!w->isUnsaved() && w->property(kNotedFile).toString() != w->FileName) {
            w->setProperty(kNotedFile, w->FileName);
            recent_->add(w->FileName);
        }
    }
    // The active window's stack is chosen again, since watchWindow only adds stacks and does not
    // activate them.
    if (TMDIChild* active = form_.activeWineWindow())
        group_->setActiveStack(UndoStackOf(*active));
    // When the keeper exists it is asked to keep the wines after every command.
    if (recovery_)
        recovery_->keepNow();
}

int DesktopCommands::offerRecovery() {
    return recovery_ ? recovery_->offer() : 0;
}

// Nothing is read unless the keepSettings option is on.
void DesktopCommands::restoreLayout() {
    if (!form_.options().keepSettings)
        return;
    const auto settings = OrvaSettings();
    form_.restoreGeometry(settings->value(QStringLiteral("MainWindow/geometry")).toByteArray());
    form_.restoreState(settings->value(QStringLiteral("MainWindow/state")).toByteArray());
    // Setting the check goes through the toggled connection to show or hide the bar; the default
    // true keeps the bar shown when nothing is stored.
    if (auto* status = form_.findChild<QAction*>(QStringLiteral("ViewStatusBar")))
        status->setChecked(settings->value(QStringLiteral("View/statusBar"), true).toBool());
}

// Writes the same three keys that restoreLayout reads, again only when keepSettings is on.
void DesktopCommands::saveLayout() {
    if (!form_.options().keepSettings)
        return;
    const auto settings = OrvaSettings();
    settings->setValue(QStringLiteral("MainWindow/geometry"), form_.saveGeometry());
    settings->setValue(QStringLiteral("MainWindow/state"), form_.saveState());
    if (auto* status = form_.findChild<QAction*>(QStringLiteral("ViewStatusBar")))
        settings->setValue(QStringLiteral("View/statusBar"), status->isChecked());
}

bool DesktopCommands::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Undo and redo belong to the wine, not to the read-only report view.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true keeps the event from the watched view, so the view cannot claim the key
        // for its own use. Left unaccepted, the key goes on to the application-wide Undo or Redo
        // shortcut.
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* a : {undo_, redo_})
            if (a->shortcuts().contains(pressed))
                return true;
        break;
    }
    // DragEnter and DragMove share this handling; QDragEnterEvent derives from QDragMoveEvent, so
    // the cast fits both.
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Drags without a wine file are passed on to the normal handling.
        if (!DroppedWineFiles(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = DroppedWineFiles(drop->mimeData());
        if (!files.isEmpty()) {
            drop->acceptProposedAction();
            // Only the wine files are opened; other files in the same drop are ignored.
            form_.OpenFiles(files);
            return true;
        }
        break;
    }
    default:
        break;
    }
    // Every event not handled above goes on to the watched object.
    return QObject::eventFilter(watched, event);
}

// The constructor must have run for this form, because the pointer found is dereferenced.
DesktopCommands& DesktopOf(TMainForm& form) {
    return *form.findChild<DesktopCommands*>(QStringLiteral("DesktopCommands"),
                                             Qt::FindDirectChildrenOnly);
}

} // namespace orva::app
