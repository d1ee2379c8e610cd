// The findings strip of a wine window: worked out on opening and on every
// redraw, an error row marked in the report without changing its text, a
// file that does not look like a wine flagged, and the legal profile of the
// settings.

#include "support/test_shell.h"

#include "app/wine/findings_strip.h"
#include "forecast/calculate.h"
#include "report/wine_report.h"
#include "text/codepage.h"
#include "wine/wine_file.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>

using namespace orva::app;
using namespace orva::app::test;
using orva::wine::TWineClass;

namespace {

// Tests the findings strip of a wine window with four inputs: a wine whose two treatment rows both
// go wrong, a wine with no findings, a text file given the wine extension, and a settings profile
// that turns a finding on. ReportText rebuilds the expected report outside the window by
// converting each report line from CP1252 to UTF-8 and joining them with newlines. FaultyWine
// builds and forecasts the problem wine, and both the opening test and the screenshot use it. Each
// test builds its own TestShell, and cleanup removes the "findings" settings group after every
// test so a profile set in one test does not reach the next.
QString ReportText(const TWineClass& wine) {
    QStringList lines;
    for (const auto& l : orva::report::FillLinesPro(wine, 7))
        lines << QString::fromStdString(orva::wine::Cp1252ToUtf8(l));
    return lines.join(QLatin1Char('\n'));
}

// A tartaric addition to a pH above the wine's, then a malic addition to a
// TA that no pH reaches (its search ends on its bound).
TWineClass FaultyWine() {
    // The fifth text, 3.50, is the wine's pH, which the row-1 finding quotes back.
    TWineClass w = TestShell::makeWine(
        {QStringLiteral("Findings"), QStringLiteral("13.0"), QStringLiteral("3.00"),
         QStringLiteral("50"), QStringLiteral("3.50"), QStringLiteral("6.00"),
         QStringLiteral("2.00"), QStringLiteral("1.20"), QStringLiteral("40.0")});
    // Row 1 asks an acid addition for pH 3.80, above the starting 3.50, which acid cannot reach.
    w.TreatmentType[1] = orva::wine::kTartaricAddition;
    w.TreatmentName[1] = orva::wine::kTartaricName;
    w.TargetNames[1] = "pH";
    w.TargetValues[1] = "3.80";
    w.TreatmentType[2] = orva::wine::kMalicAddition;
    w.TreatmentName[2] = orva::wine::kMalicName;
    w.TargetNames[2] = "TA";
    // 9e99 parses as a number, so the row is accepted as input and fails only in the forecast.
    w.TargetValues[2] = "9e99";
    // Forecasting here, before the wine is written to file, puts the results of both rows into the
    // stored record the window later opens.
    orva::forecast::Calculate(w);
    return w;
}

} // namespace

class FindingsStripTest : public QObject {
    Q_OBJECT

private slots:
    // Switches QStandardPaths to its test locations before any test creates settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanup() { QSettings().remove(QStringLiteral("findings")); }

    void openingShowsTheFindingsAndMarksTheErrorRow() {
        TestShell shell;
        const TWineClass wine = FaultyWine();
        // The wine goes to disk and comes back through the open command, so the findings are
        // worked out on opening rather than from a wine handed to the window.
        TMDIChild* w = shell.openWine(shell.writeWineFile(QStringLiteral("faulty.orv"), wine));
        QVERIFY(w != nullptr);
        // The memo equals the independently rebuilt report, so marking the error row left its text
        // unchanged.
        QCOMPARE(w->Memo->toPlainText(), ReportText(wine)); // the text as described
        // Findings go to the strip and raise no message box.
        QVERIFY(shell.prompter.messages.empty());
        QVERIFY(!w->Findings->isHidden());
        QStringList items;
        for (int i = 0; i < w->Findings->list()->count(); ++i)
            items << w->Findings->list()->item(i)->text();
        // Each faulty row gives at least one item; on failure all items are printed, one per line.
        QVERIFY2(items.size() >= 2, qPrintable(items.join(QLatin1Char('\n'))));
        // filter matches substrings, so a count of exactly 1 means the row-1 finding appears once,
        // whatever surrounds it.
        QVERIFY(items
                    .filter(QStringLiteral("1  the target pH 3.80 is above the wine's 3.50: "
                                           "acid cannot raise the pH"))
                    .size() == 1);
        QVERIFY(items.filter(QStringLiteral("2  this row could not be forecast")).size() == 1);
        // One error row (2), marked without a change of text.
        const auto marks = w->Memo->extraSelections();
        QVERIFY(!marks.isEmpty());
        // The first extra selection sits on the report line of row 2, the malic addition.
        QVERIFY(marks.front().cursor.block().text().startsWith(QStringLiteral("  2 add malic")));
    }

