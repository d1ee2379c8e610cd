// A save that fails in the desktop program: Save, Save As, the Close command
// and the close button, each meeting a folder or file that may not be
// written, a folder that has gone, a full disk or a folder in the way. The
// message carries the error number, the previous file stays byte for byte,
// and the wine in memory, its report, its caption, its file name and its
// modified mark are as they were.

#include "support/test_shell.h"

#include "../wine/support/file_faults.h"

#include "files/safe_save.h"
#include "wine/wine_file.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>

using namespace orva::app;
using namespace orva::app::test;
namespace fs = std::filesystem;

namespace {

// Crosses six ways a save can fail with four ways of saving, for 24 data rows. For each row the
// test checks the messages shown, the file on disk and the wine window left behind. Arrange writes
// an earlier copy of the wine where needed and sets up the fault; the objects that keep the fault
// in place live in Arranged::hold, so releasing hold lifts the fault. failedSaveChangesNothing
// scripts the prompter's answers and file names before starting the flow. It then requires the
// exact message list, a fully used script, the recorded pauses, an unchanged earlier file and an
// unchanged window. For three faults it then saves again with the fault lifted.
enum class Fault {
    ReadOnlyFolder,
    ReadOnlyFile,
    FolderGone,
    DiskFullWhileWriting,
    DiskFull,
    FolderInTheWay
};
enum class Flow { Save, SaveAs, CloseCommand, CloseButton };

// Installs a save-fault hook for its lifetime and clears it on destruction, so resetting the
// Arranged object that holds it ends the fault.
struct HookGuard {
    explicit HookGuard(orva::wine::SaveFaultHook hook) {
        orva::wine::SetSaveFaultHook(std::move(hook));
    }
    ~HookGuard() { orva::wine::SetSaveFaultHook({}); }
};

// The file a wine was saved to earlier, and the fault now in its way.
struct Arranged {
    // The path the wine will be saved to; for the folder-in-the-way case it is a directory.
    QString target;
    // The error number expected in the messages.
    int error = 0;
    // When this is empty, no earlier file exists, and the test instead checks that no file
    // appeared at the target.
    std::optional<QByteArray> previous; // the earlier file, when there is one
    // A non-empty reason makes the row skip, for setups this machine can't make.
    QString skip;
    // A shared_ptr<void> can own any kind of fault holder (mode change, immutable flag, hook,
    // small disk); reset releases it.
    std::shared_ptr<void> hold;
};

fs::path Native(const QString& path) {
    // encodeName gives the path in the local 8-bit file-name encoding, which is what
    // std::filesystem is given here.
    return fs::path(QFile::encodeName(path).toStdString());
}

QByteArray Contents(const QString& path) {
    QFile f(path);
    // A file that can't be opened reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString SavedEarlier(const QString& folder) {
    QDir().mkpath(folder);
    QString p = folder + QStringLiteral("/cellar.orv");
    // Writes a wine named "Cellar, as saved" to cellar.orv in the folder; a failure stops the
    // whole run with qFatal, because no fault can be arranged without this file.
    const int error = orva::wine::WriteWineFile(
        Native(p), TestShell::makeWine({.WineName = QStringLiteral("Cellar, as saved")}));
    if (error != 0)
        qFatal("cannot write the earlier wine file (error %d)", error);
    return p;
}

Arranged Arrange(TestShell& shell, Fault fault) {
    Arranged a;
    const QString folder = shell.path(QStringLiteral("cellar"));
    switch (fault) {
    case Fault::ReadOnlyFolder: {
        a.target = SavedEarlier(folder);
        a.previous = Contents(a.target);
        // For root the immutable flag is used and EPERM is expected; if the flag can't be set, the
        // row is skipped.
        if (orva::test::RunningAsRoot()) {
            // Permission bits do not stop root; the immutable attribute does.
            auto hold = std::make_shared<orva::test::Immutable>(Native(folder));
            if (hold->error() != 0)
                a.skip = QStringLiteral("running as root without the immutable attribute");
            a.hold = hold;
            a.error = EPERM;
        } else {
            // Mode 0555 takes write permission on the folder away from every user, and EACCES is
            // expected.
            a.hold = std::make_shared<orva::test::Mode>(Native(folder), 0555);
            a.error = EACCES;
        }
        break;
    }
    case Fault::ReadOnlyFile: {
        a.target = SavedEarlier(folder);
        a.previous = Contents(a.target);
        if (orva::test::RunningAsRoot()) {
            auto hold = std::make_shared<orva::test::Immutable>(Native(a.target));
            if (hold->error() != 0)
                a.skip = QStringLiteral("running as root without the immutable attribute");
            a.hold = hold;
            a.error = EPERM;
        } else {
            // Mode 0444 makes the earlier file itself read-only.
            a.hold = std::make_shared<orva::test::Mode>(Native(a.target), 0444);
            a.error = EACCES;
        }
        break;
    }
    case Fault::FolderGone: // the USB stick was pulled out
        // The "stick" folder is never created, so there is no earlier file and the save meets
        // ENOENT.
        a.target = shell.path(QStringLiteral("stick/cellar.orv"));
        a.error = ENOENT;
        break;
    case Fault::DiskFullWhileWriting:
        a.target = SavedEarlier(folder);
        a.previous = Contents(a.target);
        // The hook fails only the Write step with ENOSPC and lets every other step through, so the
        // failure comes partway through the save.
        a.hold = std::make_shared<HookGuard>([](orva::wine::SaveStep step) {
            return step == orva::wine::SaveStep::Write ? ENOSPC : 0;
        });
        a.error = ENOSPC;
        break;
    case Fault::DiskFull: {
        // A 64 × 1024 = 65536-byte disk is mounted over the folder before the earlier file is
        // written, so that file lives on it; the break on failure leaves target empty, but skip is
        // already set.
        auto disk = std::make_shared<orva::test::SmallDisk>(Native(folder), 64 * 1024);
        a.hold = disk;
        if (!disk->mounted()) {
            a.skip = QStringLiteral("mounting a small in-memory disk needs root");
            break;
        }
        a.target = SavedEarlier(folder);
        a.previous = Contents(a.target);
        // The disk must report ENOSPC once filled, or the row is skipped rather than testing a
        // save that might succeed.
        if (disk->fillUp() != ENOSPC)
            a.skip = QStringLiteral("the small disk did not fill up");
        a.error = ENOSPC;
        break;
    }
    case Fault::FolderInTheWay:
        // A directory made at the target path itself; it is not a file, so no overwrite question
        // comes and EISDIR is expected.
        a.target = folder + QStringLiteral("/cellar.orv");
        QDir().mkpath(a.target);
        a.error = EISDIR;
        break;
    }
    return a;
}

void CloseThroughWindow(TMDIChild* w) {
    // Triggers the first entry of the window's system menu whose text, with '&' removed, starts
    // with "Close", the same path the close button takes.
    for (QAction* action : w->systemMenu()->actions())
        if (action->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Close"))) {
            action->trigger();
            return;
        }
    // QFAIL returns only from this helper; the failure is recorded, and the calling test carries
    // on until its next check fails.
    QFAIL("no Close entry in the window's system menu");
}

QString SaveWarning(int error) {
    // The message text carries the error number, e.g. "I/O Error type 13 occurred while saving…"
    // for EACCES on Linux.
    return Describe(MessageKind::Warning,
                    QStringLiteral("I/O Error type %1 occurred while saving the wine file. Your "
                                   "data was not saved!")
                        .arg(error),
                    Buttons::Ok, Answer::Ok);
}

QString OverwriteQuestion() {
    return Describe(MessageKind::Warning,
                    QStringLiteral("A file with that name already exists. Overwrite it?"),
                    Buttons::OkCancel, Answer::Cancel);
}

} // namespace

