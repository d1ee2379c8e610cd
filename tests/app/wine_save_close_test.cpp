// Saving and closing wine windows: Save, Save As, Close, closing a window
// through its own close button, and Exit.

#include "support/test_shell.h"

#include "wine/wine_file.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include <cerrno>

using namespace orva::app;
using namespace orva::app::test;
using orva::wine::TWineClass;

namespace {

const QString kOverwrite = QStringLiteral("A file with that name already exists. Overwrite it?");

// Builds the expected description of the overwrite question, a warning with OK and Cancel and
// Cancel as its last argument.
QString OverwriteQuestion() {
    return Describe(MessageKind::Warning, kOverwrite, Buttons::OkCancel, Answer::Cancel);
}

QByteArray Contents(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as an empty array, so comparisons against a missing file
    // see empty contents.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TWineClass ReadBack(const QString& path) {
    // When the read reports an error, the wine returned is a default TWineClass.
    const auto read = orva::wine::OrvaFileOpen(QFile::encodeName(path).toStdString());
    TWineClass wine;
    if (read.error == 0)
        orva::wine::FillData(wine, read.rec);
    return wine;
}

bool SameCells(const TWineClass& a, const TWineClass& b) {
    // Two wines count as the same when their built records match byte for byte.
    return orva::wine::BuildWineRec(a).bytes == orva::wine::BuildWineRec(b).bytes;
}

// Closes a wine window through its own system menu, as its close button does.
void CloseThroughWindow(TMDIChild* w) {
    // The & mnemonic is removed before matching, so an entry such as "&Close" is found. Only the
    // first match is triggered, and the test fails if no entry matches.
    for (QAction* a : w->systemMenu()->actions())
        if (a->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Close"))) {
            a->trigger();
            return;
        }
    QFAIL("no Close entry in the window's system menu");
}

} // namespace

class WineSaveCloseTest : public QObject {
    Q_OBJECT

private slots:
    // Ctrl+S on a new wine runs Save As; the name dry white becomes
    // dry white.orv, the caption follows, and "File Saved" shows for 400 ms.
    void savingANewWine() {
        TestShell shell;
        TMDIChild* w = shell.newWine();
        // Pauses recorded while the new wine was made are dropped, so only the save's pause is
        // counted.
        shell.pauser.pauses.clear();
        shell.prompter.fileName(shell.path(QStringLiteral("dry white")));
        QString statusDuringPause;
        // The status bar is read during the pause, because the message has gone once the pause is
        // over.
        shell.pauser.onPause = [&](int) {
            statusDuringPause = shell.form->statusBar()->currentMessage();
        };
        QTest::keyClick(shell.form.get(), Qt::Key_S, Qt::ControlModifier);

        const QString saved = shell.path(QStringLiteral("dry white.orv"));
        // A saved wine file is expected to be exactly 993 bytes.
        QCOMPARE(Contents(saved).size(), 993);
        QCOMPARE(w->windowTitle(), QStringLiteral("dry white.orv"));
        QCOMPARE(w->FileName, saved);
        QVERIFY(!w->WineClass.Modified);
        QVERIFY(SameCells(ReadBack(saved), w->WineClass));
        QCOMPARE(shell.pauser.pauses, std::vector<int>{400});
        QCOMPARE(statusDuringPause, QStringLiteral("File Saved"));
        QCOMPARE(shell.form->statusBar()->currentMessage(), QString());
        QVERIFY(shell.prompter.messages.empty());
        // Only the Save As dialog was shown; nothing else asked anything.
        QCOMPARE(shell.prompter.fileDialogs.size(), size_t(1));
        const auto& dialog = shell.prompter.fileDialogs[0];
        QVERIFY(dialog.save);
        QCOMPARE(dialog.filter, QStringLiteral("ORVA files (*.orv)"));
        // For a new wine the dialog starts in the documents folder. Afterwards the folder used for
        // opening is the folder the file was saved in.
        QCOMPARE(dialog.folder, TMainForm::GetDocumentsFolder());
        QCOMPARE(shell.form->openFolder(), shell.dir.path());
        QVERIFY(!shell.form->SaveAsCancelled);
    }

