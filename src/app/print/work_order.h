#pragma once
// The cellar work order of a wine: what is printed, exported as PDF and
// copied to the clipboard. Built from the wine, its details and the user's
// units; the report lines are exactly those of the wine window.

#include "plan/units.h"
#include "plan/wine_details.h"
#include "wine/wine_class.h"

#include <QDate>
#include <QImage>
#include <QPageSize>
#include <QString>
#include <QStringList>

class QMimeData;
class QPagedPaintDevice;
class QTextDocument;

namespace orva::app {

struct WorkOrder {
    QString wineName;
    QString label;        // lot or vessel
    QString volume;       // "12 000 L", empty without volume
    QString analysisDate; // YYYY-MM-DD or empty
    QString printDate;    // YYYY-MM-DD
    QString notes;
    QStringList report;      // the 17 report lines
    QStringList plan;        // the cellar plan block
    QStringList treatments;  // "1 add tartaric" for every treatment, for the lines to fill in
    QList<QStringList> rows; // the report's rows as cells, with total and unit, for tables
    // The chart of the wine as a picture, printed after the plan; none when
    // the picture is null.
    QImage chart;
};

// The size the chart takes on the page, in the document's pixels (1/96 in):
// the width of an A4 or Letter page inside margins of 15 mm.
inline constexpr int kWorkOrderChartWidth = 640;
inline constexpr int kWorkOrderChartHeight = 300;
// The name of the chart picture among the document's resources.
inline constexpr char kWorkOrderChartName[] = "orva-chart.png";

WorkOrder MakeWorkOrder(const wine::TWineClass& wine, const plan::WineDetails& details,
                        const plan::PlanUnits& units, std::uint16_t displayFlags, QDate today);

// The plan block as shown under the report.
QStringList PlanLines(const wine::TWineClass& wine, const plan::WineDetails& details,
                      const plan::PlanUnits& units);

// The page as rich text (the report in a fixed-width font).
QString WorkOrderHtml(const WorkOrder& order);

// Fills a document with the page and its chart picture.
void FillWorkOrderDocument(const WorkOrder& order, QTextDocument& doc);

// Lays the work order out on a printer or PDF writer.
void PrintWorkOrder(const WorkOrder& order, QPagedPaintDevice& device);

// Writes the work order as a PDF (fonts embedded) on the page size of the
// user's locale. Returns false when the file cannot be written.
bool ExportWorkOrderPdf(const WorkOrder& order, const QString& path);

// Letter where the locale measures in US units, else A4.
QPageSize LocalePageSize();

// The clipboard form: report and plan as text, then the rows as
// tab-separated cells (text/plain), and an HTML table (text/html).
QMimeData* WorkOrderMimeData(const WorkOrder& order);
QString WorkOrderTabSeparated(const WorkOrder& order);

} // namespace orva::app
