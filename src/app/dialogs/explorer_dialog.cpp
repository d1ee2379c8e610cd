/*
 * Sweeps the target of one treatment over a typed range, forecasts each target on a worker thread
 * and plots dose, pH and TA against the target. fillDefaults proposes a range around the
 * treatment's current target. run parses that range, copies the wine, plans the sweep and starts
 * driver_. Progress and the final result return to the GUI thread as queued calls, ending in
 * sweepDone and showResult. Clicking near a point offers to make that target the treatment's own.
 * running_, plan_ and stop_ link these steps, and window_ becomes null once the wine closes.
 */
#include "app/dialogs/explorer_dialog.h"

#include "app/flows/explore_flows.h"
#include "app/shell/command_host.h"
#include "app/wine/wine_window.h"
#include "chemistry/number_text.h"
#include "text/codepage.h"

#include <QChart>
#include <QChartView>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>

namespace orva::app {

namespace {

// One plotted line: its legend name, whether it uses the pH axis on the right (otherwise the g/L
// axis on the left), and its colour.
struct Plotted {
    const char* name;
    bool pHAxis;
    QColor color;
};

// The order must match the values array in showResult: quantity added, then pH and TA after the
// chosen treatment and after the last one. A '#' in a name is replaced by the treatment number
// when results are shown.
const Plotted kPlotted[] = {
    {QT_TRANSLATE_NOOP("orva::app::ExplorerDialog", "added"), false, QColor(0x2c, 0x3e, 0x50)},
    {QT_TRANSLATE_NOOP("orva::app::ExplorerDialog", "pH after #"), true, QColor(0xc0, 0x39, 0x2b)},
    {QT_TRANSLATE_NOOP("orva::app::ExplorerDialog", "pH after last"), true,
     QColor(0xe6, 0x7e, 0x22)},
    {QT_TRANSLATE_NOOP("orva::app::ExplorerDialog", "TA after #"), false, QColor(0x27, 0xae, 0x60)},
    {QT_TRANSLATE_NOOP("orva::app::ExplorerDialog", "TA after last"), false,
     QColor(0x16, 0xa0, 0x85)},
};

// Wine texts are kept in the CP1252 code page, so they are converted for display.
QString text(std::string_view s) {
    return QString::fromStdString(wine::Cp1252ToUtf8(s));
}

// The optional is empty when the cell does not parse as a number, and that value is then left off
// the plot.
std::optional<double> number(const std::string& cell) {
    return chemistry::ParseNumberText(cell);
}

} // namespace

explore::SweepRequest ExplorerDialog::DefaultRequest(const wine::TWineClass& wine, int n) {
    // A pH target is centred on wine.pH[n - 1], the pH before treatment n. Any other target is
    // centred on its typed target value.
    const bool pHTarget = wine.TargetNames[n].view() == "pH";
    const double centre =
        chemistry::NumberTextValue(pHTarget ? wine.pH[n - 1] : wine.TargetValues[n]);
    // Rounded to the hundredth so that the targets fall on printed values.
    const double c = std::round(centre * 100) / 100;
    return {n, c - 0.50, c + 0.50, 0.01};
}

ExplorerDialog::ExplorerDialog(CommandHost& host, TMDIChild& window, QWidget* parent)
    : QDialog(parent), host_(host), window_(&window) {
    setObjectName(QStringLiteral("ExplorerDialog"));
    setWindowTitle(tr("Explore – %1").arg(window.windowTitle()));
    // The dialog deletes itself when closed, and the destructor then stops and joins the worker.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 560);

    Treatment = new QSpinBox(this);
    Treatment->setObjectName(QStringLiteral("Treatment"));
    // Capped at kMaxUserTreatments. With no treatments the range is still 1 to 1, and fillDefaults
    // disables Run.
    const int count = std::min(wine::TreatmentCount(window.WineClass), wine::kMaxUserTreatments);
    Treatment->setRange(1, std::max(1, count));
    TargetInfo = new QLabel(this);
    From = new QLineEdit(this);
    To = new QLineEdit(this);
    Step = new QLineEdit(this);
    for (QLineEdit* e : {From, To, Step})
        e->setMaximumWidth(90);
    RunButton = new QPushButton(tr("&Run"), this);
    RunButton->setDefault(true);
    CancelButton = new QPushButton(tr("&Stop"), this);
    CancelButton->setEnabled(false);
    auto* closeButton = new QPushButton(tr("&Close"), this);
    Progress = new QProgressBar(this);
    Status = new QLabel(this);

    // Labels with access keys that move to their fields.
    auto labelFor = [this](const QString& caption, QWidget* buddy) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(buddy);
        return label;
    };
    auto* form = new QFormLayout;
    auto* treatmentRow = new QHBoxLayout;
    treatmentRow->addWidget(Treatment);
    treatmentRow->addWidget(TargetInfo, 1);
    form->addRow(labelFor(tr("&Treatment:"), Treatment), treatmentRow);
    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(labelFor(tr("&From"), From));
    rangeRow->addWidget(From);
    rangeRow->addWidget(labelFor(tr("T&o"), To));
    rangeRow->addWidget(To);
    rangeRow->addWidget(labelFor(tr("Ste&p"), Step));
    rangeRow->addWidget(Step);
    rangeRow->addStretch(1);
    rangeRow->addWidget(RunButton);
    rangeRow->addWidget(CancelButton);
    form->addRow(new QLabel(tr("Target:"), this), rangeRow);

    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* xAxis = new QValueAxis;
    xAxis->setTitleText(tr("target"));
    auto* gAxis = new QValueAxis;
    gAxis->setTitleText(tr("g/L"));
    auto* pHAxis = new QValueAxis;
    pHAxis->setTitleText(tr("pH"));
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(gAxis, Qt::AlignLeft);
    chart->addAxis(pHAxis, Qt::AlignRight);
    for (const Plotted& p : kPlotted) {
        auto* s = new QLineSeries;
        s->setName(tr(p.name));
        s->setPointsVisible(true);
        s->setPen(QPen(p.color, 1.8));
        chart->addSeries(s);
        s->attachAxis(xAxis);
        s->attachAxis(p.pHAxis ? pHAxis : gAxis);
        // Clicks are ignored with no plan or while a sweep runs. The Forecast point nearest by
        // target alone is offered. If there is none, distance stays at 1e300 and nothing is asked.
        connect(s, &QLineSeries::clicked, this, [this](const QPointF& at) {
            if (!plan_ || running_)
                return;
            std::size_t best = 0;
            double distance = 1e300;
            for (std::size_t i = 0; i < result_.points.size(); ++i) {
                const double d = std::abs(result_.points[i].target - at.x());
                if (result_.points[i].status == explore::PointStatus::Forecast && d < distance) {
                    best = i;
                    distance = d;
                }
            }
            if (distance < 1e300)
                offerPoint(best);
        });
        series_ << s;
    }
    // Refused targets are drawn as grey marks at 0 on the g/L axis, which showResult always keeps
    // in range.
    refused_ = new QScatterSeries;
    refused_->setName(tr("refused"));
    refused_->setMarkerSize(7);
    refused_->setColor(Qt::gray);
    chart->addSeries(refused_);
    refused_->attachAxis(xAxis);
    refused_->attachAxis(gAxis);
    Chart = new QChartView(chart, this);
    Chart->setRenderHint(QPainter::Antialiasing);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Progress, 1);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Chart, 1);
    layout->addWidget(Status);
    layout->addLayout(buttons);

    connect(Treatment, &QSpinBox::valueChanged, this, [this]() { fillDefaults(); });
    connect(RunButton, &QPushButton::clicked, this, [this]() { run(); });
    connect(CancelButton, &QPushButton::clicked, this, [this]() { cancel(); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    // Closing the wine ends the exploration of it.
    connect(&window, &TMDIChild::wineWindowClosed, this, [this]() {
        // Stopping and nulling window_ before closing keeps run, offerPoint and sweepDone from
        // reaching a closed window.
        cancel();
        window_ = nullptr;
        close();
    });
    fillDefaults();
}

ExplorerDialog::~ExplorerDialog() {
    // The worker captures this, so it must end before the members go. The stop request lets it end
    // early.
    stop_.request_stop();
    if (driver_.joinable())
        driver_.join();
}

// Lookup is by legend name. After showResult the '#' in names is replaced by the treatment number,
// so callers must pass that form.
QLineSeries* ExplorerDialog::series(const QString& name) const {
    for (QLineSeries* s : series_)
        if (s->name() == name)
            return s;
    return nullptr;
}

void ExplorerDialog::fillDefaults() {
    // With no window or no treatment there is nothing to propose, so Run is disabled.
    if (window_ == nullptr || wine::TreatmentCount(window_->WineClass) < 1) {
        TargetInfo->setText(tr("This wine has no treatment to explore."));
        RunButton->setEnabled(false);
        return;
    }
    const wine::TWineClass& w = window_->WineClass;
    const int n = Treatment->value();
    const explore::SweepRequest r = DefaultRequest(w, n);
    // TypedTarget turns each number into the text the range boxes show.
    From->setText(QString::fromStdString(explore::TypedTarget(r.from)));
    To->setText(QString::fromStdString(explore::TypedTarget(r.to)));
    Step->setText(QString::fromStdString(explore::TypedTarget(r.step)));
    TargetInfo->setText(tr("%1, target %2 %3")
                            .arg(text(w.TreatmentName[n].view()).trimmed(),
                                 text(w.TargetNames[n].view()),
                                 text(w.TargetValues[n].view()).trimmed()));
}

bool ExplorerDialog::run() {
    // A second run while one is active, or after the wine has closed, is refused.
    if (running_ || window_ == nullptr)
        return false;
    explore::SweepRequest request;
    request.treatment = Treatment->value();
    const std::pair<QLineEdit*, double*> fields[] = {
        {From, &request.from}, {To, &request.to}, {Step, &request.step}};
    // The first box that does not parse stops the run, with one message covering all three boxes.
    for (const auto& [edit, value] : fields) {
        const auto v = chemistry::ParseNumberText(edit->text().toStdString());
        if (!v) {
            host_.prompter().message(MessageKind::Information,
                                     tr("Please enter a number in every field of the range."),
                                     Buttons::Ok, Answer::Ok);
            return false;
        }
        *value = *v;
    }
    // The workers read their own copy: the wine may change while they run.
    auto wine = std::make_shared<const wine::TWineClass>(window_->WineClass);
    // PlanSweep checks the request against the copied wine. On failure, planned.error carries the
    // reason and there is no plan.
    explore::PlanResult planned = explore::PlanSweep(*wine, request);
    if (!planned.plan) {
        std::string message = planned.error;
        // The error text gets a capital first letter and a full stop before it is shown.
        message[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message[0])));
        host_.prompter().message(MessageKind::Information, text(message + "."), Buttons::Ok,
                                 Answer::Ok);
        return false;
    }
    // The old result is dropped, and the progress bar counts one step per planned target.
    plan_ = std::move(planned.plan);
    result_ = {};
    running_ = true;
    RunButton->setEnabled(false);
    CancelButton->setEnabled(true);
    Progress->setRange(0, static_cast<int>(plan_->targets.size()));
    Progress->setValue(0);
    Status->setText(tr("Forecasting %1 targets…").arg(plan_->targets.size()));
    // A finished worker from an earlier run is joined before driver_ is replaced.
    if (driver_.joinable())
        driver_.join();
    // A fresh stop source is needed because a stop requested during an earlier run stays set on
    // the old one.
    stop_ = std::stop_source();
    explore::SweepOptions options;
    options.threads = 0;
    options.stop = stop_.get_token();
    // This is called from worker threads, so it only posts the done count to the GUI thread; the
    // range was already set above.
    options.progress = [this](std::size_t done, std::size_t) {
        QMetaObject::invokeMethod(
            this, [this, done]() { Progress->setValue(static_cast<int>(done)); },
            Qt::QueuedConnection);
    };
    // The worker gets its own copy of the plan next to the shared wine, so the GUI may replace
    // plan_ meanwhile.
    const explore::SweepPlan plan = *plan_;
    driver_ = std::jthread([this, wine, plan, options]() {
        auto result =
            std::make_shared<explore::SweepResult>(explore::RunSweep(*wine, plan, options));
        // The result travels to the GUI thread in a shared_ptr, and sweepDone moves it into
        // result_.
        QMetaObject::invokeMethod(
            this, [this, result]() { sweepDone(result); }, Qt::QueuedConnection);
    });
    return true;
}

