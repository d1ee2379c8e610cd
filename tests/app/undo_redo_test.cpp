// Undo and redo of every kind of change of a wine: the record comes back
// byte for byte, the report with it, and the modified mark follows the
// saved state.

#include "support/test_shell.h"
#include "support/treat_modal_script.h"

#include "app/dialogs/edit_treatment_dialog.h"
#include "app/dialogs/initial_data_dialog.h"
#include "app/dialogs/radio_group_box.h"
#include "app/dialogs/target_dialogs.h"
#include "app/shell/desktop_commands.h"
#include "forecast/calculate.h"
#include "wine/wine_file.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

using namespace orva::app;
using namespace orva::app::test;

namespace {

using Record = std::array<std::uint8_t, orva::wine::kWineRecSize>;

// Builds the wine's fixed-size byte record (kWineRecSize bytes). Comparing two of these arrays is
// how these tests check that a wine came back byte for byte.
Record RecordOf(const TMDIChild* w) {
    return orva::wine::BuildWineRec(w->WineClass).bytes;
}

// A wine with a tartaric addition to pH 3.45 and a malolactic fermentation,
// forecast, saved and opened again: not modified.
TMDIChild* OpenPlannedWine(TestShell& shell) {
    // Slots 1 and 2 get the two treatments and slot 0 stays as makeWine built it. Calculate runs
    // before the write, so the file holds the forecast, and opening it gives an unmodified window.
    auto wine = TestShell::makeWine();
    wine.TreatmentType[1] = orva::wine::kTartaricAddition;
    wine.TreatmentName[1] = orva::wine::kTartaricName;
    wine.TargetNames[1] = "pH";
    wine.TargetValues[1] = "3.45";
    wine.TreatmentType[2] = orva::wine::kMalolactic;
    wine.TreatmentName[2] = orva::wine::kMalolacticName;
    wine.TargetNames[2] = "MA";
    wine.TargetValues[2] = "0.10";
    orva::forecast::Calculate(wine);
    return shell.openWine(shell.writeWineFile(QStringLiteral("plan.orv"), wine));
}

// Unlike a key-by-key entry, setText puts the whole value in at once. An item of -1 leaves the
// target type group untouched.
void EnterTarget(TTargetDlg* d, int item, const QString& value) {
    if (item >= 0 && d->TargetType != nullptr)
        d->TargetType->setItemIndex(item);
    d->Target->setText(value);
    QTest::mouseClick(d->btnOkay, Qt::LeftButton);
}

// In this file, item 0 is followed by the initial data dialog and item 1 by a target dialog for
// the first treatment.
void ChooseTreatment(TEditTreatmentDlg* d, int number) {
    d->RadioGroup->setItemIndex(number);
    QTest::mouseClick(d->OkayButton, Qt::LeftButton);
}

} // namespace

class UndoRedoTest : public QObject {
    Q_OBJECT

private slots:
    // One row per action name, except InitialData, which is not an action: the test maps it to
    // EditTreatment with item 0.
    void everyKindOfChange_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind :
             {"TartaricAddn", "MalicAddn", "LMalicAddn", "MLF", "KHTa", "K2CO3Addn", "K2CO3H2OAddn",
              "EditTreatment", "InitialData", "DeleteTreatment"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    // DeleteTreatment queues no dialog. Its action changes the wine at once, which is why no
    // branch below matches it.
    void everyKindOfChange() {
        QFETCH(QString, kind);
        TestShell shell;
        TMDIChild* w = OpenPlannedWine(shell);
        QVERIFY(w != nullptr);
        QVERIFY(!w->WineClass.Modified);
        // Record and report are taken before the change so that undo can be compared against both.
        const Record before = RecordOf(w);
        const QString reportBefore = w->Memo->toPlainText();

        ModalScript script;
        QString action = kind;
        if (kind == QLatin1String("TartaricAddn") || kind == QLatin1String("MalicAddn") ||
            kind == QLatin1String("LMalicAddn"))
            script.then<TTargetDlg>(
                [](TTargetDlg* d) { EnterTarget(d, 1, QStringLiteral("6.5")); });
        else if (kind == QLatin1String("MLF"))
            script.then<TTargetDlg>(
                [](TTargetDlg* d) { EnterTarget(d, -1, QStringLiteral("0.05")); });
        else if (kind == QLatin1String("KHTa"))
            script.then<TTargetDlg>(
                [](TTargetDlg* d) { EnterTarget(d, 0, QStringLiteral("4.5")); });
        else if (kind.startsWith(QLatin1String("K2CO3")))
            script.then<TTargetDlg>(
                [](TTargetDlg* d) { EnterTarget(d, 0, QStringLiteral("3.70")); });
        else if (kind == QLatin1String("EditTreatment"))
            script.then<TEditTreatmentDlg>([](TEditTreatmentDlg* d) { ChooseTreatment(d, 1); })
                .then<TTargetDlg>([](TTargetDlg* d) { EnterTarget(d, 0, QStringLiteral("3.40")); });
        else if (kind == QLatin1String("InitialData")) {
            action = QStringLiteral("EditTreatment");
            script.then<TEditTreatmentDlg>([](TEditTreatmentDlg* d) { ChooseTreatment(d, 0); })
                .then<TInitialDataDlg>([](TInitialDataDlg* d) {
                    d->pH->setText(QStringLiteral("3.55"));
                    d->WineName->setText(QStringLiteral("Merlot 2023, pressed"));
                    QTest::mouseClick(d->OKBtn, Qt::LeftButton);
                });
        }
        shell.form->action(action)->trigger();
        QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));

