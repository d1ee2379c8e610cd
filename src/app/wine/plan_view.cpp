#include "app/wine/plan_view.h"

#include "app/print/work_order.h"
#include "app/shell/main_window.h"
#include "app/shell/plan_settings.h"
#include "app/wine/wine_window.h"
#include "plan/details_block.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

namespace orva::app {

QPlainTextEdit* MakePlanView(TMDIChild& window, QPlainTextEdit* memo, QWidget* top) {
    auto* splitter = new QSplitter(Qt::Vertical, &window);
    splitter->setObjectName(QStringLiteral("ReportAndPlan"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(top != nullptr ? top : memo);

    auto* lower = new QWidget(splitter);
    auto* view = new QPlainTextEdit(lower);
    view->setObjectName(QStringLiteral("PlanView"));
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(memo->font());
    view->setPalette(memo->palette());
    auto* details = new QPushButton(QStringLiteral("Wine Details\u2026"), lower);
    details->setObjectName(QStringLiteral("WineDetailsButton"));
    details->setToolTip(QStringLiteral("Set the batch volume, lot or vessel, analysis date and "
                                       "notes of this wine"));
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
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    window.setWidget(splitter);
    return view;
}

void ShowPlan(QPlainTextEdit& view, const wine::TWineClass& wine,
              const plan::WineDetails& details) {
    view.setPlainText(PlanLines(wine, details, LoadPlanUnits()).join(QLatin1Char('\n')));
}

void OpenWineDetails(TMainForm& form, TMDIChild& window, const std::filesystem::path& file) {
    const plan::WineFileReadResult read = plan::ReadWineFileWithDetails(file);
    window.Details = read.details.details;
    window.FillPlan();
    if (!read.details.warning.empty())
        form.statusBar()->showMessage(QString::fromStdString(read.details.warning));
}

} // namespace orva::app
