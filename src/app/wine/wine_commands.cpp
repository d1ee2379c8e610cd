// The Wine menu: New, Open, Save, Save As and Close, and the Initial Data
// edit of an open wine.

#include "app/dialogs/initial_data_dialog.h"
#include "app/shell/main_window.h"
#include "app/shell/shell_rules.h"
#include "app/wine/plan_view.h"
#include "app/wine/wine_window.h"
#include "plan/details_block.h"
#include "text/codepage.h"
#include "wine/wine_file.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QStatusBar>

namespace orva::app {

namespace {

// The marker that isUnsaved compares FileName against: a window holding it has no file on disk.
QString Unsaved() {
    return QString::fromUtf16(kUnsavedFileName);
}
// Converts the path to the local file system's 8-bit encoding, because the wine and details file
// functions take a std::string.
std::string NativePath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
// `text` holds %1 where the error number goes.
QString IoError(int code, const QString& text) {
    return text.arg(code);
}

} // namespace

// The caption number is wineWindowCount_ + 1. With two windows counted, the new wine is titled
// Unsaved Wine 3.
void TMainForm::FileNewExecute() {
    // Passing the FileNew action sends CreateWineWindow down its new-wine branch, not the
    // file-reading one.
    CreateWineWindow(tr("Unsaved Wine %1").arg(wineWindowCount_ + 1),
                     action(QStringLiteral("FileNew")));
}

void TMainForm::FileOpenExecute() {
    const auto chosen =
        prompter().openFileName(tr("Open a wine file"), WineFileFilter(), openFolder_);
    // A cancelled dialog opens nothing and keeps the remembered folder.
    if (!chosen)
        return;
    CreateWineWindow(*chosen, action(QStringLiteral("FileOpen")));
    // The folder is remembered even when CreateWineWindow refused the file (already open or
    // unreadable), so the next dialog starts there.
    openFolder_ = FolderOf(*chosen);
}

// The command decides what `text` means. For FileOpen it is the path to read. For any other
// command it is the caption of a new wine built from the Initial Data dialog. Returns nullptr when
// no window was made.
TMDIChild* TMainForm::CreateWineWindow(const QString& text, QAction* command) {
    if (command == action(QStringLiteral("FileOpen"))) {
        // This match of an open window's path is case-sensitive, unlike the case-insensitive check
        // in SaveWineFile.
        for (TMDIChild* w : std::as_const(windows_))
            if (w->FileName == text) {
                prompter().message(MessageKind::Information,
                                   tr("A file with that name is already open. It "
                                      "must be closed or saved under another name "
                                      "before opening again.  %1")
                                       .arg(text),
                                   Buttons::Ok, Answer::Ok);
                return nullptr;
            }
        // The window is made only once the file has been read, so a file
        // that cannot be read never shows a window.
        if (!FileExists(text)) {
            prompter().message(MessageKind::Information, tr("Can not locate file."), Buttons::Ok,
                               Answer::Ok);
            return nullptr;
        }
        const wine::WineReadResult read = wine::OrvaFileOpen(NativePath(text));
        if (read.error != 0) {
            prompter().message(
                MessageKind::Error,
                IoError(read.error, tr("I/O Error type %1 occurred while reading file.")),
                Buttons::Ok, Answer::Ok);
            return nullptr;
        }
        // The caption is the bare file name and FileName the full path. The wine is not modified
        // because it matches its file.
        TMDIChild* opened = AddWineWindow(FileNameOf(text), text, read.rec, false);
        // The details are read only after the window exists, because OpenWineDetails stores them
        // in that window and reports a damaged block in the status bar.
        OpenWineDetails(*this, *opened, NativePath(text));
        return opened;
    }

    TInitialDataDlg dialog(prompter(), pauser(), this);
    // A new wine starts from the environment's default alcohol, tartaric and ionic strength. Every
    // other field keeps its InitialDataFields default.
    InitialDataFields defaults;
    defaults.Alcohol = environment_.DefaultAlcohol();
    defaults.Tartaric = environment_.DefaultTartaric();
    defaults.IonicStrength = environment_.DefaultIonicStrength();
    dialog.setFields(defaults);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    const InitialDataFields f = dialog.fields();
    const wine::TWineClass wine = wine::MakeWine(
        {f.WineName, f.Alcohol, f.Tartaric, f.IonicStrength, f.pH, f.TA, f.Malic, f.K, f.BufCpy});
    // The wine is marked modified and its FileName is the unsaved marker. Save therefore turns
    // into Save As, and closing asks whether to save.
    return AddWineWindow(text, Unsaved(), wine::BuildWineRec(wine), true);
}

TMDIChild* TMainForm::AddWineWindow(const QString& caption, const QString& fileName,
                                    const wine::TWineRec& rec, bool modified) {
    auto* w = new TMDIChild(*this);
    w->setWindowTitle(caption);
    w->FileName = fileName;
    mdiArea_->addSubWindow(w);
    // SetUp receives the count from before the increment, which is the number of windows counted
    // so far, to place this window.
    w->SetUp(wineWindowCount_);
    ++wineWindowCount_;
    windows_ << w;
    connect(w, &TMDIChild::wineWindowClosed, this, &TMainForm::wineWindowClosed);

    // The record is copied in first, then the modified mark is set, then the report is drawn with
    // the view's own modified mark clear.
    w->FillData(rec);
    w->WineClass.Modified = modified;
    w->FillLinesPro(false);
    w->show();
    mdiArea_->setActiveSubWindow(w);
    if (wineWindowCount_ >= 1)
        EnableWineActions();
    return w;
}

void TMainForm::FileSaveExecute() {
    TMDIChild* w = activeWineWindow();
    if (w == nullptr)
        return;
    // An unsaved wine has no path to write to, so Save becomes Save As.
    if (w->isUnsaved()) {
        FileSaveAsExecute();
        return;
    }
    bool error = false;
    // The error result is not used: SaveWineFile has already shown any message, and the window
    // keeps its old state.
    SaveWineFile(w->FileName, error, false);
}

void TMainForm::FileSaveAsExecute() {
    SaveAsWithName(false);
}

void TMainForm::SaveAsWithName(bool fillName) {
    // Reset on entry so that a stale true from an earlier call cannot stop a later close.
    SaveAsCancelled = false;
    TMDIChild* w = activeWineWindow();
    if (w == nullptr)
        return;
    if (!w->isUnsaved())
        saveFolder_ = FolderOf(w->FileName);
    // Asked from the close question, a wine that has its file offers that
    // file's name; the dialog otherwise starts in the folder alone.
    const QString start = fillName && !w->isUnsaved() ? w->FileName : saveFolder_;
    bool error = true;
    // The dialog comes back until a save succeeds. A clash with another window, a refused
    // overwrite or a write error each ask again, and only cancelling leaves with SaveAsCancelled
    // set.
    while (error) {
        const auto chosen = prompter().saveFileName(tr("Save As"), WineFileFilter(), start);
        if (!chosen) {
            SaveAsCancelled = true;
            return;
        }
        const QString name = ApplyWineExtension(*chosen);
        SaveWineFile(name, error, true);
        // openFolder_ follows the chosen name even when that save failed.
        openFolder_ = FolderOf(name);
    }
}

// Always saves the active window. The clash and overwrite questions are asked only for Save As, so
// a plain Save overwrites the window's own file without asking.
void TMainForm::SaveWineFile(const QString& LocalFileName, bool& Error, bool SaveAs) {
    Error = false;
    TMDIChild* active = activeWineWindow();
    if (active == nullptr) {
        Error = true;
        return;
    }
    if (SaveAs) {
        for (TMDIChild* w : std::as_const(windows_))
            if (w != active && w->FileName.compare(LocalFileName, Qt::CaseInsensitive) == 0) {
                prompter().message(MessageKind::Information,
                                   tr("That file is open in another window. Please "
                                      "choose another file name or close that "
                                      "window. %1")
                                       .arg(LocalFileName),
                                   Buttons::Ok, Answer::Ok);
                Error = true;
            }
        // The overwrite question defaults to Cancel, and any answer but Ok refuses the save.
        if (!Error && FileExists(LocalFileName) &&
            prompter().message(MessageKind::Warning,
                               tr("A file with that name already exists. Overwrite it?"),
                               Buttons::OkCancel, Answer::Cancel) != Answer::Ok)
            Error = true;
    }
    if (Error)
        return;

    // Writes the record and then the details block. Any nonzero code is a failure, and the window
    // then keeps its old caption, FileName and modified mark.
    const int code = plan::WriteWineFileWithDetails(NativePath(LocalFileName), active->WineClass,
                                                    active->Details);
    if (code != 0) {
        Error = true;
        prompter().message(
            MessageKind::Warning,
            IoError(code, tr("I/O Error type %1 occurred while saving the wine file. Your data was "
                             "not saved!")),
            Buttons::Ok, Answer::Ok);
        return;
    }
    // Only after a successful write do the caption, FileName and mark move to the new file.
    active->setWindowTitle(FileNameOf(LocalFileName));
    active->FileName = LocalFileName;
    active->WineClass.Modified = false;
    statusBar()->showMessage(tr("File Saved"));
    // The repaint draws the message before the 400 ms pause, after which it is cleared.
    statusBar()->repaint();
    pauser().pause(400);
    statusBar()->clearMessage();
}

void TMainForm::FileCloseExecute() {
    TMDIChild* w = activeWineWindow();
    if (w == nullptr)
        return;
    // An unchanged wine closes without a question.
    if (w->WineClass.Modified) {
        const Answer answer = prompter().message(
            MessageKind::Warning, tr("Save %1 before closing?").arg(w->windowTitle()),
            Buttons::YesNo, Answer::Yes);
        if (answer == Answer::Yes) {
            // SaveAsWithName loops until a save succeeds or the user cancels, so reaching the
            // close means the wine was saved.
            SaveAsWithName(true);
            if (SaveAsCancelled)
                return;
        } else if (answer != Answer::No) {
            return; // Escape or the box's close button: the wine stays open
        }
    }
    // CloseWithoutQuery stops closeEvent from asking FormQuery a second time.
    w->CloseWithoutQuery();
}

void TMainForm::InitialDataEdit() {
    TMDIChild* w = activeWineWindow();
    if (w == nullptr)
        return;
    wine::TWineClass& wine = w->WineClass;
    TInitialDataDlg dialog(prompter(), pauser(), this);
    // The dialog shows only the first cell (index 0) of each row, and only those cells are written
    // back below.
    dialog.setFields({wine.WineName.str(), wine.EtOH.str(), wine.Tartaric[0].str(),
                      wine.IonStr[0].str(), wine.pH[0].str(), wine.TA[0].str(), wine.MA[0].str(),
                      wine.K[0].str(), wine.BC[0].str()});
    if (dialog.exec() != QDialog::Accepted)
        return;
    const InitialDataFields f = dialog.fields();
    wine.WineName = f.WineName;
    wine.pH[0] = f.pH;
    wine.TA[0] = f.TA;
    wine.MA[0] = f.Malic;
    wine.K[0] = f.K;
    wine.BC[0] = f.BufCpy;
    wine.Tartaric[0] = f.Tartaric;
    wine.IonStr[0] = f.IonicStrength;
    wine::SetAlcohol(wine, f.Alcohol); // the cell keeps four characters; wwEtOH follows it
    wine.Modified = true;
    // The treatments are worked out again from the changed initial values before the redraw.
    // Passing true sets the view's modified mark.
    w->Calculate();
    w->FillLinesPro(true);
}

} // namespace orva::app
