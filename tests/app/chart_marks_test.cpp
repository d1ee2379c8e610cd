// The error marks of a wine's chart: exactly the rows with an error finding,
// on the pH line, named on hover, and drawn again with every recalculation.

#include "support/test_shell.h"

#include "app/shell/plan_views.h"
#include "app/wine/chart_data.h"
#include "app/wine/chart_view.h"
#include "app/wine/findings_strip.h"
#include "chemistry/number_text.h"
#include "findings/findings.h"
#include "forecast/calculate.h"

#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <set>

using namespace orva;
using namespace orva::app;
using namespace orva::app::test;
using orva::wine::TWineClass;

namespace {

struct Treatment {
    std::uint8_t code;
    std::string_view name;
    const char* targetName;
    const char* targetValue;
};

TWineClass Fixture(const InitialFields& fields, std::initializer_list<Treatment> treatments) {
    TWineClass w = TestShell::makeWine(fields);
    int n = 1;
    for (const Treatment& t : treatments) {
        w.TreatmentType[n] = t.code;
        w.TreatmentName[n] = t.name;
        w.TargetNames[n] = t.targetName;
        w.TargetValues[n] = t.targetValue;
        ++n;
    }
    forecast::Calculate(w);
    return w;
}

// A tartaric addition to a pH above the wine's (a warning, not marked), then
// a malic addition to a TA that no pH reaches: its search ends on its bound.
TWineClass BoundWine() {
    return Fixture({QStringLiteral("Bound"), QStringLiteral("13.0"), QStringLiteral("3.00"),
                    QStringLiteral("50"), QStringLiteral("3.50"), QStringLiteral("6.00"),
                    QStringLiteral("2.00"), QStringLiteral("1.20"), QStringLiteral("40.0")},
                   {{wine::kTartaricAddition, wine::kTartaricName, "pH", "3.80"},
                    {wine::kMalicAddition, wine::kMalicName, "TA", "9e99"}});
}

// A deacidification to a TA of 1.00, a malolactic fermentation of 5 g/L of
// malic acid that drives the TA below 0, then a tartaric addition.
TWineClass BelowZeroWine() {
    return Fixture({QStringLiteral("Below zero"), QStringLiteral("13.0"), QStringLiteral("2.00"),
                    QStringLiteral("50"), QStringLiteral("3.50"), QStringLiteral("3.00"),
                    QStringLiteral("5.00"), QStringLiteral("1.20"), QStringLiteral("40.0")},
                   {{wine::kCaCO3SingleSalt, "CaCO3 ss    ", "TA", "1.00"},
                    {wine::kMalolactic, wine::kMalolacticName, "MA", "0.00"},
                    {wine::kTartaricAddition, wine::kTartaricName, "TA", "2.00"}});
}

// The rows with an error finding, as the findings of the wine name them.
std::set<int> ErrorRows(const TWineClass& w) {
    std::set<int> rows;
    for (const findings::Finding& f : findings::ReviewWine(w, findings::NoProfile()))
        if (f.severity == findings::Severity::kError && f.treatment != findings::kNoTreatment)
            rows.insert(f.treatment);
    return rows;
}

// The marked points: (row, pH of the row) for every marked row.
QList<QPointF> MarksAt(const TWineClass& w, const std::set<int>& rows) {
    QList<QPointF> points;
    for (int n : rows)
        points << QPointF(n, chemistry::NumberTextValue(w.pH[n]));
    return points;
}

bool LegendShowsMarks(WineChartView* chart) {
    const auto markers = chart->chart()->legend()->markers(chart->errorSeries());
    return !markers.isEmpty() && markers.front()->isVisible();
}

} // namespace

class ChartMarksTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;