    void saveOverwritesTheWinesOwnFileWithoutAsking() {
        TestShell shell;
        const QString path =
            shell.writeWineFile(QStringLiteral("merlot.orv"), TestShell::makeWine());
        TMDIChild* w = shell.openWine(path);
        // The cell is edited directly and the mark set by hand, so no dialog or undo entry is
        // involved.
        w->WineClass.pH[0] = "3.70";
        w->WineClass.Modified = true;
        shell.form->action(QStringLiteral("FileSave"))->trigger();
        QVERIFY(shell.prompter.messages.empty());
        // Save writes straight to the wine's own file: the only file dialog was the one that
        // opened it.
        QCOMPARE(shell.prompter.fileDialogs.size(), size_t(1)); // the open dialog only
        QCOMPARE(ReadBack(path).pH[0].str(), std::string("3.70"));
        QVERIFY(!w->WineClass.Modified);
        QCOMPARE(shell.pauser.pauses, std::vector<int>{400});
    }

    void saveAsOntoAnExistingFileAsks() {
        TestShell shell;
        const QString cellar = shell.path(QStringLiteral("cellar"));
        QVERIFY(QDir().mkpath(cellar));
        const QString taken = shell.writeWineFile(QStringLiteral("cellar/taken.orv"),
                                                  TestShell::makeWine({.WineName = "Old"}));
        const QByteArray before = Contents(taken);
        TMDIChild* w = shell.openWine(taken);
        QVERIFY(w);
        w->WineClass.WineName = "New";

        // Cancel brings the dialog back; OK overwrites.
        shell.prompter.fileName(taken);
        shell.prompter.answer(Answer::Cancel);
        shell.prompter.fileName(taken);
        shell.prompter.answer(Answer::Ok);
        shell.form->action(QStringLiteral("FileSaveAs"))->trigger();
        QCOMPARE(shell.prompter.described(),
                 (QStringList{OverwriteQuestion(), OverwriteQuestion()}));
        // Three dialogs in all: the one that opened the wine and two Save As dialogs.
        QCOMPARE(shell.prompter.fileDialogs.size(), size_t(3));
        // The save dialog starts in the folder of the wine's own file.
        QCOMPARE(shell.prompter.fileDialogs[1].folder, cellar);
        QVERIFY(Contents(taken) != before);
        QCOMPARE(ReadBack(taken).WineName.str(), std::string("New"));
    }

    void saveAsCancelledAtTheQuestionWritesNothing() {
        TestShell shell;
        const QString taken =
            shell.writeWineFile(QStringLiteral("taken.orv"), TestShell::makeWine());
        const QByteArray before = Contents(taken);
        TMDIChild* w = shell.newWine();
        // The name has no extension; once .orv is added it collides with taken.orv. Cancel at the
        // question reopens the dialog, and cancelling that dialog ends the Save As.
        shell.prompter.fileName(shell.path(QStringLiteral("taken"))); // extension added
        shell.prompter.answer(Answer::Cancel);
        shell.prompter.cancelFileDialog();
        shell.form->FileSaveAsExecute();
        QCOMPARE(shell.prompter.described(), QStringList{OverwriteQuestion()});
        QVERIFY(shell.form->SaveAsCancelled);
        QCOMPARE(Contents(taken), before);
        QCOMPARE(w->windowTitle(), QStringLiteral("Unsaved Wine 1"));
        QVERIFY(w->WineClass.Modified);
    }

    void saveAsOntoTheFileOfAnotherWindow() {
        TestShell shell;
        const QString path = shell.writeWineFile(QStringLiteral("dry.orv"), TestShell::makeWine());
        QVERIFY(shell.openWine(path));
        TMDIChild* w = shell.newWine();
        // The name differs from the open window's file only in case, yet it is refused as the same
        // file. Nothing is written under the new name, and the window keeps the name "unsaved".
        const QString otherCase = shell.path(QStringLiteral("DRY.ORV"));
        shell.prompter.fileName(otherCase);
        shell.prompter.cancelFileDialog();
        shell.form->FileSaveAsExecute();
        QCOMPARE(shell.prompter.described(),
                 QStringList{Describe(MessageKind::Information,
                                      QStringLiteral("That file is open in another window. Please "
                                                     "choose another file name or close that "
                                                     "window. ") +
                                          otherCase,
                                      Buttons::Ok, Answer::Ok)});
        // After the information message the dialog comes back once more and is cancelled.
        QCOMPARE(shell.prompter.fileDialogs.size(), size_t(3)); // open, save, save again
        QVERIFY(!QFile::exists(otherCase));
        QCOMPARE(w->FileName, QStringLiteral("unsaved"));
    }

