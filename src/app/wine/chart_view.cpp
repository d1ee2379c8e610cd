/*
 * Draws a wine's treatment rows as a Qt line chart and renders it to files or to pictures for
 * printing. The constructor builds one line series per kSeries entry and a scatter series for
 * error rings, all on a shared category x axis and on either the pH axis or the g/L axis. showWine
 * rebuilds the points, labels, axis ranges and categories from the wine. markErrors then places
 * the rings using those points and the pH range just set. Hover tooltips, the Save Chart As menu
 * and ChartPicture all read this stored state.
 */
#include "app/wine/chart_view.h"

#include "app/wine/chart_data.h"
#include "text/codepage.h"

#include <QCategoryAxis>
#include <QChart>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace orva::app {

namespace {

// One chart line: its translatable name, the unit shown in its tooltip, the ChartPoint member it
// plots and its pen colour; an empty unit marks the pH line.
struct SeriesSpec {
    const char* name;
    const char* unit;
    std::optional<double> ChartPoint::*value;
    QColor color;
};

// The order matters: showWine treats index 0 as pH for the left-axis range and indexes series_ in
// this same order.
const SeriesSpec kSeries[] = {
    {QT_TRANSLATE_NOOP("orva::app::WineChartView", "pH"), "", &ChartPoint::pH,
     QColor(0x20, 0x20, 0x20)},
    {QT_TRANSLATE_NOOP("orva::app::WineChartView", "TA"), " g/L", &ChartPoint::TA,
     QColor(0xc0, 0x39, 0x2b)},
    {QT_TRANSLATE_NOOP("orva::app::WineChartView", "malic"), " g/L", &ChartPoint::MA,
     QColor(0x27, 0xae, 0x60)},
    {QT_TRANSLATE_NOOP("orva::app::WineChartView", "tartaric"), " g/L", &ChartPoint::Tartaric,
     QColor(0x8e, 0x44, 0xad)},
    {QT_TRANSLATE_NOOP("orva::app::WineChartView", "K+"), " g/L", &ChartPoint::K,
     QColor(0x29, 0x80, 0xb9)},
};

// An axis range that leaves a little room around the values.
std::pair<double, double> padded(double lo, double hi, double least) {
    // With no values, lo is still 1e9 and hi is -1e9, so the range falls back to 0 to least.
    if (lo > hi)
        return {0, least};
    // least keeps a flat line from collapsing the axis: pH 3.1 to 3.6 with least 0.2 gives a span
    // of 0.5 and a range of 3.06 to 3.64.
    const double span = std::max(hi - lo, least);
    return {lo - span * 0.08, hi + span * 0.08};
}

} // namespace