    void aWineWithoutFindingsHidesTheStrip() {
        TestShell shell;
        TMDIChild* w = shell.addWine(TestShell::makeWine());
        // A redraw alone works out the findings; the plain test wine has none, so the strip stays
        // hidden and no line is marked.
        w->FillLinesPro(false);
        QVERIFY(w->Findings->isHidden());
        QVERIFY(w->Memo->extraSelections().isEmpty());
    }

    void aRenamedTextFileOpensWithAWarningBesideIt() {
        TestShell shell;
        const QString path = shell.path(QStringLiteral("notes.orv"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Forty lines of prose with CRLF endings give the open command a file with the wine
        // extension but no wine record.
        for (int i = 0; i < 40; ++i)
            f.write("Dear winemaker, these are the notes of the harvest.\r\n");
        f.close();
        TMDIChild* w = shell.openWine(path);
        QVERIFY(w != nullptr);
        QVERIFY(shell.prompter.messages.empty()); // the described messages only: none
        QVERIFY(!w->Findings->isHidden());
        // A file-level finding is labelled "file" where row findings carry the row number.
        QCOMPARE(w->Findings->list()->item(0)->text(),
                 QStringLiteral("file  this file does not look like an ORVA wine"));
    }

    void theProfileOfTheSettingsCounts() {
        TestShell shell;
        TWineClass wine = TestShell::makeWine();
        // A potassium carbonate addition to a TA of 3.50 is a finding only under some legal
        // profiles.
        wine.TreatmentType[1] = orva::wine::kPotassiumCarbonate;
        wine.TreatmentName[1] = orva::wine::kK2CO3Name;
        wine.TargetNames[1] = "TA";
        wine.TargetValues[1] = "3.50";
        TMDIChild* w = shell.addWine(wine);
        w->Calculate();
        w->FillLinesPro(true);
        // With the default profile the strip is hidden.
        QVERIFY(w->Findings->isHidden()); // "None"
        QSettings().setValue(QStringLiteral("findings/profile"), QStringLiteral("eu-wine"));
        // The strip shows the finding only after this refresh, and the item names the profile by
        // its display text.
        w->RefreshFindings();
        QVERIFY(!w->Findings->isHidden());
        QVERIFY(w->Findings->list()->item(0)->text().contains(QStringLiteral("\"EU, wine\"")));
    }

    // ORVA_FINDINGS_SCREENSHOT=docs/findings.png under xvfb-run takes the picture of
    // the README.
    void screenshot() {
        const QString target = qEnvironmentVariable("ORVA_FINDINGS_SCREENSHOT");
        if (target.isEmpty())
            QSKIP("set ORVA_FINDINGS_SCREENSHOT to take the picture");
        TestShell shell;
        // A fixed position and size keep each picture the same.
        shell.form->move(0, 0);
        shell.form->resize(900, 520);
        const TWineClass wine = FaultyWine();
        TMDIChild* w = shell.openWine(shell.writeWineFile(QStringLiteral("faulty.orv"), wine));
        QVERIFY(w != nullptr);
        w->move(0, 0);
        w->resize(860, 420);
        // The 50 ms wait lets pending paint events run before the window is grabbed.
        QTest::qWait(50);
        QVERIFY(shell.form->grab().save(target));
    }
};

QTEST_MAIN(FindingsStripTest)
#include "findings_strip_test.moc"
