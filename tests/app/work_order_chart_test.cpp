// The chart in the cellar work order: printed (and exported as PDF) when the
// wine window shows it under View → Chart, left out when it is hidden.

#include "support/test_shell.h"

#include "app/print/work_order.h"
#include "app/shell/plan_views.h"
#include "app/shell/work_order_commands.h"
#include "app/wine/chart_view.h"
#include "app/wine/findings_strip.h"

#include <QAction>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

using namespace orva;
using namespace orva::app;
using namespace orva::app::test;

namespace {

const QString kMerlot = QStringLiteral(ORVA_EXAMPLES_DIR "/merlot-2023.orv");
const QSize kPicture(3 * kWorkOrderChartWidth, 3 * kWorkOrderChartHeight);

// The names of the pictures a document lays out.
QStringList ImagesIn(const QTextDocument& doc) {
    QStringList names;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (const QTextCharFormat f = it.fragment().charFormat(); f.isImageFormat())
                names << f.toImageFormat().name();
    return names;
}

// Pixels close to a colour (within `tolerance` summed over red, green, blue).
int PixelsNear(const QImage& image, QColor colour, int tolerance = 30) {
    int count = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c = rgb.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <
                tolerance)
                ++count;
        }
    return count;
}

// The pictures `pdfimages -list` finds in a PDF, as "width x height".
QStringList PdfImages(const QString& pdf) {
    QProcess list;
    list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!list.waitForFinished(30000))
        return {QStringLiteral("pdfimages did not finish")};
    QStringList found;
    const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split('\n');
    for (const QString& line : lines.mid(2)) {
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        if (f.size() > 4 && f[2] == QLatin1String("image"))
            found << f[3] + QStringLiteral("x") + f[4];
    }
    return found;
}

QString ExportPdf(TestShell& shell, const QString& name) {
    QString pdf = shell.path(name + QStringLiteral(".pdf"));
    shell.prompter.fileName(shell.path(name));
    ExportPdfExecute(*shell.form);
    return pdf;
}

void ShowChart(TestShell& shell, bool on) {
    QAction* toggle = shell.form->findChild<QAction*>(QStringLiteral("ViewChart"));
    if (toggle->isChecked() != on)
        toggle->trigger();
}

} // namespace

class WorkOrderChartTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;

private slots:
    void initTestCase() {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
    }
    void init() { QSettings().remove(QString::fromLatin1(kChartSetting)); }

    void theWorkOrderHoldsTheChartTheWindowShows() {
        TestShell shell;
        InstallPlanViews(*shell.form);
        TMDIChild* w = shell.openWine(kMerlot);
        QVERIFY(w);
        const WorkOrder order = WorkOrderOf(*shell.form, *w);
        QCOMPARE(order.chart.size(), kPicture);
        // A drawing of the chart, not an empty page: the TA line's red and the
        // pH line's near black are in it.
        QVERIFY(PixelsNear(order.chart, QColor(0xc0, 0x39, 0x2b)) > 500);
        QVERIFY(PixelsNear(order.chart, QColor(0x20, 0x20, 0x20)) > 500);
        // All of it: the legend at its right holds the colour of every series.
        for (const QColor colour :
             {QColor(0x27, 0xae, 0x60), QColor(0x8e, 0x44, 0xad), QColor(0x29, 0x80, 0xb9)})
            QVERIFY2(PixelsNear(order.chart, colour) > 200, qPrintable(colour.name()));
        // The same picture as the chart drawn afresh from the wine.
        QCOMPARE(order.chart, ChartPicture(w->WineClass, w->Findings->found(),
                                           QSize(kWorkOrderChartWidth, kWorkOrderChartHeight), 3));

        QTextDocument doc;
        FillWorkOrderDocument(order, doc);
        QCOMPARE(ImagesIn(doc), QStringList{QString::fromLatin1(kWorkOrderChartName)});
        const QVariant picture = doc.resource(QTextDocument::ImageResource,
                                              QUrl(QString::fromLatin1(kWorkOrderChartName)));
        QCOMPARE(picture.value<QImage>(), order.chart);
        // The rest of the page is as before: the report and the plan come first.
        const QString text = doc.toPlainText();
        QVERIFY(text.indexOf(order.report.front()) <
                text.indexOf(QChar::ObjectReplacementCharacter));
    }

    void aHiddenChartIsLeftOut() {
        TestShell shell;
        InstallPlanViews(*shell.form);
        TMDIChild* w = shell.openWine(kMerlot);
        ShowChart(shell, false);
        const WorkOrder order = WorkOrderOf(*shell.form, *w);
        QVERIFY(order.chart.isNull());
        QVERIFY(!WorkOrderHtml(order).contains(QStringLiteral("<img")));
        QTextDocument doc;
        FillWorkOrderDocument(order, doc);
        QVERIFY(ImagesIn(doc).isEmpty());
        // Shown again, it is back.
        ShowChart(shell, true);
        QCOMPARE(WorkOrderOf(*shell.form, *w).chart.size(), kPicture);
    }

    void thePdfHoldsTheChartPicture() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
            QSKIP("pdfimages (poppler-utils) is not installed");
        TestShell shell;
        InstallPlanViews(*shell.form);
        QVERIFY(shell.openWine(kMerlot));
        const QString withChart = ExportPdf(shell, QStringLiteral("with chart"));
        QVERIFY(QFileInfo::exists(withChart));
        // For a look at the page: ORVA_WORK_ORDER_CHART_PDF names where to keep a copy.
        if (const QByteArray keep = qgetenv("ORVA_WORK_ORDER_CHART_PDF"); !keep.isEmpty()) {
            QFile::remove(QString::fromLocal8Bit(keep));
            QFile::copy(withChart, QString::fromLocal8Bit(keep));
        }
        QCOMPARE(PdfImages(withChart), QStringList{QStringLiteral("1920x900")});
        // The whole chart is on the page, scaled to its place rather than
        // cut: the legend at its right holds the colour of every series.
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
            const QString prefix = shell.path(QStringLiteral("page"));
            QProcess render;
            render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"),
                                                      QStringLiteral("-png"), withChart, prefix});
            QVERIFY(render.waitForFinished(30000));
            const QImage page(prefix + QStringLiteral("-1.png"));
            QVERIFY(!page.isNull());
            for (const QColor colour :
                 {QColor(0x20, 0x20, 0x20), QColor(0xc0, 0x39, 0x2b), QColor(0x27, 0xae, 0x60),
                  QColor(0x8e, 0x44, 0xad), QColor(0x29, 0x80, 0xb9)})
                QVERIFY2(PixelsNear(page, colour, 45) > 40, qPrintable(colour.name()));
        }

        ShowChart(shell, false);
        const QString without = ExportPdf(shell, QStringLiteral("without chart"));
        QVERIFY(QFileInfo::exists(without));
        QCOMPARE(PdfImages(without), QStringList{});
    }
};

QTEST_MAIN(WorkOrderChartTest)
#include "work_order_chart_test.moc"
