// Wine -> Import Analyses…: a laboratory CSV file opened as new wines that
// equal the same wines typed into the Initial Data dialog, refused rows listed
// with their line, column and the dialog's own message, and nothing opened on
// cancel.

#include "support/test_shell.h"

#include "app/dialogs/import_analyses_dialog.h"
#include "app/dialogs/initial_data_dialog.h"
#include "app/flows/import_analyses_flow.h"
#include "app/shell/core_texts.h"
#include "wine/wine_file.h"

#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace orva;
using namespace orva::app;
using namespace orva::app::test;

namespace {

// Tests the Import Analyses command end to end: the file dialog, the import dialog's wine and
// refused tables, and the wine windows it opens. WriteFile puts CSV bytes into the shell's folder
// and stops the run with qFatal if the file cannot be created. Import answers the file dialog in
// advance, queues a handler for the modal import dialog, runs the command, then activates the
// shell. The handler must be queued before the command runs, because the dialog blocks once it is
// shown. Row reads one table row as texts for comparison.
QString WriteFile(const TestShell& shell, const QString& name, const QByteArray& bytes) {
    QString path = shell.path(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // The QFile closes when it goes out of scope, so the bytes are written before the command
    // reads the path.
    f.write(bytes);
    return path;
}

// Runs the command on `path`; `act` gets the dialog and closes it.
void Import(TestShell& shell, const QString& path, std::function<void(TImportAnalysesDlg*)> act) {
    // The prompter answers the next file dialog with this path; it must be set before the command
    // asks.
    shell.prompter.fileName(path);
    OnNextModal<TImportAnalysesDlg>(std::move(act));
    ImportAnalysesExecute(*shell.form);
    shell.activate();
}

QStringList Row(const QTableWidget* t, int row) {
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << (t->item(row, c) ? t->item(row, c)->text() : QString());
    return out;
}

} // namespace

class ImportAnalysesTest : public QObject {
    Q_OBJECT

private slots:
    void importedWineEqualsTypedWine_data() {
        QTest::addColumn<QByteArray>("csv");
        // The values of the test shell's typed wine, in texts a person could
        // also have typed ("13.50" is shortened by the dialog's check).
        QTest::newRow("comma, point")
            << QByteArray("name,pH,TA,malic,tartaric,K,BC,alcohol,ionic_strength\n"
                          "Merlot 2023,3.65,5.20,2.10,2.50,1.45,45.0,13.5,50\n");
        // This row tests a UTF-8 BOM, semicolons, decimal commas, CRLF endings, header names in
        // another case and order, a quoted name, and an extra "lab" column. It must still give the
        // same record as the comma file.
        QTest::newRow("semicolon, decimal comma, BOM, other order, quotes")
            << QByteArray("\xEF\xBB\xBF"
                          "ALCOHOL;Ionic_Strength;name;pH;TA;malic;tartaric;K;BC;lab\r\n"
                          "13,5;50;\"Merlot 2023\";3,65;5,20;2,10;2,50;1,45;45,0;A-17\r\n");
    }

    void importedWineEqualsTypedWine() {
        QFETCH(QByteArray, csv);
        TestShell shell;
        InitialFields typed;
        // The reference wine is made through the New command and the Initial Data dialog with the
        // shell's default typed fields.
        TMDIChild* byHand = shell.newWine(typed);
        QVERIFY(byHand);
        const QString csvPath = WriteFile(shell, QStringLiteral("lab.csv"), csv);

        Import(shell, csvPath, [](TImportAnalysesDlg* d) {
            QCOMPARE(d->Wines->rowCount(), 1);
            QCOMPARE(d->Refused->rowCount(), 0);
            // Open is clicked only after the tables show one accepted wine and no refused row.
            QTest::mouseClick(d->OpenBtn, Qt::LeftButton);
        });
        // The typed wine plus the imported one.
        QCOMPARE(shell.form->WineWindowCount(), 2);
        TMDIChild* imported = shell.form->activeWineWindow();
        QVERIFY(imported && imported != byHand);

        // The same record byte for byte (every cell and stored text), the
        // same report, and the title and state of a new wine.
        QVERIFY(wine::BuildWineRec(imported->WineClass).bytes ==
                wine::BuildWineRec(byHand->WineClass).bytes);
        QCOMPARE(imported->Memo->toPlainText(), byHand->Memo->toPlainText());
        // The imported wine is numbered after the typed one, as if made by New.
        QCOMPARE(imported->windowTitle(), QStringLiteral("Unsaved Wine 2"));
        QCOMPARE(imported->FileName, byHand->FileName);
        QVERIFY(imported->isUnsaved());
        QVERIFY(imported->WineClass.Modified);
        QCOMPARE(shell.prompter.fileDialogs.back().title, QStringLiteral("Import Analyses"));
    }