private slots:
    void initTestCase() {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
        QSettings().remove(QString::fromLatin1(kChartSetting));
    }

    void theMarksAreExactlyTheErrorRows_data() {
        QTest::addColumn<int>("fixture");
        QTest::addColumn<QList<int>>("rows");
        // Row 2 ends on its bound; row 1's warning is not marked.
        QTest::newRow("bound") << 0 << QList<int>{2};
        // The TA falls below 0 at row 2: outside the model from there on,
        // one finding, one mark.
        QTest::newRow("below zero") << 1 << QList<int>{2};
        QTest::newRow("clean") << 2 << QList<int>{};
    }
    void theMarksAreExactlyTheErrorRows() {
        QFETCH(int, fixture);
        QFETCH(QList<int>, rows);
        const TWineClass wine = fixture == 0   ? BoundWine()
                                : fixture == 1 ? BelowZeroWine()
                                               : TestShell::makeWine();
        const std::set<int> expected(rows.begin(), rows.end());
        QCOMPARE(ErrorRows(wine), expected); // the fixture is what it says

        TestShell shell;
        InstallPlanViews(*shell.form);
        TMDIChild* w = shell.openWine(shell.writeWineFile(QStringLiteral("marks.orv"), wine));
        QVERIFY(w);
        WineChartView* chart = ChartOf(*w);
        QVERIFY(chart);
        QCOMPARE(chart->errorSeries()->points(), MarksAt(w->WineClass, expected));
        QCOMPARE(LegendShowsMarks(chart), !expected.empty());
        // The marks are drawn over the pH line: each sits on a pH point.
        const QList<QPointF> pH = chart->series(QStringLiteral("pH"))->points();
        for (const QPointF& p : chart->errorSeries()->points())
            QVERIFY(pH.contains(p));
    }

    void hoveringAMarkNamesItsFindings() {
        TestShell shell;
        InstallPlanViews(*shell.form);
        TMDIChild* w = shell.addWine(BoundWine());
        w->FillLinesPro(true);
        WineChartView* chart = ChartOf(*w);
        const QString text = chart->errorText(2);
        QVERIFY2(text.startsWith(QStringLiteral("Error in row 2 add malic")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("this row could not be forecast: a loop of the model "
                                             "ended on its bound")));
        QVERIFY(chart->errorText(1).isEmpty()); // a warning only
        QVERIFY(chart->errorText(0).isEmpty());
    }

    void theMarksFollowEveryRecalculation() {
        TestShell shell;
        InstallPlanViews(*shell.form);
        TMDIChild* w = shell.addWine(BoundWine());
        w->FillLinesPro(true);
        WineChartView* chart = ChartOf(*w);
        QCOMPARE(chart->errorSeries()->count(), 1);

        // Treatment 2 aimed at a TA the wine can reach: no error is left.
        w->WineClass.TargetValues[2] = "7.00";
        w->Calculate();
        w->FillLinesPro(true);
        QVERIFY(ErrorRows(w->WineClass).empty());
        QCOMPARE(chart->errorSeries()->count(), 0);
        QVERIFY(!LegendShowsMarks(chart));

        // And back: the mark returns, on the pH of the row as now forecast.
        w->WineClass.TargetValues[2] = "9e99";
        w->Calculate();
        w->FillLinesPro(true);
        QCOMPARE(chart->errorSeries()->points(), MarksAt(w->WineClass, {2}));
        QVERIFY(LegendShowsMarks(chart));
    }

    void aRowWhosePHIsNoNumberIsMarkedOnTheAxisFloor() {
        const std::vector<ChartPoint> points{{0, "0", 3.5, 6.0, 2.0, 3.0, 1.2},
                                             {1, "1", std::nullopt, 6.0, 2.0, 3.0, 1.2}};
        const std::vector<findings::Finding> found{
            {1, findings::Severity::kError, "outside-model", "the pH \"x\" is no number"},
            {1, findings::Severity::kError, "not-forecast", "second"},
            {0, findings::Severity::kWarning, "opposite-direction", "a warning"},
            {findings::kNoTreatment, findings::Severity::kError, "not-a-wine-file", "file"}};
        const std::vector<ErrorMark> marks = ErrorMarks(points, found);
        QCOMPARE(marks.size(), size_t(1));
        QCOMPARE(marks[0].number, 1);
        QVERIFY(!marks[0].pH);
        QCOMPARE(marks[0].sentences.size(), size_t(2));

        WineChartView chart;
        TWineClass w = BoundWine();
        w.pH[2] = "x";
        chart.showWine(w, {found[0]});
        chart.markErrors({{2, findings::Severity::kError, "outside-model", "no number"}});
        QCOMPARE(chart.errorSeries()->count(), 1);
        QCOMPARE(chart.errorSeries()->at(0).x(), 2.0);
        QVERIFY(std::isfinite(chart.errorSeries()->at(0).y()));
    }

    // ORVA_CHART_MARKS_SCREENSHOT=file.png takes a picture of the marks.
    void screenshot() {
        const QString target = qEnvironmentVariable("ORVA_CHART_MARKS_SCREENSHOT");
        if (target.isEmpty())
            QSKIP("set ORVA_CHART_MARKS_SCREENSHOT to take the picture");
        TestShell shell;
        InstallPlanViews(*shell.form);
        TMDIChild* w = shell.addWine(BelowZeroWine());
        w->FillLinesPro(true);
        w->resize(760, 620);
        QTest::qWait(100);
        QVERIFY(ChartOf(*w)->grab().save(target));
    }
};

QTEST_MAIN(ChartMarksTest)
#include "chart_marks_test.moc"