WineChartView::WineChartView(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("WineChart"));
    setRenderHint(QPainter::Antialiasing);
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setMargins(QMargins(4, 4, 4, 4));
    xAxis_ = new QCategoryAxis;
    xAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    pHAxis_ = new QValueAxis;
    pHAxis_->setTitleText(tr("pH"));
    pHAxis_->setLabelFormat(QStringLiteral("%.2f"));
    gramsAxis_ = new QValueAxis;
    gramsAxis_->setTitleText(tr("g/L"));
    gramsAxis_->setLabelFormat(QStringLiteral("%.1f"));
    chart->addAxis(xAxis_, Qt::AlignBottom);
    chart->addAxis(pHAxis_, Qt::AlignLeft);
    chart->addAxis(gramsAxis_, Qt::AlignRight);
    for (const SeriesSpec& spec : kSeries) {
        auto* s = new QLineSeries;
        s->setName(tr(spec.name));
        s->setPointsVisible(true);
        QPen pen(spec.color);
        // The pH line, the only one with no unit, gets a thicker pen and the left axis; the other
        // lines share the right-hand g/L axis.
        pen.setWidthF(spec.unit[0] == '\0' ? 2.5 : 1.6);
        s->setPen(pen);
        chart->addSeries(s);
        s->attachAxis(xAxis_);
        s->attachAxis(spec.unit[0] == '\0' ? pHAxis_ : gramsAxis_);
        const QString unit = QString::fromLatin1(spec.unit);
        connect(s, &QLineSeries::hovered, this, [this, s, unit](const QPointF& p, bool state) {
            if (!state) {
                QToolTip::hideText();
                return;
            }
            // Rounds the hovered x to the nearest treatment number to find its label, and falls
            // back to the bare number when it lies outside labels_.
            const int n = static_cast<int>(std::lround(p.x()));
            const QString where = n >= 0 && n < labels_.size() ? labels_[n] : QString::number(n);
            QToolTip::showText(QCursor::pos(), where + QStringLiteral(": ") + s->name() +
                                                   QStringLiteral(" ") +
                                                   QString::number(p.y(), 'f', 2) + unit);
        });
        series_ << s;
    }
    // The rows with an error: a red ring on the pH line, drawn over the lines.
    errors_ = new QScatterSeries;
    errors_->setObjectName(QStringLiteral("ErrorMarks"));
    errors_->setName(tr("errors"));
    errors_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    errors_->setMarkerSize(16);
    errors_->setBrush(QColor(0xe0, 0x20, 0x20, 0x70));
    QPen ring(QColor(0xd0, 0x10, 0x10));
    ring.setWidthF(2.5);
    errors_->setPen(ring);
    chart->addSeries(errors_);
    errors_->attachAxis(xAxis_);
    errors_->attachAxis(pHAxis_);
    connect(errors_, &QScatterSeries::hovered, this, [this](const QPointF& p, bool state) {
        if (!state) {
            QToolTip::hideText();
            return;
        }
        QToolTip::showText(QCursor::pos(), errorText(static_cast<int>(std::lround(p.x()))));
    });
    setChart(chart);
    // Runs with no points so that the empty error entry is hidden from the legend from the start.
    markErrors({});
}

void WineChartView::showWine(const wine::TWineClass& wine,
                             const std::vector<findings::Finding>& found) {
    // The points are kept in points_ because markErrors and the error tooltips read them later.
    points_ = ChartPoints(wine);
    const std::vector<ChartPoint>& points = points_;
    labels_.clear();
    for (const ChartPoint& p : points)
        labels_ << QString::fromStdString(wine::Cp1252ToUtf8(p.label));

    double pHLo = 1e9, pHHi = -1e9, gLo = 1e9, gHi = -1e9;
    for (std::size_t i = 0; i < std::size(kSeries); ++i) {
        QList<QPointF> xy;
        for (const ChartPoint& p : points) {
            // A cell that holds no number, or a value that is not finite, leaves a gap in that
            // line and does not widen the axis.
            if (const std::optional<double>& v = p.*kSeries[i].value; v && std::isfinite(*v)) {
                xy << QPointF(p.number, *v);
                double& lo = i == 0 ? pHLo : gLo;
                double& hi = i == 0 ? pHHi : gHi;
                lo = std::min(lo, *v);
                hi = std::max(hi, *v);
            }
        }
        series_[static_cast<qsizetype>(i)]->replace(xy);
    }
    const auto [pl, ph] = padded(pHLo, pHHi, 0.2);
    pHAxis_->setRange(pl, ph);
    // The g/L axis always includes zero: values from 0.5 to 7 give lo 0, a span of 7 and a range
    // of -0.56 to 7.56. With no g/L values the range becomes 0 to 1.
    const auto [gl, gh] = padded(std::min(gLo, 0.0), gHi, 1.0);
    gramsAxis_->setRange(gl, gh);

    // Old categories are removed by label before the new rows are appended, so a shorter wine
    // leaves no stale labels behind.
    for (const QString& label : xAxis_->categoriesLabels())
        xAxis_->remove(label);
    const int last = static_cast<int>(points.size()) - 1;
    xAxis_->setMin(-0.4);
    // With only the initial row the axis still spans -0.4 to 1.4, so a single point is not
    // squeezed against an edge.
    xAxis_->setMax(std::max(last, 1) + 0.4);
    xAxis_->setStartValue(-0.4);
    for (int n = 0; n <= last; ++n)
        xAxis_->append(labels_[n], n);
    // Runs after the pH range is set, because rows without a pH are placed at its minimum.
    markErrors(found);
}

