/*
 * Builds a cellar work order from a wine window and offers it as print, print preview, PDF export
 * and clipboard copy, next to the Wine Details and Preferences commands. Each command is a QAction
 * from MakeAction that calls a plain function with the main form. Those that act on a wine take
 * the active wine window and do nothing without one, and every output goes through WorkOrderOf, so
 * all of them show the same content. InstallWorkOrderCommands places the actions in the Wine, Edit
 * and Tools menus and a toolbar, and keeps the wine commands enabled only while the MDI area has a
 * subwindow.
 */
#include "app/shell/work_order_commands.h"

#include "app/shell/main_menu.h"

#include "app/dialogs/preferences_dialog.h"
#include "app/dialogs/wine_details_dialog.h"
#include "app/print/work_order.h"
#include "app/shell/main_window.h"
#include "app/shell/plan_settings.h"
#include "app/shell/plan_views.h"
#include "app/wine/chart_view.h"
#include "app/wine/findings_strip.h"
#include "app/wine/wine_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

namespace orva::app {

namespace {

// Drawn at 22 × 22 to match the toolbar's icon size set below; the half-pixel offsets put the
// one-pixel pen on whole pixels.
QIcon PrintIcon() {
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 2.5, 9, 7)); // paper going in
    p.setBrush(QColor(0x70, 0x78, 0x88));
    p.drawRoundedRect(QRectF(2.5, 8.5, 17, 8), 1.5, 1.5); // the printer
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 13.5, 9, 6)); // the page coming out
    p.drawLine(QPointF(8, 16), QPointF(14, 16));
    return QIcon(pixmap);
}

// hint holds the tooltip and the status tip split at '|': "Print|Print the cellar work order of
// the wine" gives the tooltip "Print" and that status tip. The handler is called with the form,
// which also owns the action and the connection.
QAction* MakeAction(TMainForm& form, const char* name, const QString& caption,
                    const QString& shortcut, const QString& hint, void (*handler)(TMainForm&)) {
    auto* a = new QAction(caption, &form);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        a->setShortcut(QKeySequence(shortcut));
    a->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
    a->setStatusTip(hint.section(QLatin1Char('|'), 1, 1));
    QObject::connect(a, &QAction::triggered, &form, [&form, handler]() { handler(form); });
    return a;
}

} // namespace

WorkOrder WorkOrderOf(TMainForm& form, const TMDIChild& window) {
    // Built fresh each time, with today's date and the current plan units and display flags, so it
    // reflects the settings at the moment of output.
    WorkOrder order = MakeWorkOrder(window.WineClass, window.Details, LoadPlanUnits(),
                                    form.environment().DisplayFlags(), QDate::currentDate());
    // What the window shows is what is printed: the chart when View → Chart
    // shows it, drawn afresh for the page.
    const WineChartView* chart = ChartOf(window);
    // isVisibleTo is judged relative to the window, so the chart counts as shown whenever View →
    // Chart shows it, even if the window itself is not on screen.
    if (chart != nullptr && chart->isVisibleTo(&window))
        order.chart = ChartPicture(window.WineClass, window.Findings->found(),
                                   QSize(kWorkOrderChartWidth, kWorkOrderChartHeight), 3);
    return order;
}

bool SetWineDetails(TMDIChild& window, const plan::WineDetails& details) {
    // Unchanged details leave the wine unmodified and return false.
    if (details == window.Details)
        return false;
    window.Details = details;
    // Marking the wine modified also makes the recovery keeper write it on its next tick.
    window.WineClass.Modified = true;
    window.FillPlan();
    return true;
}

void WineDetailsExecute(TMainForm& form) {
    TMDIChild* w = form.activeWineWindow();
    if (w == nullptr)
        return;
    // The dialog gets the current volume unit of the plan.
    TWineDetailsDlg dialog(form.prompter(), w->Details, LoadPlanUnits().volume,
                           form.dialogParent());
    if (dialog.exec() == QDialog::Accepted)
        SetWineDetails(*w, dialog.details());
}

