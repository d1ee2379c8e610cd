// Wine windows: New through the Initial Data dialog, Open with its checks,
// the report view and the placement of new windows.

#include "support/test_shell.h"

#include "app/dialogs/initial_data_dialog.h"
#include "forecast/calculate.h"
#include "report/wine_report.h"
#include "text/codepage.h"
#include "wine/wine_file.h"

#include <QAction>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cerrno>

using namespace orva::app;
using namespace orva::app::test;
using orva::wine::TWineClass;

namespace {

// Builds the text the report view is expected to hold: the report's own line builder runs on the
// wine with the given flags, and each line is converted from code page 1252 to UTF-8. The lines
// are joined with single newlines and no trailing newline, so the window's Memo must match line
// for line.
QString ReportText(const TWineClass& wine, std::uint16_t flags) {
    QStringList lines;
    for (const auto& l : orva::report::FillLinesPro(wine, flags))
        lines << QString::fromStdString(orva::wine::Cp1252ToUtf8(l));
    return lines.join(QLatin1Char('\n'));
}

// True only when each of the twelve wine actions is enabled, and false at the first disabled one.
// Every name must resolve to an action, because the result of form.action is dereferenced without
// a check.
bool WineActionsEnabled(TMainForm& form) {
    for (const char* name :
         {"FileClose", "FileSave", "FileSaveAs", "TartaricAddn", "MalicAddn", "LMalicAddn", "MLF",
          "KHTa", "K2CO3Addn", "K2CO3H2OAddn", "EditTreatment", "DeleteTreatment"})
        if (!form.action(QString::fromLatin1(name))->isEnabled())
            return false;
    return true;
}

// The mirror of WineActionsEnabled: true only when none of the twelve is enabled. A mix of enabled
// and disabled actions makes both helpers return false.
bool WineActionsDisabled(TMainForm& form) {
    for (const char* name :
         {"FileClose", "FileSave", "FileSaveAs", "TartaricAddn", "MalicAddn", "LMalicAddn", "MLF",
          "KHTa", "K2CO3Addn", "K2CO3H2OAddn", "EditTreatment", "DeleteTreatment"})
        if (form.action(QString::fromLatin1(name))->isEnabled())
            return false;
    return true;
}

// Starts from the shell's standard wine and puts a tartaric addition in slot 1 with a target of pH
// 3.45. Calculate then fills in the forecast. The report test shows slot 0 as the Initial Data
// row.
TWineClass TartaricExample() {
    TWineClass wine = TestShell::makeWine();
    wine.TreatmentType[1] = orva::wine::kTartaricAddition;
    wine.TreatmentName[1] = orva::wine::kTartaricName;
    wine.TargetNames[1] = "pH";
    wine.TargetValues[1] = "3.45";
    orva::forecast::Calculate(wine);
    return wine;
}

} // namespace

class WineWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Records the nine fields in dialog order before pressing Cancel. This gives the defaults: an
    // empty name, 13.0 alcohol, 3.00 tartaric, 50 ionic strength, and the other five empty.
    void newDialogOpensWithTheDefaultsAndCancelMakesNoWindow() {
        TestShell shell;
        QStringList shown;
        // The handler must be registered before the trigger, because the modal dialog blocks
        // inside trigger() until it is closed.
        OnNextModal<TInitialDataDlg>([&shown](TInitialDataDlg* d) {
            for (QLineEdit* e : {d->WineName, d->Alcohol, d->Tartaric, d->IonicStrength, d->pH,
                                 d->TA, d->Malic, d->K, d->BufCpy})
                shown << e->text();
            QTest::mouseClick(d->CancelBtn, Qt::LeftButton);
        });
        shell.form->action(QStringLiteral("FileNew"))->trigger();
        QCOMPARE(shown, (QStringList{"", "13.0", "3.00", "50", "", "", "", "", ""}));
        QCOMPARE(shell.form->WineWindowCount(), 0);
        QVERIFY(shell.form->wineWindows().isEmpty());
        // With no window left, every wine command must be back to disabled.
        QVERIFY(WineActionsDisabled(*shell.form));
    }

    // Ctrl+N, the fields typed in and Enter: a new modified wine named
    // Unsaved Wine 1 whose report is drawn without the edited mark.
    void newThroughTheKeyboard() {
        TestShell shell;
        OnNextModal<TInitialDataDlg>([](TInitialDataDlg* d) {
            QTest::keyClicks(d->WineName, QStringLiteral("Merlot 2023"));
            // These three fields start with defaults (13.0, 3.00, 50). selectAll makes the typed
            // text replace the default instead of being inserted beside it.
            for (auto [edit, text] :
                 {std::pair{d->Alcohol, "13.5"}, {d->Tartaric, "2.5"}, {d->IonicStrength, "50"}}) {
                edit->selectAll();
                QTest::keyClicks(edit, QString::fromLatin1(text));
            }
            // These five fields start empty, as the cancel test shows, so typing straight in is
            // enough.
            for (auto [edit, text] : {std::pair{d->pH, "3.65"},
                                      {d->TA, "5.2"},
                                      {d->Malic, "2.1"},
                                      {d->K, "1.45"},
                                      {d->BufCpy, "45"}})
                QTest::keyClicks(edit, QString::fromLatin1(text));
            // Return in the last field accepts the dialog without a click on OK.
            QTest::keyClick(d->BufCpy, Qt::Key_Return);
        });
        // The key goes to the main form, so the New command is reached through its Ctrl+N
        // shortcut.
        QTest::keyClick(shell.form.get(), Qt::Key_N, Qt::ControlModifier);

        QCOMPARE(shell.form->WineWindowCount(), 1);
        TMDIChild* w = shell.form->activeWineWindow();
        QVERIFY(w != nullptr);
        QCOMPARE(w->windowTitle(), QStringLiteral("Unsaved Wine 1"));
        QCOMPARE(w->FileName, QStringLiteral("unsaved"));
        QVERIFY(w->WineClass.Modified);
        // Exactly one pause was requested, of 200, while the new window was made.
        QCOMPARE(shell.pauser.pauses, std::vector<int>{200});
        // The typed values equal makeWine's, so the stored records are compared byte for byte. Any
        // field that was read differently would show up here.
        const TWineClass expected = TestShell::makeWine();
        QVERIFY(orva::wine::BuildWineRec(w->WineClass).bytes ==
                orva::wine::BuildWineRec(expected).bytes);
        // A new window draws its report with flags 7, the same flags ReportText is given.
        QCOMPARE(w->Memo->toPlainText(), ReportText(expected, 7));
        // The first fill leaves the document unmodified, unlike the FillLinesPro(true) redraw in
        // the report test.
        QVERIFY(!w->Memo->document()->isModified());
        QVERIFY(WineActionsEnabled(*shell.form));
        QVERIFY(shell.prompter.messages.empty());
    }

    // A new wine's title number is the count of open windows plus one, not a running counter.
    void newNamesCountTheOpenWindows() {
        TestShell shell;
        TMDIChild* first = shell.newWine();
        shell.newWine();
        TMDIChild* third = shell.newWine();
        QVERIFY(first && third);
        QCOMPARE(third->windowTitle(), QStringLiteral("Unsaved Wine 3"));

        // Closing the first of three, the next new wine is Unsaved Wine 3 again.
        shell.form->mdiArea()->setActiveSubWindow(first);
        // Primes the prompter with No for any question that closing the modified, unsaved wine
        // asks, so the close goes ahead.
        shell.prompter.answer(Answer::No);
        shell.form->FileCloseExecute();
        QCOMPARE(shell.form->WineWindowCount(), 2);
        // Two windows are open, so 2 + 1 = 3, the same title the remaining third window already
        // carries.
        TMDIChild* next = shell.newWine();
        QVERIFY(next != nullptr);
        QCOMPARE(next->windowTitle(), QStringLiteral("Unsaved Wine 3"));
        QCOMPARE(shell.form->WineWindowCount(), 3);
    }

    // For the window with index before, the offset is 30 × (before % 8). Index 7 sits at (210,
    // 210), index 8 goes back to (0, 0), and index 11 is at (90, 90). The size stays 710 × 236
    // throughout.
    void windowsCascadeInStepsOf30AndStartAgainWithTheEighth() {
        TestShell shell;
        for (int before = 0; before < 12; ++before) {
            TMDIChild* w = shell.addWine(TestShell::makeWine());
            const int edge = 30 * (before % 8);
            QCOMPARE(w->pos(), QPoint(edge, edge));
            QCOMPARE(w->size(), QSize(710, 236));
        }
    }

    void openReadsTheFile() {
        TestShell shell;
        const TWineClass wine = TartaricExample();
        const QString path = shell.writeWineFile(QStringLiteral("merlot.orv"), wine);
        // Queues the path that the next file dialog will return. Ctrl+O then reaches Open through
        // its shortcut.
        shell.prompter.fileName(path);
        QTest::keyClick(shell.form.get(), Qt::Key_O, Qt::ControlModifier);

        QCOMPARE(shell.form->WineWindowCount(), 1);
        TMDIChild* w = shell.form->activeWineWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("merlot.orv"));
        QCOMPARE(w->FileName, path);
        // An opened wine starts unmodified, while a new one starts modified.
        QVERIFY(!w->WineClass.Modified);
        QCOMPARE(w->Memo->toPlainText(), ReportText(wine, 7));
        QVERIFY(!w->Memo->document()->isModified());
        QVERIFY(WineActionsEnabled(*shell.form));
        QVERIFY(shell.prompter.messages.empty());

        // The open dialog starts in the documents folder, then where the last
        // wine was opened.
        QCOMPARE(shell.prompter.fileDialogs.size(), size_t(1));
        // Only one dialog has been shown so far, the one behind Ctrl+O.
        const auto& dialog = shell.prompter.fileDialogs[0];
        QVERIFY(!dialog.save);
        QCOMPARE(dialog.title, QStringLiteral("Open a wine file"));
        QCOMPARE(dialog.filter, QStringLiteral("ORVA files (*.orv)"));
        QCOMPARE(dialog.folder, TMainForm::GetDocumentsFolder());
        // A successful open moves the remembered folder to the folder of the opened file.
        QCOMPARE(shell.form->openFolder(), shell.dir.path());
        shell.form->FileOpenExecute(); // cancelled
        // With no queued file name the second dialog returns nothing, but it still opened in the
        // remembered folder.
        QCOMPARE(shell.prompter.fileDialogs.back().folder, shell.dir.path());
        QCOMPARE(shell.form->WineWindowCount(), 1);
    }

    // Opening a path that is already open is refused before any window is made. The message ends
    // with two spaces followed by the path.
    void openingAnOpenFileAgainIsRefused() {
        TestShell shell;
        const QString path =
            shell.writeWineFile(QStringLiteral("merlot.orv"), TestShell::makeWine());
        // openWine gives the new window, or null when the open fails.
        QVERIFY(shell.openWine(path));
        QVERIFY(!shell.openWine(path));
        QCOMPARE(shell.prompter.described(),
                 QStringList{Describe(MessageKind::Information,
                                      QStringLiteral("A file with that name is already open. It "
                                                     "must be closed or saved under another name "
                                                     "before opening again.  ") +
                                          path,
                                      Buttons::Ok, Answer::Ok)});
        QCOMPARE(shell.form->WineWindowCount(), 1);
    }

    // The same file under a path differing in letter case opens a second
    // window (the comparison is exact).
    void theSamePathInAnotherCaseOpensAgain() {
        TestShell shell;
        const QString path =
            shell.writeWineFile(QStringLiteral("merlot.orv"), TestShell::makeWine());
        // Opening goes by the exact path string, so a second name for the same bytes is not seen
        // as a file that is already open.
        const QString other = shell.path(QStringLiteral("MERLOT.orv"));
        // On Unix QFile::link makes a symbolic link, so the upper-case name reaches the same bytes
        // on a case-sensitive disk.
        QVERIFY(QFile::link(path, other)); // the same file, as a case-blind disk would see it
        QVERIFY(shell.openWine(path));
        TMDIChild* second = shell.openWine(other);
        QVERIFY(second != nullptr);
        QCOMPARE(second->windowTitle(), QStringLiteral("MERLOT.orv"));
        QCOMPARE(shell.form->WineWindowCount(), 2);
        QVERIFY(shell.prompter.messages.empty());
    }

    // Each name is resolved under the shell's temporary folder. The folder row relies on the
    // directory that the test body creates.
    void openingAMissingFile_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << "missing.orv";
        QTest::newRow("missing folder") << "no such folder/merlot.orv";
        QTest::newRow("a folder") << "cellar.orv";
    }
    void openingAMissingFile() {
        QFETCH(QString, name);
        TestShell shell;
        // Made for every row, so the cellar.orv row finds a directory where a file is expected.
        // The other two rows never touch it.
        QVERIFY(QDir(shell.dir.path()).mkdir(QStringLiteral("cellar.orv")));
        // A missing file, a missing folder and a directory all give the same Information message.
        QVERIFY(!shell.openWine(shell.path(name)));
        QCOMPARE(
            shell.prompter.described(),
            QStringList{Describe(MessageKind::Information, QStringLiteral("Can not locate file."),
                                 Buttons::Ok, Answer::Ok)});
        QCOMPARE(shell.form->WineWindowCount(), 0);
        QVERIFY(WineActionsDisabled(*shell.form));
    }

    void aFileThatCannotBeReadIsReported() {
        TestShell shell;
        // The window opened first shows that a failed open leaves the existing window and its
        // enabled commands alone.
        QVERIFY(shell.newWine()); // one window already open
        QFile shortFile(shell.path(QStringLiteral("short.orv")));
        QVERIFY(shortFile.open(QIODevice::WriteOnly));
        // 100 bytes are too short for a wine record, so the read fails after the file was found.
        // The result is an Error carrying ENODATA, not the Information message a missing file
        // gives.
        shortFile.write(QByteArray(100, 'x'));
        shortFile.close();
        QVERIFY(!shell.openWine(shortFile.fileName()));
        QCOMPARE(shell.prompter.described(),
                 QStringList{Describe(
                     MessageKind::Error,
                     QStringLiteral("I/O Error type %1 occurred while reading file.").arg(ENODATA),
                     Buttons::Ok, Answer::Ok)});
        QCOMPARE(shell.form->WineWindowCount(), 1);
        QVERIFY(WineActionsEnabled(*shell.form));
    }

    // The report view: read-only, no wrapping, a fixed-pitch font in which
    // the em dashes of the rule are as wide as every other character, and
    // the worked example line for line.
    void reportViewLinesUp() {
        TestShell shell;
        // Adds the worked example straight to a window, with the extra arguments as shown, without
        // going through a file.
        TMDIChild* w = shell.addWine(TartaricExample(), QString(), false);
        QVERIFY(w->Memo->isReadOnly());
        QCOMPARE(w->Memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(QFontInfo(w->Memo->font()).pointSize(), 10);
        // Every character the report uses takes the same width.
        const QFontMetricsF metrics(w->Memo->font());
        // The em dash must be in the font itself, so no glyph is borrowed from another font with a
        // different width.
        QVERIFY(metrics.inFontUcs4(0x2014));
        // The width of '0' is the reference, and each character except the newline must match it
        // for the report's columns to line up.
        const qreal width = metrics.horizontalAdvance(QLatin1Char('0'));
        for (const QChar c : w->Memo->toPlainText())
            if (c != QLatin1Char('\n'))
                QCOMPARE(metrics.horizontalAdvance(c), width);

        // The redraw takes its flags from the environment. With 3 instead of the window's first 7,
        // the report has the 17 lines checked below.
        shell.form->environment().SetDisplayFlags(3);
        // Passing true leaves the document marked modified, and passing false further down leaves
        // it unmodified. The view stays read-only either way.
        w->FillLinesPro(true);
        QVERIFY(w->Memo->document()->isModified());
        QVERIFY(w->Memo->isReadOnly());
        const QStringList lines = w->Memo->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 17);
        const QString dashes = QString(QChar(0x2014));
        QCOMPARE(
            lines[0],
            QStringLiteral("           wine: Merlot 2023    13.5 % alcohol    2.50 g/l tartaric"));
        QCOMPARE(lines[1], QString());
        QCOMPARE(lines[2], QStringLiteral("        treatment          target     pH      TA    "
                                          "malic   tartaric    K+      BC"));
        // The rule is eight em-dash runs of 23, 7, 6, 6, 6, 8, 6 and 6, each led by two spaces,
        // then four trailing spaces: 68 dashes and 20 spaces, 88 characters in all.
        QCOMPARE(lines[3], QStringLiteral("  ") + dashes.repeated(23) + QStringLiteral("  ") +
                               dashes.repeated(7) + QStringLiteral("  ") + dashes.repeated(6) +
                               QStringLiteral("  ") + dashes.repeated(6) + QStringLiteral("  ") +
                               dashes.repeated(6) + QStringLiteral("  ") + dashes.repeated(8) +
                               QStringLiteral("  ") + dashes.repeated(6) + QStringLiteral("  ") +
                               dashes.repeated(6) + QStringLiteral("    "));
        QCOMPARE(lines[4], QStringLiteral("  0 Initial Data                     3.65    5.20    "
                                          "2.10     2.50     1.45    45.0"));
        QCOMPARE(lines[5], QStringLiteral("  1 add tartaric 1.48 g/l  pH 3.45   3.45    6.27    "
                                          "2.10     3.15     1.23    48.0"));
        // The empty slot after the last treatment still shows its number 2, padded with 44 spaces.
        QCOMPARE(lines[6], QStringLiteral("  2") + QString(44, QLatin1Char(' ')));

        w->FillLinesPro(false);
        QVERIFY(!w->Memo->document()->isModified());
        QVERIFY(!w->WineClass.Modified); // the redraw leaves the wine's own mark alone
    }
};

// QTEST_MAIN makes the application and runs each private slot in turn. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(WineWindowTest)
#include "wine_window_test.moc"