void WineChartView::markErrors(const std::vector<findings::Finding>& found) {
    marks_ = ErrorMarks(points_, found);
    QList<QPointF> xy;
    for (const ErrorMark& m : marks_) {
        // A row whose pH is no number is marked on the bottom of the pH axis.
        const double y = m.pH && std::isfinite(*m.pH) ? *m.pH : pHAxis_->min();
        xy << QPointF(m.number, y);
    }
    errors_->replace(xy);
    // The legend names the marks only while there are some.
    for (QLegendMarker* marker : chart()->legend()->markers(errors_))
        marker->setVisible(!marks_.empty());
}

// Finds the mark for the row and joins a heading with its sentences, converted from Windows-1252,
// one per line.
QString WineChartView::errorText(int number) const {
    for (const ErrorMark& m : marks_) {
        if (m.number != number)
            continue;
        const QString where =
            number >= 0 && number < labels_.size() ? labels_[number] : QString::number(number);
        QStringList lines{tr("Error in row %1").arg(where)};
        for (const std::string& sentence : m.sentences)
            lines << QString::fromStdString(wine::Cp1252ToUtf8(sentence));
        return lines.join(QLatin1Char('\n'));
    }
    return {};
}

QLineSeries* WineChartView::series(const QString& name) const {
    for (QLineSeries* s : series_)
        if (s->name() == name)
            return s;
    return nullptr;
}

bool WineChartView::saveImage(const QString& fileName) {
    // The SVG path renders the widget at its current size into a vector file. Any other name is
    // written as PNG data from a grab of the widget, whatever its extension.
    if (fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setFileName(fileName);
        svg.setSize(size());
        svg.setViewBox(rect());
        svg.setTitle(tr("ORVA Professional chart"));
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        render(&painter);
        return painter.end();
    }
    return grab().save(fileName, "PNG");
}

void WineChartView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* save = menu.addAction(tr("Save Chart &As…"));
    if (menu.exec(event->globalPos()) != save)
        return;
    QString filter;
    const QString name =
        QFileDialog::getSaveFileName(this, tr("Save Chart As"), QString(),
                                     tr("PNG image (*.png);;SVG drawing (*.svg)"), &filter);
    if (name.isEmpty())
        return;
    QString file = name;
    // A name without a known extension gets one from the chosen filter: "chart" with the SVG
    // filter becomes "chart.svg".
    if (!file.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) &&
        !file.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        file += filter.contains(QStringLiteral("svg")) ? QStringLiteral(".svg")
                                                       : QStringLiteral(".png");
    if (!saveImage(file))
        QMessageBox::warning(this, tr("Save Chart As"),
                             tr("The chart could not be saved to %1.").arg(file));
}

QImage ChartPicture(const wine::TWineClass& wine, const std::vector<findings::Finding>& found,
                    QSize size, qreal scale) {
    WineChartView view;
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.setFrameShape(QFrame::NoFrame);
    view.resize(size);
    view.showWine(wine, found);
    view.show(); // lays the chart out at its size; never seen
    // The scene drawn scaled onto the finer picture, so lines and letters
    // stay sharp on paper.
    QImage picture((QSizeF(size) * scale).toSize(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The source rectangle is the logical size and the target is the scaled picture, so 600 by 400
    // at scale 2 becomes a 1200 by 800 image.
    view.scene()->render(&painter, QRectF(picture.rect()), QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return picture;
}

} // namespace orva::app