void ExplorerDialog::cancel() {
    // This only requests a stop. The worker still reports through sweepDone, and result_.cancelled
    // then shows in the status line.
    if (running_)
        stop_.request_stop();
}

void ExplorerDialog::sweepDone(const std::shared_ptr<explore::SweepResult>& result) {
    // Posting this call is the worker's last step, so the join waits only for the thread to
    // return.
    if (driver_.joinable())
        driver_.join();
    result_ = std::move(*result);
    running_ = false;
    // Run comes back only while the wine is still open.
    RunButton->setEnabled(window_ != nullptr);
    CancelButton->setEnabled(false);
    showResult();
    emit sweepFinished(result_.cancelled);
}

void ExplorerDialog::showResult() {
    QList<QPointF> xy[std::size(kPlotted)];
    QList<QPointF> refused;
    // The g/L range starts as 0 to 1, so it always includes the refused marks at 0. pLo and pHi
    // start inverted, so the pH axis is set only when some pH was plotted.
    double gLo = 0, gHi = 1, pLo = 1e9, pHi = -1e9, xLo = 1e300, xHi = -1e300;
    std::size_t refusedCount = 0;
    for (const explore::SweepPoint& p : result_.points) {
        xLo = std::min(xLo, p.target);
        xHi = std::max(xHi, p.target);
        // Refused points widen the x range but get only a grey mark. Points with any status other
        // than Forecast are not plotted.
        if (p.status == explore::PointStatus::RefusedByDialog ||
            p.status == explore::PointStatus::RefusedByStart) {
            ++refusedCount;
            refused << QPointF(p.target, 0);
            continue;
        }
        if (p.status != explore::PointStatus::Forecast)
            continue;
        // Each value is skipped separately when it does not parse, so a point may show on some
        // lines and not on others.
        const std::optional<double> values[] = {number(p.quantity), number(p.chosen.pH),
                                                number(p.last.pH), number(p.chosen.TA),
                                                number(p.last.TA)};
        for (std::size_t k = 0; k < std::size(kPlotted); ++k) {
            if (!values[k])
                continue;
            xy[k] << QPointF(p.target, *values[k]);
            if (kPlotted[k].pHAxis) {
                pLo = std::min(pLo, *values[k]);
                pHi = std::max(pHi, *values[k]);
            } else {
                gLo = std::min(gLo, *values[k]);
                gHi = std::max(gHi, *values[k]);
            }
        }
    }
    const QString n = QString::number(plan_ ? plan_->treatment : 0);
    for (std::size_t k = 0; k < std::size(kPlotted); ++k) {
        // series_ holds the lines in kPlotted order, so index k matches both arrays.
        series_[static_cast<qsizetype>(k)]->replace(xy[k]);
        series_[static_cast<qsizetype>(k)]->setName(
            tr(kPlotted[k].name).replace(QLatin1Char('#'), n));
    }
    refused_->replace(refused);
    // Indexes 0, 1 and 2 are used as the target, g/L and pH axes, in the order the constructor
    // added them.
    const auto axes = Chart->chart()->axes();
    if (xLo <= xHi) {
        // The padding is 3% of a span of at least 0.1: targets 2.96 to 3.96 show from 2.93 to
        // 3.99.
        const double pad = std::max(xHi - xLo, 0.1) * 0.03;
        axes[0]->setRange(xLo - pad, xHi + pad);
    }
    // Adds a 5% margin to each side of the g/L values.
    axes[1]->setRange(gLo - (gHi - gLo) * 0.05, gHi + (gHi - gLo) * 0.05);
    // A single pH of 3.50 gets the 0.1 minimum span, so the axis runs from 3.495 to 3.505.
    if (pLo <= pHi)
        axes[2]->setRange(pLo - std::max(pHi - pLo, 0.1) * 0.05,
                          pHi + std::max(pHi - pLo, 0.1) * 0.05);
    // The forecast count is result_.done less the refused targets.
    QString status =
        tr("%1 of %2 targets forecast").arg(result_.done - refusedCount).arg(result_.points.size());
    if (refusedCount > 0)
        status += tr(", %1 refused by the treatment's checks (grey marks)").arg(refusedCount);
    if (result_.cancelled)
        status += tr("; stopped after %1").arg(result_.done);
    status += tr(". Click a point to make it the target.");
    Status->setText(status);
}

void ExplorerDialog::offerPoint(std::size_t index) {
    // The treatment number comes from the plan that produced the point, not from the current spin
    // box value.
    if (!plan_ || window_ == nullptr || index >= result_.points.size())
        return;
    const explore::SweepPoint& p = result_.points[index];
    const QString question = tr("Make %1 %2 the target of treatment %3 (%4 g/l added)?")
                                 .arg(text(plan_->targetName), QString::fromStdString(p.typed))
                                 .arg(plan_->treatment)
                                 .arg(text(p.quantity).trimmed());
    if (host_.prompter().message(MessageKind::Information, question, Buttons::YesNo, Answer::Yes) !=
        Answer::Yes)
        return;
    // Passes the plan and the point's typed target text to ApplySweptTarget for the open wine.
    ApplySweptTarget(host_, *window_, *plan_, p.typed);
}

} // namespace orva::app
