// The chart of a wine window, the dose explorer and the calibration from a
// bench trial, driven on a real main window with scripted prompts.

#include "support/test_shell.h"

#include "app/dialogs/calibrate_dialog.h"
#include "app/dialogs/explorer_dialog.h"
#include "app/flows/explore_flows.h"
#include "app/shell/plan_views.h"
#include "app/wine/chart_view.h"
#include "chemistry/number_text.h"
#include "explore/calibration.h"
#include "explore/sweep.h"
#include "forecast/calculate.h"
#include "wine/wine_file.h"

#include <QAction>
#include <QCategoryAxis>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

using namespace orva;
using namespace orva::app;
using namespace orva::app::test;

namespace {

// Tests of the plan views on a real main window: the extra menu entries, a chart per wine window,
// the dose explorer and the calibration from a bench trial. Each test builds its own TestShell,
// and the tests that need the views call InstallPlanViews on it first. Scripted answers are queued
// on the shell's prompter before the call that asks, and every message shown is recorded there.
// The chart's shown-or-hidden state persists in QSettings under kChartSetting. initTestCase sends
// all settings into a temporary folder, and init removes that key, so each test starts from the
// default with the chart shown.
const QString kExamples = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../examples/");
// The bench wines, like the examples, are read in place from the source tree, found relative to
// the test's own source folder.
const QString kBenchWines = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../bench/wines/");

// The chart test opens each name in a shell of its own, so every file starts in a fresh main
// window.
const char* const kExampleNames[] = {"merlot-2023.orv", "chardonnay-2022.orv", "syrah-2020.orv",
                                     "riesling-1998-legacy.orv"};

// The points a series should hold: (n, value of the cell) for n = 0 to the
// treatment count, cells without a number left out.
template <class Cells>
QList<QPointF> expectedPoints(const wine::TWineClass& w, const Cells& cells) {
    // x runs from 0 to TreatmentCount inclusive, so a wine with two treatments gives cells 0, 1
    // and 2. A cell that ParseNumberText rejects is dropped but keeps its x, which leaves a gap:
    // with cell 1 empty the points are (0, a) and (2, c).
    QList<QPointF> points;
    for (int n = 0; n <= wine::TreatmentCount(w); ++n)
        if (const auto v = chemistry::ParseNumberText(cells[n]))
            points << QPointF(n, *v);
    return points;
}

void compareSeries(WineChartView* chart, const wine::TWineClass& w) {
    // Each series is found by its name and must hold exactly these points in this order, so an
    // extra, missing or reordered point fails the test.
    QCOMPARE(chart->series(QStringLiteral("pH"))->points(), expectedPoints(w, w.pH));
    QCOMPARE(chart->series(QStringLiteral("TA"))->points(), expectedPoints(w, w.TA));
    QCOMPARE(chart->series(QStringLiteral("malic"))->points(), expectedPoints(w, w.MA));
    QCOMPARE(chart->series(QStringLiteral("tartaric"))->points(), expectedPoints(w, w.Tartaric));
    QCOMPARE(chart->series(QStringLiteral("K+"))->points(), expectedPoints(w, w.K));
}

wine::TWineClass readWine(const QString& path) {
    // Reads the file into a bare wine object with no window, giving the values the file holds; the
    // calibration test runs forecast::Calculate on it itself.
    const auto read = wine::OrvaFileOpen(QFile::encodeName(path).toStdString());
    wine::TWineClass w;
    wine::FillData(w, read.rec);
    return w;
}

QStringList entries(QMenu* menu) {
    // A separator is written as "-", so the expected lists show where separators fall as well as
    // the entries' text.
    QStringList list;
    for (QAction* a : menu->actions())
        list << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return list;
}

} // namespace

class PlanViewsTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;

