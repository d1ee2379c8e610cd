/*
 * Builds a cellar work order for one wine and puts it on paper, into a PDF or onto the clipboard.
 * MakeWorkOrder gathers everything into a WorkOrder: the header fields, the report lines, the
 * cellar plan lines, one table row for the initial data and for each treatment, and the list of
 * treatments. WorkOrderHtml turns a WorkOrder into rich text. FillWorkOrderDocument adds the chart
 * under the resource name that the html's img refers to, and PrintWorkOrder lays the document out
 * on a paged device. ExportWorkOrderPdf drives PrintWorkOrder with a QPdfWriter, while
 * WorkOrderTabSeparated and WorkOrderMimeData give the same rows as pasteable text and html.
 */
#include "app/print/work_order.h"

#include "plan/cellar_plan.h"
#include "report/wine_report.h"
#include "text/codepage.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

namespace orva::app {

namespace {

// For texts that are already UTF-8, such as the details and the plan lines.
QString Utf8(const std::string& s) {
    return QString::fromStdString(s);
}
// For the wine's stored fields, which are converted from their stored bytes and trimmed of
// surrounding blanks.
QString Cell(std::string_view cell) {
    return QString::fromStdString(wine::Cp1252ToUtf8(cell)).trimmed();
}

const QString kProduct = QStringLiteral("ORVA Professional");
// There are 13 column titles, in the same order as each row that MakeWorkOrder builds, so a new
// column has to be added in both places. These titles are not translated.
const QStringList kHeadings = {
    QStringLiteral("n"),         QStringLiteral("treatment"),    QStringLiteral("added g/L"),
    QStringLiteral("target"),    QStringLiteral("target value"), QStringLiteral("pH"),
    QStringLiteral("TA"),        QStringLiteral("malic"),        QStringLiteral("tartaric"),
    QStringLiteral("K+"),        QStringLiteral("BC"),           QStringLiteral("total"),
    QStringLiteral("total unit")};

// Every text from the wine or the user is escaped before it goes into the html, so characters such
// as < and & cannot break the markup.
QString Escaped(const QString& s) {
    return s.toHtmlEscaped();
}

// The page's own words are in the user's language, for the cellar; the
// report and the cellar plan on it stay as the wine window shows them.
QString Page(const char* english) {
    // Each call site marks its English text with QT_TRANSLATE_NOOP under this same context, so
    // lupdate finds the text that is looked up here.
    return QCoreApplication::translate("orva::app::WorkOrderPage", english);
}

} // namespace

QStringList PlanLines(const wine::TWineClass& wine, const plan::WineDetails& details,
                      const plan::PlanUnits& units) {
    QStringList lines;
    for (const std::string& line : plan::BuildCellarPlan(wine, details, units).lines)
        lines << Utf8(line);
    return lines;
}

WorkOrder MakeWorkOrder(const wine::TWineClass& wine, const plan::WineDetails& details,
                        const plan::PlanUnits& units, std::uint16_t displayFlags, QDate today) {
    WorkOrder order;
    order.wineName = Cell(wine.WineName.view());
    order.label = Utf8(details.label);
    // The volume is filled only when VolumeAmount yields an amount; otherwise it stays empty and
    // the page shows a dash.
    if (const auto amount = plan::VolumeAmount(details))
        order.volume = Utf8(plan::FormatVolume(*amount, details.volumeUnit));
    order.analysisDate = Utf8(details.analysisDate);
    order.printDate = today.toString(Qt::ISODate);
    order.notes = Utf8(details.notes);
    // The report lines come as stored bytes and are converted before they become QStrings.
    for (const std::string& line : report::FillLinesPro(wine, displayFlags))
        order.report << Utf8(wine::Cp1252ToUtf8(line));
    // The plan is built once and used both for its lines and for each row's total.
    const plan::CellarPlan cellar = plan::BuildCellarPlan(wine, details, units);
    for (const std::string& line : cellar.lines)
        order.plan << Utf8(line);
    const int count = wine::TreatmentCount(wine);
    // Runs from 0 (the initial data) through count inclusive, so there are count + 1 rows. With 2
    // treatments, the rows are 0, 1 and 2, and the treatment list holds "1 …" and "2 …".
    for (int n = 0; n <= count; ++n) {
        const plan::PlanRow* row = plan::FindPlanRow(cellar, n);
        QString total, unit;
        // A total is filled only for a plan row that exists and has grams set. Its spaces are
        // removed, so "1 250" becomes "1250".
        if (row != nullptr && row->grams) {
            total = Utf8(row->total).remove(QLatin1Char(' '));
            unit = Utf8(row->totalUnit);
        }
        order.rows << QStringList{QString::number(n),
                                  Cell(wine.TreatmentName[n].view()),
                                  Cell(wine.AddQuant[n].view()),
                                  Cell(wine.TargetNames[n].view()),
                                  Cell(wine.TargetValues[n].view()),
                                  Cell(wine.pH[n].view()),
                                  Cell(wine.TA[n].view()),
                                  Cell(wine.MA[n].view()),
                                  Cell(wine.Tartaric[n].view()),
                                  Cell(wine.K[n].view()),
                                  Cell(wine.BC[n].view()),
                                  total,
                                  unit};
        // Row 0 is the initial data and is not a step done in the cellar, so it gets no line in
        // the sign-off table.
        if (n >= 1)
            order.treatments << QString::number(n) + QLatin1Char(' ') +
                                    Cell(wine.TreatmentName[n].view());
    }
    return order;
}

QString WorkOrderHtml(const WorkOrder& order) {
    // Fixed-width fonts, so the columns of the report and plan lines stay aligned.
    const QString mono = QStringLiteral("font-family:'DejaVu Sans Mono','Liberation Mono','Courier "
                                        "New',monospace;font-size:8.5pt;");
    QString html = QStringLiteral("<html><body style=\"font-family:'DejaVu Sans',sans-serif;"
                                  "font-size:10pt;\">");
    html +=
        QStringLiteral("<p style=\"font-size:9pt;\">%1 &mdash; %2</p>")
            .arg(Escaped(kProduct),
                 Escaped(Page(QT_TRANSLATE_NOOP("orva::app::WorkOrderPage", "Cellar work order"))));
    html += QStringLiteral("<h2>%1</h2>").arg(Escaped(order.wineName));
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    // An empty value is printed as an em dash, so a missing field looks deliberate rather than
    // lost.
    const auto field = [&](const QString& caption, const QString& value) {
        html += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(Escaped(caption),
                         value.isEmpty() ? QStringLiteral("&mdash;") : Escaped(value));
    };
    field(Page(QT_TRANSLATE_NOOP("orva::app::WorkOrderPage", "Lot or vessel:")), order.label);
    field(Page(QT_TRANSLATE_NOOP("orva::app::WorkOrderPage", "Volume:")), order.volume);
    field(Page(QT_TRANSLATE_NOOP("orva::app::WorkOrderPage", "Analysis date:")),
          order.analysisDate);
    field(Page(QT_TRANSLATE_NOOP("orva::app::WorkOrderPage", "Print date:")), order.printDate);
    html += QStringLiteral("</table>");
    html += QStringLiteral("<pre style=\"%1\">%2</pre>")
                .arg(mono, Escaped(order.report.join(QLatin1Char('\n'))));
    html += QStringLiteral("<pre style=\"%1\">%2</pre>")
                .arg(mono, Escaped(order.plan.join(QLatin1Char('\n'))));
    // The picture is drawn at the fixed kWorkOrderChartWidth by kWorkOrderChartHeight, whatever
    // its pixel size. It appears only when FillWorkOrderDocument has added the resource under
    // kWorkOrderChartName.
    if (!order.chart.isNull())
        html += QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
                    .arg(QString::fromLatin1(kWorkOrderChartName))
                    .arg(kWorkOrderChartWidth)
                    .arg(kWorkOrderChartHeight);
    if (!order.notes.isEmpty())
        html += QStringLiteral("<p><b>%1</b></p><p style=\"white-space:pre-wrap;\">%2</p>")
                    .arg(Escaped(Page(QT_TRANSLATE_NOOP("orva::app::WorkOrderPage", "Notes"))),
                         Escaped(order.notes));
    // The sign-off table has blank cells to fill in by hand, and is left out when the wine has no
    // treatments.
    if (!order.treatments.isEmpty()) {
        html +=
            QStringLiteral("<p><b>%1</b></p>"
                           "<table border=\"1\" cellspacing=\"0\" cellpadding=\"9\" "
                           "width=\"100%\"><tr><th>%2</th><th>%3</th><th>%4</th><th>%5</th>"
                           "<th>%6</th></tr>")
                .arg(Escaped(
                         Page(QT_TRANSLATE_NOOP("orva::app::WorkOrderPage", "Done in the cellar"))),
                     Escaped(Page(QT_TRANSLATE_NOOP("orva::app::WorkOrderPage", "Treatment"))),
                     Escaped(Page(QT_TRANSLATE_NOOP("orva::app::WorkOrderPage", "Done by"))),
                     Escaped(Page(QT_TRANSLATE_NOOP("orva::app::WorkOrderPage", "Date"))),
                     Escaped(Page(QT_TRANSLATE_NOOP("orva::app::WorkOrderPage", "Measured pH"))),
                     Escaped(Page(QT_TRANSLATE_NOOP("orva::app::WorkOrderPage", "Measured TA"))));
        for (const QString& t : order.treatments)
            html += QStringLiteral("<tr><td width=\"28%\">%1</td><td width=\"24%\">&nbsp;</td>"
                                   "<td width=\"16%\">&nbsp;</td><td width=\"16%\">&nbsp;</td>"
                                   "<td width=\"16%\">&nbsp;</td></tr>")
                        .arg(Escaped(t));
        html += QStringLiteral("</table>");
    }
    html += QStringLiteral("</body></html>");
    return html;
}

void FillWorkOrderDocument(const WorkOrder& order, QTextDocument& doc) {
    if (!order.chart.isNull()) {
        // Drawn at the size of its place, whatever its own pixel ratio.
        QImage picture = order.chart;
        picture.setDevicePixelRatio(1);
        // The resource URL is the same name that WorkOrderHtml writes into the img src.
        doc.addResource(QTextDocument::ImageResource,
                        QUrl(QString::fromLatin1(kWorkOrderChartName)), picture);
    }
    doc.setHtml(WorkOrderHtml(order));
}

void PrintWorkOrder(const WorkOrder& order, QPagedPaintDevice& device) {
    // Laid out on the device itself, so that point sizes and the page width
    // are those of the paper, and paginated to the printable area.
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&device);
    // The margins come from the device's page layout, so the document adds none of its own.
    doc.setDocumentMargin(0);
    FillWorkOrderDocument(order, doc);
    const int dpi = device.logicalDpiX();
    doc.setPageSize(device.pageLayout().paintRectPixels(dpi).size());
    doc.print(&device);
}

