/*
 * Adds and runs Wine -> Import Analyses…. The command picks a CSV file and refuses it if it cannot
 * be opened or has no header line at all. It then hands the Import Analyses dialog a reader
 * function, which the dialog calls to read the file with or without estimating missing values.
 * Each wine the user chooses is opened in a new unsaved window.
 */
#include "app/flows/import_analyses_flow.h"

#include "app/dialogs/import_analyses_dialog.h"
#include "app/shell/main_window.h"
#include "app/wine/wine_window.h"
#include "lab/analyses_file.h"
#include "wine/wine_file.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include <fstream>

namespace orva::app {

namespace {

// The texts of this command, in one translation context.
QString Tr(const char* text) {
    return QCoreApplication::translate("orva::app::ImportAnalyses", text);
}

} // namespace

// The window count is read again for each wine, after the previous wine's window has been added.
QList<TMDIChild*> OpenImportedWines(TMainForm& form, const std::vector<lab::LabWine>& wines) {
    QList<TMDIChild*> opened;
    for (const lab::LabWine& lab : wines) {
        // The caption of New, so that an imported wine cannot be told from a
        // typed one.
        const QString caption =
            QCoreApplication::translate("orva::app::TMainForm", "Unsaved Wine %1")
                .arg(form.WineWindowCount() + 1);
        opened << form.AddWineWindow(caption, QString::fromUtf16(kUnsavedFileName),
                                     wine::BuildWineRec(lab.wine), true);
    }
    return opened;
}

void ImportAnalysesExecute(TMainForm& form) {
    const auto chosen = form.prompter().openFileName(
        Tr(QT_TRANSLATE_NOOP("orva::app::ImportAnalyses", "Import Analyses")),
        Tr(QT_TRANSLATE_NOOP("orva::app::ImportAnalyses",
                             "Laboratory analyses (*.csv);;All files (*)")),
        form.openFolder());
    if (!chosen)
        return;
    const QString& path = *chosen;
    // encodeName gives the path in the file system's 8-bit encoding, which std::ifstream needs.
    const std::string native = QFile::encodeName(path).toStdString();
    // The lambda captures the native path by value. If the stream cannot be opened, it returns an
    // AnalysesFile whose headerProblem is "unreadable" instead of parsing.
    const auto read = [native](bool estimateMissing) {
        std::ifstream in(native, std::ios::binary);
        lab::AnalysesFile file;
        if (!in) {
            file.headerProblem = "unreadable";
            return file;
        }
        return lab::ReadAnalysesFile(in, estimateMissing);
    };
    // Checked before any parsing: a directory, or a file that cannot be opened, gives a warning
    // and ends the command.
    if (!QFileInfo(path).isFile() || !std::ifstream(native, std::ios::binary)) {
        form.prompter().message(
            MessageKind::Warning,
            Tr(QT_TRANSLATE_NOOP("orva::app::ImportAnalyses", "The file %1 could not be read."))
                .arg(path),
            Buttons::Ok, Answer::Ok);
        return;
    }
    // Only a header problem with no missing column is refused here. A file that merely lacks a
    // column still opens the dialog.
    if (const lab::AnalysesFile file = read(false);
        !file.headerProblem.empty() && file.missingColumn.empty()) {
        form.prompter().message(
            MessageKind::Warning,
            Tr(QT_TRANSLATE_NOOP("orva::app::ImportAnalyses",
                                 "The file %1 holds no header line naming its columns."))
                .arg(path),
            Buttons::Ok, Answer::Ok);
        return;
    }

    // The dialog gets the reader itself, so it can read the file again with other options.
    TImportAnalysesDlg dialog(path, read, form.dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The windows returned are not used here.
    OpenImportedWines(form, dialog.chosenWines());
}

// The action is parented to the form, which therefore owns it.
void InstallImportAnalysesCommand(TMainForm& form) {
    auto* a =
        new QAction(Tr(QT_TRANSLATE_NOOP("orva::app::ImportAnalyses", "&Import Analyses…")), &form);
    a->setObjectName(QStringLiteral("ImportAnalyses"));
    a->setToolTip(Tr(QT_TRANSLATE_NOOP("orva::app::ImportAnalyses", "Import Analyses")));
    a->setStatusTip(Tr(QT_TRANSLATE_NOOP(
        "orva::app::ImportAnalyses", "Open the wines of a laboratory's CSV file as new wines")));
    QObject::connect(a, &QAction::triggered, &form, [&form]() { ImportAnalysesExecute(form); });

    // After the work order's entries, above the separator before Exit.
    if (auto* wineMenu = form.findChild<QMenu*>(QStringLiteral("WineMenu"))) {
        const QList<QAction*> entries = wineMenu->actions();
        // The action goes before the second-to-last entry; with five entries that is entries[3].
        // With fewer than two entries, before is null and Qt appends at the end. If no WineMenu is
        // found, the action is created but never placed in a menu.
        QAction* before = entries.size() >= 2 ? entries[entries.size() - 2] : nullptr;
        wineMenu->insertSeparator(before);
        wineMenu->insertAction(before, a);
    }
}

} // namespace orva::app