private slots:
    void initTestCase() {
        // Every QSettings made during the run now writes an INI file in settingsDir_, a temporary
        // folder that is removed with the test object.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    }
    // init runs before every test, so a chart state stored by one test can't leak into the next.
    void init() { QSettings().remove(QString::fromLatin1(kChartSetting)); }

    void menusKeepTheirEntriesAndGainTheNewOnes() {
        TestShell shell;
        InstallPlanViews(*shell.form);
        QStringList titles;
        for (QAction* a : shell.form->menuBar()->actions())
            titles << a->text();
        // The top-level menus keep their titles and their order after the plan views are
        // installed.
        QCOMPARE(titles, (QStringList{"&Wine", "&Edit", "&View", "&Treatments", "&Calculations",
                                      "T&ools", "&Window", "&Help"}));
        QMenu* treatments = shell.form->findChild<QMenu*>(QStringLiteral("TreatmentsMenu"));
        // Counting separators, Explore sits at index 15 and Calibrate at index 16; the checks
        // below rely on those positions.
        QCOMPARE(entries(treatments),
                 (QStringList{"Tartaric Addition", "Malic Addition", "L-Malic Addition", "-",
                              "Malolactic &Fermentation", "Potassium Bitartrate &Precipitation",
                              "-", "Potassium Carbonate Addition", "Hydrated Potassium Carbonate",
                              "-", "&Edit", "&Delete", "-", "Set Default &Values", "-", "E&xplore…",
                              "Calibrate from &Bench Trial…"}));
        QCOMPARE(entries(shell.form->findChild<QMenu*>(QStringLiteral("ViewMenu"))),
                 (QStringList{"&Tool Bar", "&Status Bar", "-", "&Chart"}));
        QAction* explore = treatments->actions()[15];
        // With no wine open, Explore is disabled; adding one wine window enables it and Calibrate
        // too.
        QVERIFY(!explore->isEnabled());
        shell.addWine(TestShell::makeWine());
        QVERIFY(explore->isEnabled());
        QVERIFY(treatments->actions()[16]->isEnabled());
    }

    void chartSeriesHoldTheForecastOfTheExamples() {
        for (const char* name : kExampleNames) {
            TestShell shell;
            InstallPlanViews(*shell.form);
            // openWine gives null when the file can't be opened, hence the check before the chart
            // is used.
            TMDIChild* w = shell.openWine(kExamples + QString::fromLatin1(name));
            QVERIFY(w);
            WineChartView* chart = ChartOf(*w);
            QVERIFY2(chart, name);
            // isVisibleTo is used rather than isVisible because it doesn't depend on the shell's
            // window being shown.
            QVERIFY(chart->isVisibleTo(w));
            compareSeries(chart, w->WineClass);
            // The x axis: one label per number, with the treatment's name.
            const QStringList labels = chart->xAxis()->categoriesLabels();
            // One label per point of the series: a wine with three treatments has four labels,
            // from 0 to 3.
            QCOMPARE(labels.size(), wine::TreatmentCount(w->WineClass) + 1);
            QCOMPARE(labels[0], QStringLiteral("0 Initial Data"));

            // Drawn again after a recalculation: the initial pH edited and
            // the wine forecast again.
            w->WineClass.BC[0] = "60.0";
            w->Calculate();
            w->FillLinesPro(true);
            compareSeries(chart, w->WineClass);
        }
    }

    void chartIsToggledAndRemembered() {
        {
            TestShell shell;
            InstallPlanViews(*shell.form);
            TMDIChild* w = shell.addWine(TestShell::makeWine());
            QVERIFY(ChartOf(*w)->isVisibleTo(w));
            QAction* toggle = shell.form->findChild<QAction*>(QStringLiteral("ViewChart"));
            QVERIFY(toggle->isChecked());
            // Three triggers go shown, hidden, shown, hidden, so the state stored at the end is
            // false.
            toggle->trigger();
            QVERIFY(!ChartOf(*w)->isVisibleTo(w));
            // Hiding the chart leaves the report memo in view.
            QVERIFY(w->Memo->isVisibleTo(w));
            toggle->trigger();
            QVERIFY(ChartOf(*w)->isVisibleTo(w));
            toggle->trigger();
            QCOMPARE(QSettings().value(QString::fromLatin1(kChartSetting)).toBool(), false);
        }
        TestShell shell;
        InstallPlanViews(*shell.form);
        TMDIChild* w = shell.addWine(TestShell::makeWine());
        // The second shell reads the stored false: the action starts unchecked, and the new window
        // still gets a chart, only hidden.
        QVERIFY(!shell.form->findChild<QAction*>(QStringLiteral("ViewChart"))->isChecked());
        QVERIFY(ChartOf(*w) && !ChartOf(*w)->isVisibleTo(w));
    }

    void chartIsSavedAsPngAndSvg() {
        TestShell shell;
        InstallPlanViews(*shell.form);
        TMDIChild* w = shell.openWine(kExamples + QStringLiteral("merlot-2023.orv"));
        WineChartView* chart = ChartOf(*w);
        const QString png = shell.path(QStringLiteral("chart.png"));
        const QString svg = shell.path(QStringLiteral("chart.svg"));
        // Both calls go to saveImage, with only the suffix differing. The checks below expect a
        // PNG the size of the chart widget and an SVG file containing an "<svg" tag.
        QVERIFY(chart->saveImage(png));
        QVERIFY(chart->saveImage(svg));
        QCOMPARE(QImage(png).size(), chart->size());
        QFile f(svg);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("<svg"));
        // Saving into a folder that doesn't exist must return false.
        QVERIFY(!chart->saveImage(shell.path(QStringLiteral("no/such/folder/chart.png"))));
    }

    void explorerResultsEqualTheCoreSweepAndAPointBecomesTheTarget() {
        TestShell shell;
        InstallPlanViews(*shell.form);
        TMDIChild* w = shell.openWine(kExamples + QStringLiteral("merlot-2023.orv"));
        // Modified is cleared here so the check after the run shows that a sweep alone doesn't
        // mark the wine as changed.
        w->WineClass.Modified = false;
        ExplorerDialog dialog(*shell.form, *w);
        QCOMPARE(dialog.Treatment->value(), 1);
        // Treatment 1 aims at pH 3.45 from 3.65: the range is 3.65 ± 0.50.
        QCOMPARE(dialog.From->text(), QStringLiteral("3.15"));
        QCOMPARE(dialog.To->text(), QStringLiteral("4.15"));
        // The step shown defaults to 0.01.
        QCOMPARE(dialog.Step->text(), QStringLiteral("0.01"));
        // From 3.30 to 3.60 at step 0.01 gives (3.60 − 3.30) / 0.01 + 1 = 31 points, which is why
        // the progress bar and the "added" series both reach 31.
        dialog.From->setText(QStringLiteral("3.30"));
        dialog.To->setText(QStringLiteral("3.60"));
        QVERIFY(dialog.run());
        // run returns at once and the sweep goes on in the background; QTRY_VERIFY_WITH_TIMEOUT
        // keeps the event loop turning until it ends or 20 seconds pass.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isRunning(), 20000);
        // The same sweep is planned and run straight through the core API with default-constructed
        // options, and the dialog's points must equal its points exactly.
        const explore::PlanResult planned = explore::PlanSweep(w->WineClass, {1, 3.30, 3.60, 0.01});
        explore::SweepOptions one;
        const explore::SweepResult core = explore::RunSweep(w->WineClass, *planned.plan, one);
        QVERIFY(dialog.result().points == core.points);
        QCOMPARE(dialog.Progress->value(), 31);
        QCOMPARE(dialog.series(QStringLiteral("added"))->count(), 31);
        // The first point of "pH after 1" carries the numeric value of the pH text the core chose
        // for point 0.
        QCOMPARE(dialog.series(QStringLiteral("pH after 1"))->at(0).y(),
                 chemistry::NumberTextValue(core.points[0].chosen.pH));
        QVERIFY(!w->WineClass.Modified);

        // Point 5 (pH 3.35): asked, accepted, written through the edit path.
        shell.prompter.answer(Answer::Yes);
        // Point 5 is 3.30 + 5 × 0.01 = 3.35.
        dialog.offerPoint(5);
        QCOMPARE(shell.prompter.messages.size(), size_t(1));
        QVERIFY(shell.prompter.messages[0].text.startsWith(
            QStringLiteral("Make pH 3.35 the target of treatment 1")));
        QVERIFY(w->WineClass.Modified);
        // Treatment 1 takes the point's target and quantity, and after the write row 2 of the wine
        // equals the last row the sweep computed for that point.
        QCOMPARE(w->WineClass.TargetValues[1].str(), std::string("3.35"));
        QCOMPARE(w->WineClass.AddQuant[1].str(), core.points[5].quantity);
        QVERIFY(explore::RowOf(w->WineClass, 2) == core.points[5].last);
        QVERIFY(w->Memo->toPlainText().contains(QStringLiteral("pH 3.35")));
        // The report is rewritten, and its document is marked as modified.
        QVERIFY(w->Memo->document()->isModified());
    }

    void aRefusedTargetBringsTheDialogsMessageAndChangesNothing() {
        TestShell shell;
        // InstallPlanViews isn't called here, because ApplySweptTarget is driven directly with a
        // plan from PlanSweep.
        TMDIChild* w = shell.openWine(kExamples + QStringLiteral("merlot-2023.orv"));
        // A byte snapshot of the whole wine record, used to prove that nothing at all changed.
        const auto before = wine::BuildWineRec(w->WineClass).bytes;
        const explore::PlanResult planned = explore::PlanSweep(w->WineClass, {2, 0, 3, 0.5});
        QVERIFY(planned.plan);
        // Both values are refused with the messages of the treatment's own dialog, in this order,
        // and the function returns false.
        QVERIFY(!ApplySweptTarget(*shell.form, *w, *planned.plan, "2.5"));
        QVERIFY(!ApplySweptTarget(*shell.form, *w, *planned.plan, "11"));
        QCOMPARE(shell.prompter.texts(),
                 (QStringList{"The ending concentration can't be greater than the starting. "
                              "Please reenter.",
                              "Please enter a value between 0 and 10."}));
        QVERIFY(wine::BuildWineRec(w->WineClass).bytes == before);
    }

    void cancellingStopsTheWorkersAndLeavesTheWineUntouched() {
        TestShell shell;
        TMDIChild* w = shell.openWine(kBenchWines + QStringLiteral("16-six-chained.orv"));
        QVERIFY(w);
        w->WineClass.Modified = false;
        const auto before = wine::BuildWineRec(w->WineClass).bytes;
        ExplorerDialog dialog(*shell.form, *w);
        // The test needs the run still going after two points, so that the cancel lands before
        // every point is done; done < points.size() checks this.
        QVERIFY(dialog.run());
        QVERIFY(dialog.isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.Progress->value() >= 2, 20000);
        dialog.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isRunning(), 20000);
        QVERIFY(dialog.result().cancelled);
        // done counts the points finished before the workers stopped.
        QVERIFY(dialog.result().done < dialog.result().points.size());
        QVERIFY(wine::BuildWineRec(w->WineClass).bytes == before);
        QVERIFY(!w->WineClass.Modified);
        QVERIFY(dialog.Status->text().contains(QStringLiteral("stopped after")));
    }

    void closingTheWineCancelsTheExploration() {
        TestShell shell;
        TMDIChild* w = shell.openWine(kBenchWines + QStringLiteral("16-six-chained.orv"));
        // The dialog is on the heap with the main window as parent; the QPointer turns null once
        // the dialog is deleted, which is what the wait below checks.
        QPointer<ExplorerDialog> dialog = new ExplorerDialog(*shell.form, *w, shell.form.get());
        dialog->show();
        QVERIFY(dialog->run());
        QTRY_VERIFY_WITH_TIMEOUT(dialog->Progress->value() >= 1, 20000);
        // The wine window closes without asking to save.
        w->CloseWithoutQuery();
        // The dialog stops its workers and goes.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 20000);
    }

    void calibrationWritesTheBufferCapacityThroughTheInitialData() {
        TestShell shell;
        TMDIChild* w = shell.openWine(kExamples + QStringLiteral("merlot-2023.orv"));
        w->WineClass.Modified = false;
        // The trial uses malic acid with a dose of "1.00" and an empty pH, which BenchForecast
        // fills in from this wine with "70.0" as its third argument.
        explore::BenchTrial trial{explore::BenchAcid::Malic, "1.00", ""};
        trial.pH = explore::BenchForecast(w->WineClass, trial, "70.0");
        CalibrateDialog dialog(*shell.form, *w);
        dialog.Malic->setChecked(true);
        // A dose of 0 is refused with kDoseMessage as the only message, and calibrate returns
        // false.
        dialog.Dose->setText(QStringLiteral("0"));
        dialog.MeasuredpH->setText(QString::fromStdString(trial.pH));
        QVERIFY(!dialog.calibrate());
        QCOMPARE(shell.prompter.texts(),
                 QStringList{QString::fromLatin1(explore::kDoseMessage.data(),
                                                 explore::kDoseMessage.size())});
        dialog.Dose->setText(QStringLiteral("1"));
        QVERIFY(dialog.calibrate());
        // An accepted dose is rewritten in the field as "1.00".
        QCOMPARE(dialog.Dose->text(), QStringLiteral("1.00"));
        QVERIFY(dialog.result()->explained);
        const std::string calibrated = dialog.result()->calibratedBC;
        QVERIFY(dialog.Result->toPlainText().contains(
            QStringLiteral("Calibrated buffer capacity: ") + QString::fromStdString(calibrated)));
        // Calibrating only computes and shows a result; the wine isn't changed until
        // writeCalibrated.
        QVERIFY(!w->WineClass.Modified);

        // Answering No leaves BC[0] at the file's "45.0" and makes writeCalibrated return false;
        // answering Yes writes the calibrated value and marks the wine modified.
        shell.prompter.answer(Answer::No);
        QVERIFY(!dialog.writeCalibrated());
        QCOMPARE(w->WineClass.BC[0].str(), std::string("45.0"));
        shell.prompter.answer(Answer::Yes);
        QVERIFY(dialog.writeCalibrated());
        QCOMPARE(w->WineClass.BC[0].str(), calibrated);
        QVERIFY(w->WineClass.Modified);
        // The expected wine is the same file with the new BC[0], forecast from scratch; row 2
        // matching shows that the write recalculated the forecast.
        wine::TWineClass expected = readWine(kExamples + QStringLiteral("merlot-2023.orv"));
        expected.BC[0] = calibrated;
        forecast::Calculate(expected);
        QVERIFY(explore::RowOf(w->WineClass, 2) == explore::RowOf(expected, 2));
    }

    // Pictures for the README, on a real display only.
    void screenshots() {
        const QString dir = qEnvironmentVariable("ORVA_PLAN_SCREENSHOTS");
        // The test is skipped unless a folder is named in ORVA_PLAN_SCREENSHOTS and a real display
        // is used, since the offscreen platform makes no real pictures.
        if (dir.isEmpty() || QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("set ORVA_PLAN_SCREENSHOTS and run on a display (xvfb-run) to take the pictures");
        QDir().mkpath(dir);
        TestShell shell;
        InstallPlanViews(*shell.form);
        // A fixed position and size make the pictures the same size on every run.
        shell.form->move(0, 0);
        shell.form->resize(1000, 700);
        TMDIChild* w = shell.openWine(kExamples + QStringLiteral("syrah-2020.orv"));
        w->showMaximized();
        // The waits let layout and drawing settle before grab.
        QTest::qWait(300);
        QVERIFY(shell.form->grab().save(dir + QStringLiteral("/screenshot-chart.png")));

        ExplorerDialog dialog(*shell.form, *w, shell.form.get());
        dialog.show();
        QVERIFY(dialog.run());
        // This runs the full default sweep, hence the longer 60-second limit.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isRunning(), 60000);
        QTest::qWait(300);
        QVERIFY(dialog.grab().save(dir + QStringLiteral("/screenshot-explorer.png")));

        CalibrateDialog calibrate(*shell.form, *w, shell.form.get());
        calibrate.Dose->setText(QStringLiteral("1.00"));
        calibrate.MeasuredpH->setText(QStringLiteral("3.62"));
        calibrate.show();
        QVERIFY(calibrate.calibrate());
        QTest::qWait(200);
        QVERIFY(calibrate.grab().save(dir + QStringLiteral("/screenshot-calibrate.png")));
    }
};

// QTEST_MAIN builds the application object and runs each private slot as a test. The .moc include
// is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(PlanViewsTest)
#include "plan_views_test.moc"
