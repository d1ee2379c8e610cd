// A point picked in the dose explorer, and a calibrated buffer capacity, are
// changes like any other: one step of the wine's undo stack, undone by
// Edit → Undo back to the wine as it was, the modified mark following the
// stack, and the chart drawn again with the report.

#include "support/test_shell.h"

#include "app/dialogs/calibrate_dialog.h"
#include "app/dialogs/explorer_dialog.h"
#include "app/shell/desktop_commands.h"
#include "app/shell/plan_views.h"
#include "app/wine/chart_view.h"
#include "app/wine/wine_undo.h"
#include "explore/calibration.h"
#include "wine/wine_file.h"

#include <QAction>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QUndoStack>

using namespace orva;
using namespace orva::app;
using namespace orva::app::test;

namespace {

const QString kMerlot = QStringLiteral(ORVA_EXAMPLES_DIR "/merlot-2023.orv");

using Record = std::array<std::uint8_t, wine::kWineRecSize>;

Record RecordOf(const TMDIChild* w) {
    return wine::BuildWineRec(w->WineClass).bytes;
}

// Everything a user sees of the wine: its record, its report and its chart.
struct Seen {
    Record record;
    QString report;
    QList<QPointF> pH;
    friend bool operator==(const Seen&, const Seen&) = default;
};

Seen SeenOf(TMDIChild* w) {
    return {RecordOf(w), w->Memo->toPlainText(),
            ChartOf(*w)->series(QStringLiteral("pH"))->points()};
}

} // namespace

class ExploreUndoTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;

private slots:
    void initTestCase() {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
        QSettings().remove(QString::fromLatin1(kChartSetting));
    }

    void anAcceptedPointIsUndoneByEditUndo() {
        TestShell shell;
        InstallPlanViews(*shell.form);
        TMDIChild* w = shell.openWine(kMerlot);
        QVERIFY(w);
        QVERIFY(!w->WineClass.Modified);
        const Seen opened = SeenOf(w);
        QUndoStack* stack = UndoStackOf(*w);
        QAction* undo = DesktopOf(*shell.form).undoAction();
        QAction* redo = DesktopOf(*shell.form).redoAction();
        QVERIFY(!undo->isEnabled());

        ExplorerDialog dialog(*shell.form, *w);
        dialog.From->setText(QStringLiteral("3.30"));
        dialog.To->setText(QStringLiteral("3.40"));
        QVERIFY(dialog.run());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isRunning(), 20000);
        QCOMPARE(RecordOf(w), opened.record); // the sweep worked on copies

        // Point 3 (pH 3.33), accepted: the treatment's target is 3.33.
        shell.prompter.answer(Answer::Yes);
        dialog.offerPoint(3);
        QCOMPARE(w->WineClass.TargetValues[1].str(), std::string("3.33"));
        QCOMPARE(w->WineClass.AddQuant[1].str(), dialog.result().points[3].quantity);
        const Seen accepted = SeenOf(w);
        QVERIFY(accepted.record != opened.record);
        QVERIFY(accepted.pH != opened.pH); // the chart follows the new target
        QVERIFY(w->WineClass.Modified);
        QCOMPARE(stack->count(), 1);
        QVERIFY(!stack->isClean());
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), QStringLiteral("&Undo Target from Explorer"));

        // Edit → Undo: the wine as opened, not modified (the stack is back at
        // its clean state), the report and the chart with it.
        undo->trigger();
        QVERIFY(SeenOf(w) == opened);
        QCOMPARE(w->WineClass.TargetValues[1].str(), std::string("3.45"));
        QVERIFY(stack->isClean());
        QVERIFY(!w->WineClass.Modified);
        QVERIFY(!w->Memo->document()->isModified());
        QVERIFY(!undo->isEnabled());

        // Edit → Redo: the accepted target again.
        redo->trigger();
        QVERIFY(SeenOf(w) == accepted);
        QVERIFY(w->WineClass.Modified);

        // Saved, then undone: the wine differs from its file again.
        shell.prompter.fileName(shell.path(QStringLiteral("explored.orv")));
        shell.form->action(QStringLiteral("FileSaveAs"))->trigger();
        QVERIFY(!w->WineClass.Modified);
        QVERIFY(stack->isClean());
        undo->trigger();
        QVERIFY(SeenOf(w) == opened);
        QVERIFY(w->WineClass.Modified);
        QCOMPARE(w->WineClass.Modified, !stack->isClean());
        w->WineClass.Modified = false;
    }

    void aRefusedOrDeclinedPointLeavesNothingToUndo() {
        TestShell shell;
        InstallPlanViews(*shell.form);
        TMDIChild* w = shell.openWine(kMerlot);
        const Record opened = RecordOf(w);
        ExplorerDialog dialog(*shell.form, *w);
        dialog.From->setText(QStringLiteral("3.40"));
        dialog.To->setText(QStringLiteral("3.45"));
        QVERIFY(dialog.run());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isRunning(), 20000);
        shell.prompter.answer(Answer::No);
        dialog.offerPoint(2);
        // The point equal to the stored target changes nothing.
        shell.prompter.answer(Answer::Yes);
        dialog.offerPoint(5);
        QCOMPARE(RecordOf(w), opened);
        QCOMPARE(UndoStackOf(*w)->count(), 0);
        QVERIFY(!DesktopOf(*shell.form).undoAction()->isEnabled());
        w->WineClass.Modified = false;
    }

    void aCalibratedBufferCapacityIsUndoneByEditUndo() {
        TestShell shell;
        InstallPlanViews(*shell.form);
        TMDIChild* w = shell.openWine(kMerlot);
        const Seen opened = SeenOf(w);
        explore::BenchTrial trial{explore::BenchAcid::Tartaric, "1.00", ""};
        trial.pH = explore::BenchForecast(w->WineClass, trial, "60.0");
        CalibrateDialog dialog(*shell.form, *w);
        dialog.Dose->setText(QStringLiteral("1.00"));
        dialog.MeasuredpH->setText(QString::fromStdString(trial.pH));
        QVERIFY(dialog.calibrate());
        shell.prompter.answer(Answer::Yes);
        QVERIFY(dialog.writeCalibrated());
        QCOMPARE(w->WineClass.BC[0].str(), dialog.result()->calibratedBC);
        QVERIFY(w->WineClass.Modified);
        QAction* undo = DesktopOf(*shell.form).undoAction();
        QCOMPARE(undo->text(), QStringLiteral("&Undo Calibrated Buffer Capacity"));
        undo->trigger();
        QVERIFY(SeenOf(w) == opened);
        QCOMPARE(w->WineClass.BC[0].str(), std::string("45.0"));
        QVERIFY(!w->WineClass.Modified);
    }
};

QTEST_MAIN(ExploreUndoTest)
#include "explore_undo_test.moc"
