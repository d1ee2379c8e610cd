/*
 * Adds the forecast chart to wine windows and two Treatments commands to the frame.
 * InstallPlanViews creates a checkable View entry whose state is kept in QSettings and shows or
 * hides every chart. It attaches a chart to each window on its first activation and to windows
 * already open. Explore and Calibrate follow the enabled state of TartaricAddn. Each chart is
 * linked to its window through a dynamic property that ChartOf reads back; it redraws with the
 * report and re-marks errors when new findings are shown.
 */
#include "app/shell/plan_views.h"

#include "app/shell/main_menu.h"

#include "app/dialogs/calibrate_dialog.h"
#include "app/dialogs/explorer_dialog.h"
#include "app/shell/main_window.h"
#include "app/wine/chart_view.h"
#include "app/wine/findings_strip.h"
#include "app/wine/wine_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSplitter>

namespace orva::app {

namespace {

// Name of the dynamic property that holds a window's chart as a QObject pointer.
constexpr char kChartProperty[] = "orvaChart";

// With no stored value, the chart counts as shown.
bool chartShown() {
    return QSettings().value(QString::fromLatin1(kChartSetting), true).toBool();
}

// Puts the report and a chart below it into the window.
void attachChart(TMDIChild& window, bool shown) {
    // Activation fires again and again; this check makes attaching happen once per window.
    if (ChartOf(window) != nullptr)
        return;
    WineChartView* chart = nullptr;
    if (auto* panes = window.findChild<QSplitter*>(QStringLiteral("ReportAndPlan"))) {
        // The report with its findings above, the cellar plan below: the
        // chart goes between them.
        chart = new WineChartView(panes);
        // Index 1 puts the chart between the report at 0 and the plan at 2. Only the chart
        // stretches, so extra height goes to it.
        panes->insertWidget(1, chart);
        panes->setStretchFactor(0, 0);
        panes->setStretchFactor(1, 1);
        panes->setStretchFactor(2, 0);
        // The report's lines, then the chart, then a few lines of the plan.
        panes->setSizes({280, 360, 140});
    } else {
        // Without a plan splitter, the memo is detached from the window and placed in a new
        // splitter above the chart.
        QPlainTextEdit* memo = window.Memo;
        window.setWidget(nullptr);
        auto* splitter = new QSplitter(Qt::Vertical);
        splitter->setObjectName(QStringLiteral("ReportAndChart"));
        splitter->addWidget(memo);
        chart = new WineChartView(splitter);
        splitter->addWidget(chart);
        splitter->setStretchFactor(0, 0);
        splitter->setStretchFactor(1, 1);
        window.setWidget(splitter);
        splitter->show(); // a widget put into a window already shown stays hidden otherwise
    }
    // Stored as QObject* so that ChartOf can recover it with qobject_cast; a window without the
    // property yields null.
    window.setProperty(kChartProperty, QVariant::fromValue(static_cast<QObject*>(chart)));
    chart->showWine(window.WineClass, window.Findings->found());
    chart->setVisible(shown);
    QObject::connect(&window, &TMDIChild::reportRedrawn, chart, [chart, w = &window]() {
        chart->showWine(w->WineClass, w->Findings->found());
    });
    // Findings worked out again without a new report (another legal
    // profile): the marks follow.
    QObject::connect(window.Findings, &FindingsStrip::findingsShown, chart,
                     [chart, w = &window]() { chart->markErrors(w->Findings->found()); });
    // A short window grows when the chart shows: 600×400 becomes 710×560, and 800×500 becomes
    // 800×560. Windows 520 or taller keep their size.
    if (shown && window.height() < 520)
        window.resize(std::max(window.width(), 710), 560);
}

QString Text(const char* english) {
    return QCoreApplication::translate("orva::app::PlanViews", english);
}

} // namespace

WineChartView* ChartOf(const TMDIChild& window) {
    return qobject_cast<WineChartView*>(window.property(kChartProperty).value<QObject*>());
}

void InstallPlanViews(TMainForm& form) {
    auto* mdi = form.findChild<QMdiArea*>(QStringLiteral("MdiArea"));

    // View → Chart, after the frame's own view choices.
    auto* chart = new QAction(Text(QT_TRANSLATE_NOOP("orva::app::PlanViews", "&Chart")), &form);
    chart->setObjectName(QStringLiteral("ViewChart"));
    chart->setCheckable(true);
    chart->setChecked(chartShown());
    chart->setToolTip(Text(QT_TRANSLATE_NOOP("orva::app::PlanViews", "Chart")));
    chart->setStatusTip(Text(QT_TRANSLATE_NOOP(
        "orva::app::PlanViews", "Shows or hides the chart of the forecast below the report")));
    AddToSharedMenu(form, SharedMenu::View, {chart});
    // Stores the choice for later windows and applies it to every chart already attached.
    QObject::connect(chart, &QAction::toggled, &form, [&form](bool on) {
        QSettings().setValue(QString::fromLatin1(kChartSetting), on);
        for (TMDIChild* w : form.wineWindows())
            if (WineChartView* c = ChartOf(*w)) {
                c->setVisible(on);
                if (on && w->height() < 520)
                    w->resize(std::max(w->width(), 710), 560);
            }
    });

    // Every wine window gets its chart when it first shows.
    if (mdi != nullptr)
        QObject::connect(mdi, &QMdiArea::subWindowActivated, mdi, [](QMdiSubWindow* sub) {
            // Any sub-window that is not a wine window is ignored.
            if (auto* w = qobject_cast<TMDIChild*>(sub))
                attachChart(*w, chartShown());
        });
    // Windows open before this runs get their chart now rather than waiting for activation.
    for (TMDIChild* w : form.wineWindows())
        attachChart(*w, chartShown());

    // Treatments: after a separator, the explorer and the calibration.
    // (Found by name: its caption is in the user's language.)
    QMenu* treatments = form.findChild<QMenu*>(QStringLiteral("TreatmentsMenu"));
    auto* explore =
        new QAction(Text(QT_TRANSLATE_NOOP("orva::app::PlanViews", "E&xplore…")), &form);
    explore->setObjectName(QStringLiteral("ExploreTargets"));
    explore->setStatusTip(Text(QT_TRANSLATE_NOOP(
        "orva::app::PlanViews", "Forecasts the wine over a range of targets of one treatment")));
    auto* calibrate = new QAction(
        Text(QT_TRANSLATE_NOOP("orva::app::PlanViews", "Calibrate from &Bench Trial…")), &form);
    calibrate->setObjectName(QStringLiteral("CalibrateFromBenchTrial"));
    calibrate->setStatusTip(Text(QT_TRANSLATE_NOOP(
        "orva::app::PlanViews",
        "Finds the buffer capacity that explains the pH measured after a bench trial")));
    treatments->addSeparator();
    treatments->addAction(explore);
    treatments->addAction(calibrate);
    // Enabled exactly while the treatment commands are: while a wine is open.
    QAction* follow = form.action(QStringLiteral("TartaricAddn"));
    // Both commands copy TartaricAddn's enabled state now and on each change, so they need no
    // tracking of wine windows themselves.
    for (QAction* a : {explore, calibrate}) {
        a->setEnabled(follow->isEnabled());
        QObject::connect(follow, &QAction::changed, a,
                         [a, follow]() { a->setEnabled(follow->isEnabled()); });
    }
    QObject::connect(explore, &QAction::triggered, &form, [&form]() {
        TMDIChild* w = form.activeWineWindow();
        if (w == nullptr)
            return;
        // Exploring needs at least one treatment; a wine with none gets a message instead of the
        // dialog.
        if (wine::TreatmentCount(w->WineClass) == 0) {
            form.prompter().message(
                MessageKind::Information,
                Text(QT_TRANSLATE_NOOP("orva::app::PlanViews",
                                       "This wine has no treatment to explore. Add one first.")),
                Buttons::Ok, Answer::Ok);
            return;
        }
        // The explorer is modeless and owned by the form, so show() returns at once; calibration
        // below is modal and lives on the stack.
        auto* dialog = new ExplorerDialog(form, *w, &form);
        dialog->show();
    });
    QObject::connect(calibrate, &QAction::triggered, &form, [&form]() {
        TMDIChild* w = form.activeWineWindow();
        if (w == nullptr)
            return;
        CalibrateDialog dialog(form, *w, &form);
        dialog.exec();
    });
}

} // namespace orva::app
