#pragma once
// The frame window of the program: the wine windows, the command table with
// its menus, tool bar and status bar, and the start of the program.

#include "app/shell/command_host.h"
#include "app/shell/prompts.h"
#include "orva_config.h"
#include "wine/environment_file.h"
#include "wine/wine_file.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QMdiArea;
class QMenu;

namespace orva::app {

class TMDIChild;

// How the frame is built: production uses the defaults; tests pass scripted
// prompts, a temporary environment file and no splash or welcome box.
struct ShellOptions {
    QString environmentFile = QStringLiteral(ORVA_ENVIRONMENT_FILE);
    Prompter* prompter = nullptr; // nullptr: the real message boxes and file dialogs
    Pauser* pauser = nullptr;     // nullptr: real pauses
    bool splash = true;           // show the splash box at start
    bool welcome = true;          // offer Open or New on the first activation
    // Wine files opened after start-up, as Wine -> Open would; the welcome
    // box is not shown then.
    QStringList files;
    // Keep recent files and the window layout in QSettings (the program does;
    // tests ask for it with a temporary settings folder).
    bool keepSettings = false;
    // Where changed wines are kept against a crash; empty: not kept.
    QString recoveryFolder;
};

class TMainForm : public QMainWindow, public CommandHost {
    Q_OBJECT

public:
    explicit TMainForm(ShellOptions options = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Reads the environment file, shows the splash box and sets the first
    // folders of the file dialogs. False when the environment file cannot be
    // read: the error box has been shown and the program is to end.
    bool StartUp();

    // CommandHost
    TMDIChild* activeWineWindow() override;
    QList<TMDIChild*> wineWindows() override;
    Prompter& prompter() override;
    Pauser& pauser() override;
    wine::TEnvironmentRec& environment() override;
    void WriteDataFile() override;
    void InitialDataEdit() override;
    QWidget* dialogParent() override;
    QAction* action(const QString& name) override;

    // The number of open wine windows.
    int WineWindowCount() const { return wineWindowCount_; }
    QMdiArea* mdiArea() const { return mdiArea_; }

    void EnableWineActions();
    void DisableWineActions();

    // Command handlers.
    void FileNewExecute();
    void FileOpenExecute();
    void FileSaveExecute();
    void FileSaveAsExecute();
    void FileCloseExecute();
    void FileExitExecute();
    void HelpAboutExecute();

    // Creates a wine window: for New (`action` is FileNew) `text` is the
    // caption of the new wine; for Open (FileOpen) it is the chosen path.
    TMDIChild* CreateWineWindow(const QString& text, QAction* action);
    // Saves the active wine window to LocalFileName; Error comes back true
    // when nothing was saved. SaveAs adds the checks against the other
    // windows and the question before overwriting.
    void SaveWineFile(const QString& LocalFileName, bool& Error, bool SaveAs);

    // Creates a wine window from a wine file record, draws its report and
    // enables the wine commands (the common end of New and Open).
    TMDIChild* AddWineWindow(const QString& caption, const QString& fileName,
                             const wine::TWineRec& rec, bool modified);

    // Save As; with `fillName` (the close question's Yes) the dialog starts
    // with the name of the wine's file filled in when it has one.
    void SaveAsWithName(bool fillName);

    // Opens wine files as Wine -> Open does with each chosen path (command
    // line, dropped files, recent files).
    void OpenFiles(const QStringList& paths);
    // The welcome box is not to be shown (files were opened or restored).
    void SkipWelcome() { ShowWelcome = false; }
    const ShellOptions& options() const { return options_; }

    // Set when the last Save As was cancelled.
    bool SaveAsCancelled = false;

    // The starting folders of the open and save dialogs.
    QString openFolder() const { return openFolder_; }
    QString saveFolder() const { return saveFolder_; }
    // The user's documents folder, or an empty text when it is not known.
    static QString GetDocumentsFolder();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Welcome();
    void wineWindowClosed(TMDIChild* window);
    void fillWindowMenu();
    void connectShellActions();

    ShellOptions options_;
    std::unique_ptr<Prompter> ownPrompter_;
    std::unique_ptr<Pauser> ownPauser_;
    wine::TEnvironmentRec environment_;
    QMdiArea* mdiArea_ = nullptr;
    QHash<QString, QAction*> actions_;
    QMenu* windowMenu_ = nullptr;
    QList<TMDIChild*> windows_;
    int wineWindowCount_ = 0;
    bool ShowWelcome = false;
    QString openFolder_;
    QString saveFolder_;
};

} // namespace orva::app