// A US measurement system gets Letter paper; every other locale gets A4.
QPageSize LocalePageSize() {
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

bool ExportWorkOrderPdf(const WorkOrder& order, const QString& path) {
    {
        QPdfWriter writer(path);
        writer.setPageSize(LocalePageSize());
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // The resolution sets the logical DPI that PrintWorkOrder uses to size the page.
        writer.setResolution(300);
        writer.setTitle(Page(QT_TRANSLATE_NOOP("orva::app::WorkOrderPage", "Cellar work order: %1"))
                            .arg(order.wineName));
        writer.setCreator(kProduct);
        PrintWorkOrder(order, writer);
    } // the file is complete once the writer is gone
    // A non-empty file counts as success; the check runs only after the writer's scope has closed.
    return QFileInfo(path).size() > 0;
}

QString WorkOrderTabSeparated(const WorkOrder& order) {
    QString tsv = kHeadings.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const QStringList& row : order.rows)
        tsv += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return tsv;
}

// The caller receives ownership of the QMimeData; QClipboard::setMimeData takes ownership of data
// passed to it.
QMimeData* WorkOrderMimeData(const WorkOrder& order) {
    auto* data = new QMimeData;
    // The plain text holds the report, then the plan, a blank line and the tab-separated table.
    data->setText(order.report.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                  order.plan.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                  WorkOrderTabSeparated(order));
    QString html = QStringLiteral("<html><body><pre>") +
                   Escaped(order.report.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                           order.plan.join(QLatin1Char('\n'))) +
                   QStringLiteral("</pre><table><tr>");
    for (const QString& h : kHeadings)
        html += QStringLiteral("<th>") + Escaped(h) + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    for (const QStringList& row : order.rows) {
        html += QStringLiteral("<tr>");
        for (const QString& cell : row)
            html += QStringLiteral("<td>") + Escaped(cell) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table></body></html>");
    data->setHtml(html);
    return data;
}

} // namespace orva::app
