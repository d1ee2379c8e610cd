/*
 * Builds and fills the plan pane under a wine's report, and turns details-block warnings into
 * translated status text. MakePlanView splits the window into the report above and, below it, a
 * read-only plan view with a Wine Details button. ShowPlan writes the plan lines into that view.
 * OpenWineDetails reads the details stored after the wine record, keeps them on the window,
 * refills its plan and reports any warning in the status bar.
 */
#include "app/wine/plan_view.h"

#include "app/print/work_order.h"
#include "app/shell/main_window.h"
#include "app/shell/plan_settings.h"
#include "app/wine/wine_window.h"
#include "plan/details_block.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace orva::app {

namespace {

// The translation context used by the lookups here; it matches the context of the strings in
// kWarnings.
constexpr char kContext[] = "orva::app::PlanView";

// What opening a wine file says about the details after its record, for
// lupdate; looked up by the English text.
// Sentences split over lines, not entries missing a comma.
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
[[maybe_unused]] const char* const kWarnings[] = {
    QT_TRANSLATE_NOOP("orva::app::PlanView",
                      "The file holds unknown data after the wine record, which was ignored."),
    QT_TRANSLATE_NOOP("orva::app::PlanView",
                      "The wine details after the record are cut short and were ignored."),
    QT_TRANSLATE_NOOP("orva::app::PlanView",
                      "The wine details after the record are damaged and were ignored."),
    QT_TRANSLATE_NOOP("orva::app::PlanView",
                      "The wine details after the record could not be read."),
    QT_TRANSLATE_NOOP("orva::app::PlanView",
                      "The file holds unknown data after the wine details, which was ignored; "
                      "saving leaves it out."),
};
// NOLINTEND(bugprone-suspicious-missing-comma)

QString Translated(const QString& english) {
    const QByteArray key = english.toUtf8();
    // When there is no translation, Qt returns the English text itself, so unknown warnings still
    // show.
    return QCoreApplication::translate(kContext, key.constData());
}

} // namespace

QString DetailsWarningText(const std::string& english) {
    QString text = QString::fromStdString(english);
    // Most warnings end in the same sentence about the wine itself.
    const QString kept =
        QStringLiteral(" The wine itself opened intact; saving writes the details anew.");
    QString tail;
    // The common closing sentence is cut off and translated on its own, so each warning needs only
    // one entry without it.
    if (text.endsWith(kept)) {
        text.chop(kept.size());
        tail = QLatin1Char(' ') +
               QCoreApplication::translate(
                   "orva::app::PlanView",
                   "The wine itself opened intact; saving writes the details anew.");
    }
    static const QRegularExpression later(
        QStringLiteral("^The wine details were written by a later version of the program "
                       "\\(block version (\\d+)\\) and were ignored\\.$"));
    // The block version varies, so this warning is matched by pattern and its number is put into
    // the translation: "(block version 7)" fills %1 with 7.
    if (const auto m = later.match(text); m.hasMatch())
        text = QCoreApplication::translate("orva::app::PlanView",
                                           "The wine details were written by a later version of "
                                           "the program (block version %1) and were ignored.")
                   .arg(m.captured(1));
    else
        text = Translated(text);
    return text + tail;
}

QPlainTextEdit* MakePlanView(TMDIChild& window, QPlainTextEdit* memo, QWidget* top) {
    auto* splitter = new QSplitter(Qt::Vertical, &window);
    splitter->setObjectName(QStringLiteral("ReportAndPlan"));
    splitter->setChildrenCollapsible(false);
    // The report memo, or a given widget that holds it, goes on top.
    splitter->addWidget(top != nullptr ? top : memo);

    auto* lower = new QWidget(splitter);
    auto* view = new QPlainTextEdit(lower);
    view->setObjectName(QStringLiteral("PlanView"));
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Copies the memo's font and palette so that both panes read alike.
    view->setFont(memo->font());
    view->setPalette(memo->palette());
    auto* details = new QPushButton(
        QCoreApplication::translate("orva::app::PlanView", "Wine Details\u2026"), lower);
    details->setObjectName(QStringLiteral("WineDetailsButton"));
    details->setToolTip(QCoreApplication::translate(
        "orva::app::PlanView",
        "Set the batch volume, lot or vessel, analysis date and notes of this wine"));
    // When the window sits in an MDI area it is made active first, so the WineDetails action,
    // looked up by object name in the top-level window, acts on this wine. Without that action the
    // click does nothing.
    QObject::connect(details, &QPushButton::clicked, &window, [&window]() {
        if (window.mdiArea() != nullptr)
            window.mdiArea()->setActiveSubWindow(&window);
        if (auto* action = window.window()->findChild<QAction*>(QStringLiteral("WineDetails")))
            action->trigger();
    });
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(details);
    auto* layout = new QVBoxLayout(lower);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(view, 1);
    layout->addLayout(row);
    splitter->addWidget(lower);
    // The report gets three parts of the height for every one part of the plan.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    // The splitter becomes the window's content, and the returned view lives inside it.
    window.setWidget(splitter);
    return view;
}

void ShowPlan(QPlainTextEdit& view, const wine::TWineClass& wine,
              const plan::WineDetails& details) {
    // Plan units are loaded afresh on each call, so changed unit settings show at the next fill.
    view.setPlainText(PlanLines(wine, details, LoadPlanUnits()).join(QLatin1Char('\n')));
}

void OpenWineDetails(TMainForm& form, TMDIChild& window, const std::filesystem::path& file) {
    const plan::WineFileReadResult read = plan::ReadWineFileWithDetails(file);
    // The details are stored before FillPlan so that the refilled plan shows them.
    window.Details = read.details.details;
    window.FillPlan();
    if (!read.details.warning.empty())
        form.statusBar()->showMessage(DetailsWarningText(read.details.warning));
}

} // namespace orva::app