        const Record after = RecordOf(w);
        const QString reportAfter = w->Memo->toPlainText();
        // The change must really alter the record, or the undo checks that follow would prove
        // nothing.
        QVERIFY(after != before);
        QVERIFY(w->WineClass.Modified);
        QAction* undo = DesktopOf(*shell.form).undoAction();
        QAction* redo = DesktopOf(*shell.form).redoAction();
        QVERIFY(undo->isEnabled());
        // A fresh change leaves nothing to redo.
        QVERIFY(!redo->isEnabled());

        undo->trigger();
        QVERIFY(RecordOf(w) == before);
        QCOMPARE(w->Memo->toPlainText(), reportBefore);
        QVERIFY(!w->WineClass.Modified); // back to the file as it was opened
        // Only one change was made, so after one undo there is nothing left to undo.
        QVERIFY(!undo->isEnabled());

        redo->trigger();
        QVERIFY(RecordOf(w) == after);
        QCOMPARE(w->Memo->toPlainText(), reportAfter);
        QVERIFY(w->WineClass.Modified);

        // Undone after a save, the wine differs from its file again.
        shell.form->action(QStringLiteral("FileSave"))->trigger();
        QVERIFY(!w->WineClass.Modified);
        undo->trigger();
        QVERIFY(RecordOf(w) == before);
        QVERIFY(w->WineClass.Modified);
        redo->trigger();
        QVERIFY(!w->WineClass.Modified);
        // Clears the mark so the wine is left unmodified when the shell goes out of scope.
        w->WineClass.Modified = false;
    }

    // The keys: Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y redo, also while the
    // report has the focus; the undo entry names the change.
    void keys() {
        TestShell shell;
        TMDIChild* w = OpenPlannedWine(shell);
        const Record before = RecordOf(w);
        shell.form->action(QStringLiteral("DeleteTreatment"))->trigger();
        const Record deleted = RecordOf(w);
        // The undo entry's text carries the & mnemonic and the name of the change.
        QCOMPARE(DesktopOf(*shell.form).undoAction()->text(),
                 QStringLiteral("&Undo Delete Treatment"));
        w->Memo->setFocus();
        // The keys go to the report widget, which has the focus, so the test shows the shortcuts
        // still reach undo and redo from there.
        QTest::keyClick(w->Memo, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(RecordOf(w) == before);
        QTest::keyClick(w->Memo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(RecordOf(w) == deleted);
        QTest::keyClick(w->Memo, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(RecordOf(w) == before);
        QTest::keyClick(w->Memo, Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(RecordOf(w) == deleted);
        w->WineClass.Modified = false;
    }

    // A new wine has no saved state: undoing its first change leaves it
    // modified, and closing it still asks.
    void newWineStaysModified() {
        TestShell shell;
        TMDIChild* w = nullptr;
        ModalScript script;
        script.then<TInitialDataDlg>([](TInitialDataDlg* d) {
            // An empty set of fields is passed, so the dialog keeps whatever FillInitialDataDialog
            // puts in by default.
            FillInitialDataDialog(d, {});
            QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        });
        shell.form->action(QStringLiteral("FileNew"))->trigger();
        w = shell.form->activeWineWindow();
        QVERIFY(w != nullptr);
        const Record before = RecordOf(w);
        // A new wine has no treatment, so Delete records nothing and undo stays disabled.
        shell.form->action(QStringLiteral("DeleteTreatment"))->trigger(); // none: no change
        QVERIFY(!DesktopOf(*shell.form).undoAction()->isEnabled());
        ModalScript add;
        add.then<TTargetDlg>([](TTargetDlg* d) { EnterTarget(d, 0, QStringLiteral("3.45")); });
        shell.form->action(QStringLiteral("TartaricAddn"))->trigger();
        QVERIFY(RecordOf(w) != before);
        DesktopOf(*shell.form).undoAction()->trigger();
        QVERIFY(RecordOf(w) == before);
        // A new wine has no saved state to match, so undoing back to its first record still leaves
        // it modified.
        QVERIFY(w->WineClass.Modified);
        // No is queued so that Close asks its question but writes nothing.
        shell.prompter.answer(Answer::No);
        shell.form->action(QStringLiteral("FileClose"))->trigger();
        QCOMPARE(shell.prompter.texts().last(),
                 QStringLiteral("Save Unsaved Wine 1 before closing?"));
    }

    // Undo back to the saved state: Close asks nothing.
    void undoneToSavedClosesWithoutAQuestion() {
        TestShell shell;
        TMDIChild* w = OpenPlannedWine(shell);
        shell.form->action(QStringLiteral("DeleteTreatment"))->trigger();
        QVERIFY(w->WineClass.Modified);
        // Here Ctrl+Z goes to the main form rather than to the report.
        QTest::keyClick(shell.form.get(), Qt::Key_Z, Qt::ControlModifier);
        // Drops the earlier records so the empty check sees only what Close does.
        shell.prompter.clear();
        shell.form->action(QStringLiteral("FileClose"))->trigger();
        QVERIFY(shell.prompter.messages.empty());
        QCOMPARE(shell.form->WineWindowCount(), 0);
    }

    // Each wine has its own history: undo works on the active wine.
    void eachWineItsOwnHistory() {
        TestShell shell;
        TMDIChild* first = OpenPlannedWine(shell);
        const Record firstBefore = RecordOf(first);
        shell.form->action(QStringLiteral("DeleteTreatment"))->trigger();
        const Record firstAfter = RecordOf(first);
        // Activating the second wine shows its own empty history. Switching back re-enables undo,
        // and undo then acts only on the first wine.
        TMDIChild* second = shell.addWine(TestShell::makeWine(), QStringLiteral("second"), false);
        shell.form->mdiArea()->setActiveSubWindow(second);
        QVERIFY(!DesktopOf(*shell.form).undoAction()->isEnabled());
        shell.form->mdiArea()->setActiveSubWindow(first);
        QVERIFY(DesktopOf(*shell.form).undoAction()->isEnabled());
        DesktopOf(*shell.form).undoAction()->trigger();
        QVERIFY(RecordOf(first) == firstBefore);
        QVERIFY(RecordOf(first) != firstAfter);
    }

    // The Edit menu comes after the Wine menu with Undo and Redo.
    void editMenu() {
        TestShell shell;
        auto* edit = shell.form->findChild<QMenu*>(QStringLiteral("EditMenu"));
        QVERIFY(edit != nullptr);
        // Index 1 is the second entry of the menu bar.
        QCOMPARE(shell.form->menuBar()->actions().at(1), edit->menuAction());
        QVERIFY(edit->actions().size() >= 2);
        QCOMPARE(edit->actions()[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        // The list is compared in order, so Ctrl+Shift+Z must be the first shortcut of Redo and
        // Ctrl+Y the second.
        QCOMPARE(edit->actions()[1]->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                      QKeySequence(QStringLiteral("Ctrl+Y"))}));
    }
};

QTEST_MAIN(UndoRedoTest)
#include "undo_redo_test.moc"