    void refusedRowsAreListedWithTheDialogsMessage() {
        TestShell shell;
        // The message the Initial Data dialog itself gives for a pH of 9.9.
        InitialFields badPH;
        badPH.pH = QStringLiteral("9.9");
        {
            // A real dialog, checked with pH 9.9 and destroyed at the end of the block, gives the
            // exact message text the import must reuse.
            TInitialDataDlg dialog(shell.prompter, shell.pauser);
            FillInitialDataDialog(&dialog, badPH);
            dialog.InitialDataRangeCheck();
            QVERIFY(dialog.result() != QDialog::Accepted);
        }
        // The one recorded message becomes the expected text for the refused pH row.
        QCOMPARE(shell.prompter.messages.size(), std::size_t{1});
        const QString phMessage = shell.prompter.messages.back().text;

        const QString path = WriteFile(shell, QStringLiteral("lab.csv"),
                                       "name,pH,TA,malic,tartaric,K,BC,alcohol,ionic_strength\n"
                                       "Good,3.50,6.0,2.0,2.5,1.3,45,13,50\n"
                                       "Acid,9.9,6.0,2.0,2.5,1.3,45,13,50\n"
                                       "\n"
                                       "NoBC,3.50,6.0,2.0,2.5,1.3,,13,50\n"
                                       "Word,3.50,six,2.0,2.5,1.3,45,13,50\n"
                                       "Short,3.50\n"
                                       "Also good,3.40,6.5,2.0,2.5,1.3,45,13,50\n");
        QList<QStringList> refused;
        QStringList names;
        Import(shell, path, [&](TImportAnalysesDlg* d) {
            for (int r = 0; r < d->Refused->rowCount(); ++r)
                refused << Row(d->Refused, r);
            for (int r = 0; r < d->Wines->rowCount(); ++r)
                names << d->Wines->item(r, 1)->text();
            QTest::mouseClick(d->CancelBtn, Qt::LeftButton);
        });
        // Only the two complete, in-range rows become wines, in file order.
        QCOMPARE(names, (QStringList{QStringLiteral("Good"), QStringLiteral("Also good")}));
        QCOMPARE(refused.size(), 4);
        // A refused row reads line, column, value typed, message.
        QCOMPARE(refused[0], (QStringList{QStringLiteral("3"), QStringLiteral("pH"),
                                          QStringLiteral("9.9"), phMessage}));
        QCOMPARE(refused[1].mid(0, 2), (QStringList{QStringLiteral("5"), QStringLiteral("BC")}));
        // An empty BC cell gets a message mentioning an estimate rather than the range text.
        QVERIFY(refused[1][3].contains(QStringLiteral("estimate")));
        QCOMPARE(refused[2].mid(0, 3),
                 (QStringList{QStringLiteral("6"), QStringLiteral("TA"), QStringLiteral("six")}));
        QVERIFY(refused[2][3].startsWith(QStringLiteral("TA")));
        // The short row is reported on TA, the first column it lacks after name and pH.
        QCOMPARE(refused[3].mid(0, 2), (QStringList{QStringLiteral("7"), QStringLiteral("TA")}));
        // Cancel opens nothing.
        QCOMPARE(shell.form->WineWindowCount(), 0);
    }