    void saveErrorsLeaveTheWindowAsItWas_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        // A folder that does not exist gives ENOENT; a directory standing where the file should go
        // gives EISDIR. The message text carries that number.
        QTest::newRow("missing folder") << "no such folder/dry.orv" << ENOENT;
        QTest::newRow("a folder in the way") << "cellar.orv" << EISDIR;
    }
    void saveErrorsLeaveTheWindowAsItWas() {
        QFETCH(QString, name);
        QFETCH(int, error);
        TestShell shell;
        // The directory is made for every row, but only the second row saves onto it.
        QVERIFY(QDir(shell.dir.path()).mkdir(QStringLiteral("cellar.orv")));
        TMDIChild* w = shell.newWine();
        shell.pauser.pauses.clear();
        shell.prompter.fileName(shell.path(name));
        shell.prompter.cancelFileDialog();
        shell.form->FileSaveAsExecute();
        QCOMPARE(shell.prompter.described(),
                 QStringList{Describe(MessageKind::Warning,
                                      QStringLiteral("I/O Error type %1 occurred while saving the "
                                                     "wine file. Your data was not saved!")
                                          .arg(error),
                                      Buttons::Ok, Answer::Ok)});
        // The dialog opens again after the error and is then cancelled.
        QCOMPARE(shell.prompter.fileDialogs.size(), size_t(2)); // the dialog came back
        QCOMPARE(w->windowTitle(), QStringLiteral("Unsaved Wine 1"));
        QCOMPARE(w->FileName, QStringLiteral("unsaved"));
        QVERIFY(w->WineClass.Modified);
        // Nothing was saved, so no "File Saved" pause was recorded.
        QVERIFY(shell.pauser.pauses.empty());
        QVERIFY(QFileInfo(shell.path(QStringLiteral("cellar.orv"))).isDir());
    }

    void closingAnUnchangedWineAsksNothing() {
        TestShell shell;
        const QString path =
            shell.writeWineFile(QStringLiteral("merlot.orv"), TestShell::makeWine());
        QVERIFY(shell.openWine(path));
        shell.form->action(QStringLiteral("FileClose"))->trigger();
        QVERIFY(shell.prompter.messages.empty());
        QCOMPARE(shell.form->WineWindowCount(), 0);
        QVERIFY(shell.form->wineWindows().isEmpty());
        QVERIFY(shell.form->activeWineWindow() == nullptr);
        // With no wine window left, the file and treatment actions are disabled and the general
        // ones stay enabled.
        for (const char* name : {"FileClose", "FileSave", "FileSaveAs", "TartaricAddn", "MLF",
                                 "KHTa", "EditTreatment", "DeleteTreatment"})
            QVERIFY2(!shell.form->action(QString::fromLatin1(name))->isEnabled(), name);
        for (const char* name : {"FileNew", "FileOpen", "FileExit", "SetDefaults", "BCTACalc",
                                 "HelpAbout", "WindowCascade"})
            QVERIFY2(shell.form->action(QString::fromLatin1(name))->isEnabled(), name);
    }

    void closingAChangedWine_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("nameGiven");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        // Columns: the answer to the question, whether a file name is queued, whether the window
        // closes, and whether kept.orv gets written.
        QTest::newRow("No") << false << false << true << false;
        QTest::newRow("Yes, dialog cancelled") << true << false << false << false;
        QTest::newRow("Yes, saved") << true << true << true << true;
    }
    void closingAChangedWine() {
        QFETCH(bool, yes);
        QFETCH(bool, nameGiven);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        TestShell shell;
        shell.newWine();
        // Only one answer is queued. In the row "Yes, dialog cancelled" no name is queued, and the
        // test expects one file dialog and the window still open.
        shell.prompter.answer(yes ? Answer::Yes : Answer::No);
        const QString target = shell.path(QStringLiteral("kept.orv"));
        if (nameGiven)
            shell.prompter.fileName(target);
        shell.form->FileCloseExecute();
        // Close from the menu asks with Yes and No only, while the window's close button offers
        // Yes, No and Cancel.
        QCOMPARE(shell.prompter.described().first(),
                 Describe(MessageKind::Warning,
                          QStringLiteral("Save Unsaved Wine 1 before closing?"), Buttons::YesNo,
                          Answer::Yes));
        QCOMPARE(shell.prompter.messages.size(), size_t(1));
        QCOMPARE(shell.form->WineWindowCount(), closed ? 0 : 1);
        QCOMPARE(QFile::exists(target), written);
        QCOMPARE(shell.prompter.fileDialogs.size(), size_t(yes ? 1 : 0));
    }

    // Yes always runs Save As, even for a wine that has its file.
    void closingAChangedWineWithAFileStillAsksForAName() {
        TestShell shell;
        const QString path =
            shell.writeWineFile(QStringLiteral("merlot.orv"), TestShell::makeWine());
        TMDIChild* w = shell.openWine(path);
        w->WineClass.Modified = true;
        shell.prompter.answer(Answer::Yes);
        shell.prompter.cancelFileDialog();
        shell.form->FileCloseExecute();
        // The question names the file, and Yes still brings a save dialog, the second dialog after
        // the one that opened the wine.
        QCOMPARE(shell.prompter.texts(), QStringList{"Save merlot.orv before closing?"});
        QCOMPARE(shell.prompter.fileDialogs.size(), size_t(2));
        QVERIFY(shell.prompter.fileDialogs[1].save);
        QCOMPARE(shell.form->WineWindowCount(), 1);
    }

    // The window's own close button (its system menu's Close).
    void closeButton_data() {
        // The answer is stored as an int in the data table and turned back into an Answer below.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("nameGiven");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Cancel") << int(Answer::Cancel) << false << false;
        QTest::newRow("No") << int(Answer::No) << false << true;
        QTest::newRow("Yes, dialog cancelled") << int(Answer::Yes) << false << false;
        QTest::newRow("Yes, saved") << int(Answer::Yes) << true << true;
    }
    void closeButton() {
        QFETCH(int, answer);
        QFETCH(bool, nameGiven);
        QFETCH(bool, closed);
        TestShell shell;
        TMDIChild* w = shell.newWine();
        shell.pauser.pauses.clear();
        shell.prompter.answer(Answer(answer));
        if (nameGiven)
            shell.prompter.fileName(shell.path(QStringLiteral("kept")));
        CloseThroughWindow(w);
        // Every row expects Answer::Yes as the last argument, whatever answer the row gives, so
        // that argument does not follow the answer.
        QCOMPARE(shell.prompter.described(),
                 QStringList{Describe(MessageKind::Warning,
                                      QStringLiteral("Save the changes to Unsaved Wine 1?"),
                                      Buttons::YesNoCancel, Answer::Yes)});
        QCOMPARE(shell.form->WineWindowCount(), closed ? 0 : 1);
        QCOMPARE(QFile::exists(shell.path(QStringLiteral("kept.orv"))), nameGiven);
        // A 200 ms pause is recorded only when the wine was saved, shorter than the 400 ms of
        // Save.
        QCOMPARE(shell.pauser.pauses, nameGiven ? std::vector<int>{200} : std::vector<int>{});
        if (!closed)
            QVERIFY(w->isVisible());
    }

    void closeButtonChecksTheOtherWindowsCaptions() {
        TestShell shell;
        const QString path = shell.writeWineFile(QStringLiteral("dry.orv"), TestShell::makeWine());
        QVERIFY(shell.openWine(path));
        TMDIChild* w = shell.newWine();
        shell.pauser.pauses.clear();
        // The name is in another folder and differs from dry.orv only in case, and it is still
        // refused with a message that names the wine window.
        const QString elsewhere = shell.path(QStringLiteral("elsewhere/DRY.orv"));
        shell.prompter.answer(Answer::Yes);
        shell.prompter.fileName(elsewhere);
        shell.prompter.cancelFileDialog();
        CloseThroughWindow(w);
        QCOMPARE(shell.prompter.described().value(1),
                 Describe(MessageKind::Information,
                          QStringLiteral("A wine with that file name is open in another window. "
                                         "Please choose another file name or close that window. ") +
                              elsewhere,
                          Buttons::Ok, Answer::Ok));
        QCOMPARE(shell.prompter.messages.size(), size_t(2));
        // One 200 ms pause is expected here even though the dialog was cancelled.
        QCOMPARE(shell.pauser.pauses, std::vector<int>{200});
        // Both windows stay open.
        QCOMPARE(shell.form->WineWindowCount(), 2);
    }

    void closeButtonOverwriteAndErrors() {
        TestShell shell;
        const QString taken = shell.writeWineFile(QStringLiteral("taken.orv"),
                                                  TestShell::makeWine({.WineName = "Old"}));
        const QByteArray before = Contents(taken);
        TMDIChild* w = shell.newWine();
        shell.pauser.pauses.clear();
        // Answers in order: Yes to the question; the taken name with Cancel at the overwrite
        // question; a name in a missing folder, which gives the error; the taken name again with
        // OK.
        shell.prompter.answer(Answer::Yes);
        shell.prompter.fileName(taken);
        shell.prompter.answer(Answer::Cancel); // keep the old file
        shell.prompter.fileName(shell.path(QStringLiteral("no such folder/dry.orv")));
        shell.prompter.fileName(taken);
        shell.prompter.answer(Answer::Ok);
        CloseThroughWindow(w);
        // Through the close button a write failure is reported as an Error with its own wording,
        // not as the Save As warning.
        QCOMPARE(
            shell.prompter.described(),
            (QStringList{
                Describe(MessageKind::Warning,
                         QStringLiteral("Save the changes to Unsaved Wine 1?"),
                         Buttons::YesNoCancel, Answer::Yes),
                OverwriteQuestion(),
                Describe(
                    MessageKind::Error,
                    QStringLiteral("I/O Error type %1 - The file did not get saved.").arg(ENOENT),
                    Buttons::Ok, Answer::Ok),
                OverwriteQuestion()}));
        // Three pauses of 200 ms are expected for this sequence.
        QCOMPARE(shell.pauser.pauses, (std::vector<int>{200, 200, 200}));
        QVERIFY(Contents(taken) != before);
        QCOMPARE(shell.form->WineWindowCount(), 0);
    }

    // Exit with two changed wines: the first is saved on the way, Cancel at
    // the second keeps the program running with both windows as they were.
    void exitCancelledAtTheSecondWine() {
        TestShell shell;
        TMDIChild* first = shell.newWine();
        TMDIChild* second = shell.newWine();
        shell.prompter.answer(Answer::Yes);
        shell.prompter.fileName(shell.path(QStringLiteral("second")));
        shell.prompter.answer(Answer::Cancel);
        shell.form->action(QStringLiteral("FileExit"))->trigger();
        // The windows are asked about last first: Unsaved Wine 2, answered Yes and saved as
        // second.orv, then Unsaved Wine 1, answered Cancel.
        QCOMPARE(shell.prompter.texts(), (QStringList{"Save the changes to Unsaved Wine 2?",
                                                      "Save the changes to Unsaved Wine 1?"}));
        QVERIFY(shell.form->isVisible());
        QCOMPARE(shell.form->WineWindowCount(), 2);
        // second.orv exists, yet the window keeps its caption, its name "unsaved" and its modified
        // mark.
        QVERIFY(QFile::exists(shell.path(QStringLiteral("second.orv"))));
        QVERIFY(second->WineClass.Modified);
        QCOMPARE(second->windowTitle(), QStringLiteral("Unsaved Wine 2"));
        QCOMPARE(second->FileName, QStringLiteral("unsaved"));
        QVERIFY(first->isVisible() && second->isVisible());
    }

    // Exit from the Wine menu with the keyboard: an unchanged wine and a
    // changed one answered No let the program end.
    void exitFromTheMenu() {
        TestShell shell;
        const QString path =
            shell.writeWineFile(QStringLiteral("merlot.orv"), TestShell::makeWine());
        QVERIFY(shell.openWine(path));
        QVERIFY(shell.newWine());
        shell.prompter.answer(Answer::No);
        // Opening the menu through the menu bar and pressing X selects Exit. QTRY_VERIFY waits,
        // because the menu opening and the window closing both happen through the event loop.
        QMenu* wineMenu = shell.form->findChild<QMenu*>(QStringLiteral("WineMenu"));
        QVERIFY(wineMenu);
        shell.form->menuBar()->setActiveAction(wineMenu->menuAction());
        QTRY_VERIFY(wineMenu->isVisible());
        QTest::keyClick(wineMenu, Qt::Key_X);
        QTRY_VERIFY(!shell.form->isVisible());
        // The unchanged merlot.orv asks nothing; only the new wine is asked about, and its No lets
        // the program end.
        QCOMPARE(shell.prompter.texts(), QStringList{"Save the changes to Unsaved Wine 2?"});
    }
};

QTEST_MAIN(WineSaveCloseTest)
#include "wine_save_close_test.moc"