void PreferencesExecute(TMainForm& form) {
    QSettings settings;
    TPreferencesDlg dialog(LoadPlanUnits(), form.dialogParent());
    dialog.load(settings);
    if (dialog.exec() != QDialog::Accepted)
        return;
    SavePlanUnits(dialog.units());
    // Read before dialog.save writes the settings, so the comparison sees both the old and the new
    // legal profile.
    const findings::LegalProfile profileBefore = ProfileFromSettings();
    dialog.save(settings);
    const bool profileChanged = ProfileFromSettings() != profileBefore;
    // Every window refills its plan for possibly new units; findings are recomputed only when the
    // profile changed.
    for (TMDIChild* w : form.wineWindows()) {
        w->FillPlan();
        if (profileChanged)
            w->RefreshFindings();
    }
}

void PrintExecute(TMainForm& form) {
    TMDIChild* w = form.activeWineWindow();
    if (w == nullptr)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, form.dialogParent());
    dialog.setWindowTitle(QCoreApplication::translate("orva::app::WorkOrder", "Print Work Order"));
    // The work order is built only after the user confirms the print dialog.
    if (dialog.exec() == QDialog::Accepted)
        PrintWorkOrder(WorkOrderOf(form, *w), printer);
}

void PrintPreviewExecute(TMainForm& form) {
    TMDIChild* w = form.activeWineWindow();
    if (w == nullptr)
        return;
    const WorkOrder order = WorkOrderOf(form, *w);
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, form.dialogParent());
    preview.setWindowTitle(QCoreApplication::translate("orva::app::WorkOrder", "Print Preview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&order](QPrinter* p) { PrintWorkOrder(order, *p); });
    preview.exec();
}

void ExportPdfExecute(TMainForm& form) {
    TMDIChild* w = form.activeWineWindow();
    if (w == nullptr)
        return;
    const auto chosen = form.prompter().saveFileName(
        QCoreApplication::translate("orva::app::WorkOrder", "Export PDF"),
        QCoreApplication::translate("orva::app::WorkOrder", "PDF files (*.pdf)"),
        form.saveFolder());
    if (!chosen)
        return;
    QString path = *chosen;
    // Adds .pdf unless it is already there in any case: "plan" becomes "plan.pdf", and "plan.PDF"
    // stays as it is.
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    if (!ExportWorkOrderPdf(WorkOrderOf(form, *w), path)) {
        form.prompter().message(MessageKind::Warning,
                                QCoreApplication::translate("orva::app::WorkOrder",
                                                            "The PDF could not be written to %1")
                                    .arg(path),
                                Buttons::Ok, Answer::Ok);
        return;
    }
    // Success is shown for four seconds in the status bar.
    form.statusBar()->showMessage(
        QCoreApplication::translate("orva::app::WorkOrder", "PDF saved: %1").arg(path), 4000);
}

void CopyExecute(TMainForm& form) {
    TMDIChild* w = form.activeWineWindow();
    if (w == nullptr)
        return;
    QApplication::clipboard()->setMimeData(WorkOrderMimeData(WorkOrderOf(form, *w)));
}

void InstallWorkOrderCommands(TMainForm& form) {
    QAction* details =
        MakeAction(form, "WineDetails",
                   QCoreApplication::translate("orva::app::WorkOrder", "Wine &Details…"), {},
                   QCoreApplication::translate("orva::app::WorkOrder",
                                               "Wine Details|Batch volume, lot or vessel, "
                                               "analysis date and notes of the wine"),
                   WineDetailsExecute);
    QAction* print = MakeAction(
        form, "PrintWorkOrder", QCoreApplication::translate("orva::app::WorkOrder", "&Print…"),
        QStringLiteral("Ctrl+Shift+P"),
        QCoreApplication::translate("orva::app::WorkOrder",
                                    "Print|Print the cellar work order of the wine"),
        PrintExecute);
    print->setIcon(PrintIcon());
    QAction* preview =
        MakeAction(form, "PrintPreview",
                   QCoreApplication::translate("orva::app::WorkOrder", "Print Pre&view…"), {},
                   QCoreApplication::translate(
                       "orva::app::WorkOrder",
                       "Print Preview|Show the cellar work order as it will be printed"),
                   PrintPreviewExecute);
    QAction* pdf = MakeAction(
        form, "ExportPdf", QCoreApplication::translate("orva::app::WorkOrder", "&Export PDF…"), {},
        QCoreApplication::translate("orva::app::WorkOrder",
                                    "Export PDF|Save the cellar work order as a PDF file"),
        ExportPdfExecute);
    QAction* copy = MakeAction(
        form, "CopyWorkOrder", QCoreApplication::translate("orva::app::WorkOrder", "&Copy"),
        QStringLiteral("Ctrl+Shift+C"),
        QCoreApplication::translate("orva::app::WorkOrder",
                                    "Copy|Copy the report and the cellar plan to the clipboard"),
        CopyExecute);
    QAction* preferences = MakeAction(
        form, "Preferences",
        QCoreApplication::translate("orva::app::ToolsMenu", "&Preferences\u2026"),
        QStringLiteral("Ctrl+,"),
        QCoreApplication::translate(
            "orva::app::ToolsMenu",
            "Preferences|Units of the cellar plan, the language and the legal profile of the "
            "findings"),
        PreferencesExecute);

    // Wine menu: the new commands go between Save As and the separator above Exit.
    if (auto* wineMenu = form.findChild<QMenu*>(QStringLiteral("WineMenu"))) {
        const QList<QAction*> entries = wineMenu->actions();
        // before is the second-last entry; with fewer than two entries it is null and the new
        // entries are appended at the end.
        QAction* before = entries.size() >= 2 ? entries[entries.size() - 2] : nullptr;
        wineMenu->insertSeparator(before);
        wineMenu->insertAction(before, details);
        wineMenu->insertSeparator(before);
        wineMenu->insertActions(before, {print, preview, pdf});
    }
    AddToSharedMenu(form, SharedMenu::Edit, {copy});
    AddToSharedMenu(form, SharedMenu::Tools, {preferences});

    auto* bar =
        new QToolBar(QCoreApplication::translate("orva::app::WorkOrder", "Work Order"), &form);
    bar->setObjectName(QStringLiteral("WorkOrderBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(22, 22));
    bar->addAction(print);
    // Only Print goes on the toolbar, with the icon drawn above.
    form.addToolBar(bar);

    // The commands on a wine work only while a wine window is open. (The
    // frame's own list of wine windows is not asked: this also runs while the
    // frame is being taken down.)
    QList<QPointer<QAction>> wineCommands{details, print, preview, pdf, copy};
    // The area and the actions are held through QPointer, so a call after either was deleted skips
    // them instead of touching freed objects.
    const auto update = [area = QPointer<QMdiArea>(form.mdiArea()), wineCommands]() {
        const bool any = area && !area->subWindowList().isEmpty();
        for (const QPointer<QAction>& a : wineCommands)
            if (a)
                a->setEnabled(any);
    };
    // Rechecked when a subwindow is activated and just before the Wine and Edit menus open, so the
    // menus show the current state.
    QObject::connect(form.mdiArea(), &QMdiArea::subWindowActivated, &form, update);
    if (auto* wineMenu = form.findChild<QMenu*>(QStringLiteral("WineMenu")))
        QObject::connect(wineMenu, &QMenu::aboutToShow, &form, update);
    QObject::connect(SharedMenuOf(form, SharedMenu::Edit), &QMenu::aboutToShow, &form, update);
    // Sets the state once now, before any signal arrives.
    update();
}

} // namespace orva::app