    void estimatesAreMarkedAndOnlyChosenWinesOpen() {
        TestShell shell;
        // The header has no tartaric, K or BC column, so every row needs estimates.
        const QString path = WriteFile(shell, QStringLiteral("lab.csv"),
                                       "name,pH,TA,malic,alcohol,ionic_strength\n"
                                       "First,3.50,6.0,2.0,13,50\n"
                                       "Second,3.40,6.5,2.0,13,50\n"
                                       "Third,3.30,7.0,2.0,13,50\n");
        QString firstK;
        Import(shell, path, [&](TImportAnalysesDlg* d) {
            // Without the estimates the header lacks columns: nothing to open.
            QCOMPARE(d->Wines->rowCount(), 0);
            QVERIFY(!d->OpenBtn->isEnabled());
            // Checking the box refills the wine table without reopening the file.
            d->EstimateMissing->setChecked(true);
            QCOMPARE(d->Wines->rowCount(), 3);
            // Column 6 shows K; an estimated value carries a trailing star.
            firstK = d->Wines->item(0, 6)->text();
            // Select None unchecks every row, and Open stays disabled until a row is checked
            // again.
            QTest::mouseClick(d->SelectNoneBtn, Qt::LeftButton);
            QVERIFY(!d->OpenBtn->isEnabled());
            d->Wines->item(0, 0)->setCheckState(Qt::Checked);
            d->Wines->item(2, 0)->setCheckState(Qt::Checked);
            QTest::mouseClick(d->OpenBtn, Qt::LeftButton);
        });
        QVERIFY(firstK.endsWith(QLatin1Char('*')));
        QCOMPARE(shell.form->WineWindowCount(), 2);
        QStringList titles, names;
        // Windows are numbered 1 and 2 in opening order, even though Third was the third row.
        for (TMDIChild* w : shell.form->wineWindows()) {
            titles << w->windowTitle();
            names << QString::fromLatin1(w->WineClass.WineName.view());
        }
        QCOMPARE(titles,
                 (QStringList{QStringLiteral("Unsaved Wine 1"), QStringLiteral("Unsaved Wine 2")}));
        QCOMPARE(names, (QStringList{QStringLiteral("First"), QStringLiteral("Third")}));
        // The stored K cell, trimmed of padding, equals the shown value without its star.
        QCOMPARE(
            firstK.chopped(1),
            QString::fromLatin1(shell.form->wineWindows()[0]->WineClass.K[0].view()).trimmed());
    }

    void cancelledFileDialogOrUnreadableFileOpensNothing() {
        TestShell shell;
        // A cancelled file dialog ends the command silently, before any import dialog.
        shell.prompter.cancelFileDialog();
        ImportAnalysesExecute(*shell.form);
        QVERIFY(shell.prompter.messages.empty());

        // An empty file has no header line; a handler that rejects is still queued, and the test
        // checks only the message and that no window opened.
        Import(shell, WriteFile(shell, QStringLiteral("empty.csv"), ""),
               [](TImportAnalysesDlg* d) { d->reject(); });
        QCOMPARE(shell.prompter.messages.size(), std::size_t{1});
        QVERIFY(shell.prompter.messages.back().text.contains(QStringLiteral("no header")));
        QCOMPARE(shell.form->WineWindowCount(), 0);
    }

    void menuEntryFollowsTheDescribedEntries() {
        TestShell shell;
        // The Wine menu is found by object name.
        auto* menu = shell.form->findChild<QMenu*>(QStringLiteral("WineMenu"));
        QVERIFY(menu);
        const QList<QAction*> entries = menu->actions();
        // At least four entries are needed before the last four are indexed from the end.
        QVERIFY(entries.size() >= 4);
        QCOMPARE(entries.last()->objectName(), QStringLiteral("FileExit"));
        QVERIFY(entries[entries.size() - 2]->isSeparator());
        // The import entry sits between two separators just above Exit.
        QCOMPARE(entries[entries.size() - 3]->objectName(), QStringLiteral("ImportAnalyses"));
        QVERIFY(entries[entries.size() - 4]->isSeparator());
        QStringList first;
        for (int i = 0; i < 5; ++i)
            first << entries[i]->objectName();
        QCOMPARE(first,
                 (QStringList{"FileNew", "FileOpen", "FileClose", "FileSave", "FileSaveAs"}));
    }

    // A picture of the dialog as a user sees it (ORVA_SCREENSHOTS names the
    // folder; nothing is written without it).
    void screenshot() {
        const QString dir = qEnvironmentVariable("ORVA_SCREENSHOTS");
        if (dir.isEmpty())
            QSKIP("ORVA_SCREENSHOTS not set");
        TestShell shell;
        // ORVA_EXAMPLES_DIR is pasted as a string literal ahead of the file name.
        QFile example(QStringLiteral(ORVA_EXAMPLES_DIR "/lab-analyses.csv"));
        QVERIFY(example.open(QIODevice::ReadOnly));
        QByteArray csv = example.readAll();
        csv += "Too acid,2.1,6.0,2.0,2.5,1.3,45,13,50\n";
        const QString path = WriteFile(shell, QStringLiteral("lab-analyses.csv"), csv);
        bool saved = false;
        Import(shell, path, [dir, &saved](TImportAnalysesDlg* d) {
            // Pending events are processed so the dialog is laid out and filled before it is
            // grabbed.
            QCoreApplication::processEvents();
            const QPixmap picture = d->grab();
            saved = picture.save(dir + QStringLiteral("/import-analyses.png"), "PNG");
            d->reject();
        });
        // If saving fails, every text the prompter recorded is printed with the failure.
        QVERIFY2(saved, qPrintable(shell.prompter.texts().join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(ImportAnalysesTest)
#include "import_analyses_test.moc"