class SaveFaultsTest : public QObject {
    Q_OBJECT

private slots:
    // The enums go in int columns, and rows are named flow first, e.g. "Save As, disk full".
    void failedSaveChangesNothing_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("flow");
        const struct {
            const char* name;
            Fault fault;
        } faults[] = {{"read-only folder", Fault::ReadOnlyFolder},
                      {"read-only file", Fault::ReadOnlyFile},
                      {"folder gone", Fault::FolderGone},
                      {"disk full while writing", Fault::DiskFullWhileWriting},
                      {"disk full", Fault::DiskFull},
                      {"folder in the way", Fault::FolderInTheWay}};
        const struct {
            const char* name;
            Flow flow;
        } flows[] = {{"Save", Flow::Save},
                     {"Save As", Flow::SaveAs},
                     {"Close", Flow::CloseCommand},
                     {"close button", Flow::CloseButton}};
        for (const auto& f : faults)
            for (const auto& w : flows)
                QTest::addRow("%s, %s", w.name, f.name)
                    << static_cast<int>(f.fault) << static_cast<int>(w.flow);
    }

    void failedSaveChangesNothing() {
        QFETCH(int, fault);
        QFETCH(int, flow);
        TestShell shell;
        Arranged a = Arrange(shell, static_cast<Fault>(fault));
        // Skipping comes before any wine is made, so a skipped row leaves nothing behind.
        if (!a.skip.isEmpty())
            QSKIP(qPrintable(a.skip));

        // A changed wine whose file is the target, as after Open and an edit.
        auto changed = TestShell::makeWine({.WineName = QStringLiteral("Cellar, changed")});
        changed.TreatmentType[1] = orva::wine::kTartaricAddition;
        changed.TreatmentName[1] = orva::wine::kTartaricName;
        changed.TargetNames[1] = "pH";
        changed.TargetValues[1] = "3.50";
        TMDIChild* w = shell.addWine(changed, QStringLiteral("cellar.orv"), true);
        // With FileName set to the target, Save writes there without asking for a name.
        w->FileName = a.target;
        w->Calculate();
        w->FillLinesPro(true);
        // The record bytes and the report are taken after the forecast is filled in, so the later
        // checks compare against a fully computed window.
        const auto cells = orva::wine::BuildWineRec(w->WineClass).bytes;
        const QString report = w->Memo->toPlainText();
        // Pauses made while the wine was set up are dropped, so only those of the save flow are
        // compared.
        shell.pauser.pauses.clear();

        // The overwrite question is expected only when a regular file already sits at the target,
        // which rules out the missing folder and the folder in the way.
        const bool exists = QFileInfo(a.target).isFile();
        QStringList expected;
        std::vector<int> pauses;
        switch (static_cast<Flow>(flow)) {
        case Flow::Save:
            shell.form->action(QStringLiteral("FileSave"))->trigger();
            expected << SaveWarning(a.error);
            break;
        case Flow::SaveAs:
            shell.prompter.fileName(a.target);
            if (exists)
                shell.prompter.answer(Answer::Ok);
            // After the failed write a file dialog is expected again; cancelling it ends the flow,
            // and the check that the script is used up requires that second dialog to appear.
            shell.prompter.cancelFileDialog();
            shell.form->action(QStringLiteral("FileSaveAs"))->trigger();
            if (exists)
                expected << OverwriteQuestion();
            expected << SaveWarning(a.error);
            QVERIFY(shell.form->SaveAsCancelled);
            break;
        case Flow::CloseCommand:
            // Yes answers "Save cellar.orv before closing?" and leads into the same
            // name-and-overwrite steps as Save As.
            shell.prompter.answer(Answer::Yes);
            shell.prompter.fileName(a.target);
            if (exists)
                shell.prompter.answer(Answer::Ok);
            shell.prompter.cancelFileDialog();
            shell.form->action(QStringLiteral("FileClose"))->trigger();
            expected << Describe(MessageKind::Warning,
                                 QStringLiteral("Save cellar.orv before closing?"), Buttons::YesNo,
                                 Answer::Yes);
            if (exists)
                expected << OverwriteQuestion();
            expected << SaveWarning(a.error);
            break;
        case Flow::CloseButton:
            shell.prompter.answer(Answer::Yes);
            shell.prompter.fileName(a.target);
            if (exists)
                shell.prompter.answer(Answer::Ok);
            shell.prompter.cancelFileDialog();
            CloseThroughWindow(w);
            expected << Describe(MessageKind::Warning,
                                 QStringLiteral("Save the changes to cellar.orv?"),
                                 Buttons::YesNoCancel, Answer::Yes);
            // The close button uses a three-button question and ends with an error message of its
            // own wording instead of the warning.
            if (exists)
                expected << OverwriteQuestion();
            expected << Describe(
                MessageKind::Error,
                QStringLiteral("I/O Error type %1 - The file did not get saved.").arg(a.error),
                Buttons::Ok, Answer::Ok);
            // This flow is expected to record one pause of 200.
            pauses = {200};
            break;
        }

        // Messages must match in order and in full, and every scripted answer, name and cancel
        // must have been consumed.
        QCOMPARE(shell.prompter.described(), expected);
        QVERIFY(shell.prompter.scriptUsedUp());
        QCOMPARE(shell.pauser.pauses, pauses); // no "File Saved"
        // An earlier file must be unchanged byte for byte; where none existed, none may have been
        // created.
        if (a.previous)
            QCOMPARE(Contents(a.target), *a.previous);
        else
            QVERIFY(!QFileInfo(a.target).isFile());

        // The window is still open with the wine as it was.
        QCOMPARE(shell.form->WineWindowCount(), 1);
        QVERIFY(shell.form->wineWindows().contains(w));
        QVERIFY(orva::wine::BuildWineRec(w->WineClass).bytes == cells);
        QCOMPARE(w->Memo->toPlainText(), report);
        QCOMPARE(w->windowTitle(), QStringLiteral("cellar.orv"));
        QCOMPARE(w->FileName, a.target);
        QVERIFY(w->WineClass.Modified);

        // Once the fault is gone, Save writes the wine that stayed in memory.
        a.hold.reset();
        shell.prompter.clear();
        // Only these three faults are retried, since in each of them an earlier file sits at the
        // target.
        if (static_cast<Fault>(fault) == Fault::ReadOnlyFolder ||
            static_cast<Fault>(fault) == Fault::ReadOnlyFile ||
            static_cast<Fault>(fault) == Fault::DiskFullWhileWriting) {
            // Save now shows no message, clears the modified mark and writes exactly the record
            // held in memory since the failure.
            shell.form->action(QStringLiteral("FileSave"))->trigger();
            QVERIFY(shell.prompter.messages.empty());
            QVERIFY(!w->WineClass.Modified);
            const auto read = orva::wine::OrvaFileOpen(Native(a.target));
            QCOMPARE(read.error, 0);
            QVERIFY(read.rec.bytes == cells);
        }
    }
};

// QTEST_MAIN runs each private slot once per data row, and the .moc include supplies the
// meta-object code for the class defined in this file.
QTEST_MAIN(SaveFaultsTest)
#include "save_faults_test.moc"
