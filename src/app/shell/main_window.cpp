/*
 * Implements the frame window. The constructor builds the MDI area, the action table, the menus
 * and the tool bar, and connects the file, help and window-arranging commands. It then lets the
 * treatment, work-order, import and findings installers add their commands before DesktopCommands
 * starts watching. StartUp must follow construction: it loads the environment record, sets the
 * dialogs' folders and arms the welcome box, which event() schedules on activation. Wine windows
 * are tracked in windows_ and counted in wineWindowCount_; closing the last one disables the wine
 * commands, and closing the frame asks each window first.
 */
#include "app/shell/main_window.h"
#include "app/flows/import_analyses_flow.h"
#include "app/shell/work_order_commands.h"

#include "app/shell/boxes.h"
#include "app/shell/command_table.h"
#include "app/shell/desktop_commands.h"
#include "app/shell/findings_status.h"
#include "app/shell/icons.h"
#include "app/shell/main_menu.h"
#include "app/shell/qt_prompts.h"
#include "app/shell/shell_rules.h"
#include "app/wine/treatment_commands.h"
#include "app/wine/wine_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace orva::app {

TMainForm::TMainForm(ShellOptions options, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(tr("QRM - ORVA Professional"));
    setWindowIcon(ProductIcon());
    // An injected prompter or pauser takes precedence. Only when none is given does the frame own
    // a real one, which prompter() and pauser() then return.
    if (options_.prompter == nullptr)
        ownPrompter_ = std::make_unique<QtPrompter>(this);
    if (options_.pauser == nullptr)
        ownPauser_ = std::make_unique<SleepPauser>();

    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MdiArea"));
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea_);

    // An action whose name has no icon keeps whatever icon CreateActions gave it.
    actions_ = CreateActions(this);
    for (QAction* a : std::as_const(actions_)) {
        const QIcon icon = CommandIcon(a->objectName());
        if (!icon.isNull())
            a->setIcon(icon);
    }
    windowMenu_ = BuildMainMenu(*this, actions_);
    // The window list is rebuilt each time the Window menu is about to show, so opening or closing
    // windows needs no menu update.
    connect(windowMenu_, &QMenu::aboutToShow, this, &TMainForm::fillWindowMenu);
    BuildToolBar(*this, actions_);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    auto* desktop = new DesktopCommands(*this); // before the handlers: undo sees each change
    connectShellActions();

    // The client area below the menu bar: 925 × 499.
    resize(925, 499 + menuBar()->sizeHint().height());

    // The installers add to the menus already built. watchCommands runs after them, once their
    // commands exist.
    InstallTreatmentCommands(*this);
    InstallWorkOrderCommands(*this);
    InstallImportAnalysesCommand(*this);
    InstallFindingsStatus(*this);
    desktop->watchCommands();
}

TMainForm::~TMainForm() = default;

void TMainForm::connectShellActions() {
    // The init-capture copies the member pointer, because a structured binding cannot be captured
    // by a lambda before C++20.
    const std::pair<const char*, void (TMainForm::*)()> handlers[] = {
        {"FileNew", &TMainForm::FileNewExecute},     {"FileOpen", &TMainForm::FileOpenExecute},
        {"FileClose", &TMainForm::FileCloseExecute}, {"FileSaveAs", &TMainForm::FileSaveAsExecute},
        {"FileSave", &TMainForm::FileSaveExecute},   {"FileExit", &TMainForm::FileExitExecute},
        {"HelpAbout", &TMainForm::HelpAboutExecute},
    };
    for (const auto& [name, handler] : handlers)
        connect(actions_.value(QString::fromLatin1(name)), &QAction::triggered, this,
                [this, handler = handler]() { (this->*handler)(); });

    connect(actions_.value(QStringLiteral("WindowCascade")), &QAction::triggered, mdiArea_,
            &QMdiArea::cascadeSubWindows);
    for (const bool horizontally : {true, false}) {
        const QString name = horizontally ? QStringLiteral("WindowTileHorizontal")
                                          : QStringLiteral("WindowTileVertical");
        connect(actions_.value(name), &QAction::triggered, this, [this, horizontally]() {
            // The active window first, then the others from the top down.
            QList<QMdiSubWindow*> shown;
            const auto stack = mdiArea_->subWindowList(QMdiArea::StackingOrder);
            // StackingOrder runs bottom to top, so walking it backwards puts the topmost, active
            // window first. Hidden and minimized windows keep their place.
            for (auto it = stack.rbegin(); it != stack.rend(); ++it)
                if ((*it)->isVisible() && !(*it)->isMinimized())
                    shown << *it;
            const auto frames = TileFrames(static_cast<int>(shown.size()),
                                           mdiArea_->viewport()->rect(), horizontally);
            for (qsizetype i = 0; i < shown.size(); ++i) {
                // A maximized window must be restored first, or it would go on filling the area
                // instead of taking its frame.
                shown[i]->showNormal();
                shown[i]->setGeometry(frames[i]);
            }
        });
    }
}

bool TMainForm::StartUp() {
    // Any nonzero code from the reader is a failure; its number is shown in the error box.
    const int code =
        wine::ReadDataFile(QFile::encodeName(options_.environmentFile).toStdString(), environment_);
    if (code != 0) {
        prompter().message(MessageKind::Error,
                           tr("I/O Error type %1 occurred while loading environment file "
                              "ORVA.DAT. ORVA will have to exit.")
                               .arg(code),
                           Buttons::Ok, Answer::Ok);
        return false;
    }
    // processEvents lets the splash paint before the blocking pause while keeping clicks and keys
    // away. The pause asks for 3000 ms, but an injected pauser decides what happens.
    if (options_.splash) {
        TSplashBox splash;
        splash.show();
        splash.repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        pauser().pause(3000);
    }
    // Files named at start-up take the welcome box's place.
    ShowWelcome = options_.welcome && options_.files.isEmpty();
    wineWindowCount_ = 0;
    openFolder_ = GetDocumentsFolder();
    saveFolder_ = openFolder_;
    return true;
}

QString TMainForm::GetDocumentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool TMainForm::event(QEvent* event) {
    // The zero-time timer opens the box after the activation is handled. Several activations can
    // queue several calls, which Welcome's own check reduces to one.
    if (event->type() == QEvent::WindowActivate && ShowWelcome)
        QTimer::singleShot(0, this, &TMainForm::Welcome);
    return QMainWindow::event(event);
}

void TMainForm::Welcome() {
    if (!ShowWelcome)
        return;
    // Clearing the flag before exec means activations during the modal box schedule nothing more.
    ShowWelcome = false; // shown once per run, even while it is still up
    TWelcomeBox box(this);
    box.exec();
    // Only OpenStart leads to Open; any other way of closing the box starts a new wine.
    if (box.OpenStart)
        FileOpenExecute();
    else
        FileNewExecute();
}

TMDIChild* TMainForm::activeWineWindow() {
    // The current sub-window counts only if it is one of the registered wine windows.
    if (auto* w = qobject_cast<TMDIChild*>(mdiArea_->currentSubWindow()); windows_.contains(w))
        return w;
    // No window is current (all were deactivated): the topmost open one.
    const auto stack = mdiArea_->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (auto* w = qobject_cast<TMDIChild*>(*it); windows_.contains(w))
            return w;
    return nullptr;
}

QList<TMDIChild*> TMainForm::wineWindows() {
    return windows_;
}

Prompter& TMainForm::prompter() {
    return options_.prompter != nullptr ? *options_.prompter : *ownPrompter_;
}

Pauser& TMainForm::pauser() {
    return options_.pauser != nullptr ? *options_.pauser : *ownPauser_;
}

wine::TEnvironmentRec& TMainForm::environment() {
    return environment_;
}

void TMainForm::WriteDataFile() {
    const int code = wine::WriteDataFile(QFile::encodeName(options_.environmentFile).toStdString(),
                                         environment_);
    if (code != 0)
        prompter().message(MessageKind::Warning,
                           tr("I/O Error type %1saving environment file ORVA.DAT.").arg(code),
                           Buttons::Ok, Answer::Ok);
}

QWidget* TMainForm::dialogParent() {
    return this;
}

QAction* TMainForm::action(const QString& name) {
    return actions_.value(name, nullptr);
}

// Switching is by category rather than by name, so commands installed later with these categories
// follow too.
void TMainForm::EnableWineActions() {
    for (QAction* a : std::as_const(actions_)) {
        const QString category = ActionCategory(a);
        if (category == QLatin1String("Treatments") || category == QLatin1String("FileDone"))
            a->setEnabled(true);
    }
}

void TMainForm::DisableWineActions() {
    for (QAction* a : std::as_const(actions_)) {
        const QString category = ActionCategory(a);
        if (category == QLatin1String("Treatments") || category == QLatin1String("FileDone"))
            a->setEnabled(false);
    }
}

// The list and the count are kept separately. When the count drops to zero or below, the
// Treatments and FileDone categories are disabled.
void TMainForm::wineWindowClosed(TMDIChild* window) {
    windows_.removeAll(window);
    --wineWindowCount_;
    if (wineWindowCount_ <= 0)
        DisableWineActions();
}

void TMainForm::fillWindowMenu() {
    QList<WindowEntry> entries;
    TMDIChild* active = activeWineWindow();
    for (TMDIChild* w : std::as_const(windows_))
        entries << WindowEntry{w->windowTitle(), w == active};
    // The bounds check covers a window closed after the menu was filled, since the index was fixed
    // then.
    FillWindowList(*windowMenu_, entries, [this](int i) {
        if (i < windows_.size())
            mdiArea_->setActiveSubWindow(windows_[i]);
    });
}

void TMainForm::HelpAboutExecute() {
    TAboutBox box(this);
    box.exec();
}

void TMainForm::FileExitExecute() {
    close();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Every wine window is asked first, the topmost first; one refusal keeps
    // the program running with all its windows.
    const auto stack = mdiArea_->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (auto* w = qobject_cast<TMDIChild*>(*it); windows_.contains(w) && !w->FormQuery()) {
            event->ignore();
            return;
        }
    event->accept();
}

} // namespace orva::app
