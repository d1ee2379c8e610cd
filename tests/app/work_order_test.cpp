// The cellar work order on the desktop: the Wine Details dialog and its
// checks, details saved after the record and read back on Open, the plan
// under the report, Preferences, the PDF read back with pdftotext, and Copy.

#include "support/test_shell.h"

#include "app/dialogs/preferences_dialog.h"
#include "app/dialogs/wine_details_dialog.h"
#include "app/print/work_order.h"
#include "app/shell/plan_settings.h"
#include "app/shell/work_order_commands.h"
#include "plan/details_block.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

using namespace orva;
using namespace orva::app;
using namespace orva::app::test;

namespace {

// The example wine file is found through ORVA_EXAMPLES_DIR, which must be defined when this test
// is built.
const QString kMerlot = QStringLiteral(ORVA_EXAMPLES_DIR "/merlot-2023.orv");

// Details shared by several tests. The notes hold non-ASCII UTF-8 bytes, so comparing with ==
// after a reopen checks that every field, these bytes included, survives the details block.
// volumeUnit is left at its default.
plan::WineDetails tank12() {
    plan::WineDetails d;
    d.volume = "12000";
    d.label = "Tank 12";
    d.analysisDate = "2023-10-05";
    d.notes = "Dissolve in wine first. \xC3\xA9t\xC3\xA9";
    return d;
}

// Lists a menu as the tests expect it: separators as "-" and other entries by their text with the
// & mnemonics kept.
QStringList Entries(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

} // namespace

class WorkOrderTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir;

private slots:
    // Points QSettings at INI files in a temporary folder for the whole run, so the unit
    // preferences written here stay out of the user's settings.
    void initTestCase() {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    }

    void commandsSitAfterTheDescribedOnes() {
        TestShell shell;
        QMenu* wine = shell.form->findChild<QMenu*>(QStringLiteral("WineMenu"));
        QCOMPARE(
            Entries(wine),
            (QStringList{"&New", "&Open", "&Close", "&Save", "Save &As...", "-", "&Recent Files",
                         "-", "Wine &Details\u2026", "-", "&Print\u2026", "Print Pre&view\u2026",
                         "&Export PDF\u2026", "-", "&Import Analyses\u2026", "-", "E&xit"}));
        QStringList titles;
        for (QAction* a : shell.form->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"&Wine", "&Edit", "&View", "&Treatments", "&Calculations",
                                      "T&ools", "&Window", "&Help"}));
        // Treatments keeps Ctrl+P for KHTa, so printing the work order has to use Ctrl+Shift+P.
        QCOMPARE(shell.form->findChild<QAction*>(QStringLiteral("PrintWorkOrder"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Shift+P")));
        QCOMPARE(shell.form->findChild<QAction*>(QStringLiteral("CopyWorkOrder"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Shift+C")));
        QCOMPARE(shell.form->action(QStringLiteral("KHTa"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+P")));
        auto* bar = shell.form->findChild<QToolBar*>(QStringLiteral("WorkOrderBar"));
        QVERIFY(bar);
        // The work-order toolbar holds a single action, which stays disabled until a wine window
        // exists.
        QCOMPARE(bar->actions().size(), 1);
        QVERIFY(!bar->actions()[0]->icon().isNull());
        QVERIFY(!bar->actions()[0]->isEnabled()); // no wine yet
        shell.openWine(kMerlot);
        QVERIFY(bar->actions()[0]->isEnabled());
    }

    void detailsDialogRefusesBadFieldsAndKeepsOpen() {
        TestShell shell;
        // Built directly and never shown, so the range check can be called and its refusal seen
        // without a modal loop to close.
        TWineDetailsDlg dialog(shell.prompter, plan::WineDetails{}, plan::VolumeUnit::Litre);
        dialog.Volume->setText(QStringLiteral("0"));
        QVERIFY(!dialog.WineDetailsRangeCheck());
        // The refusal goes through the prompter, and its first text is the volume message.
        QCOMPARE(shell.prompter.texts().value(0),
                 QStringLiteral("Volume must be a number above 0 and at most 10 000 000 L "
                                "(10 000 000 L), or left empty."));
        dialog.Volume->setText(QStringLiteral("3000"));
        // The comment's US gal choice is confirmed below: details() reports USGallon.
        dialog.VolumeUnit->setCurrentIndex(2); // US gal
        // 41 characters are refused, and the field keeps all 41 rather than being cut to fit.
        dialog.Label->setText(QString(41, QLatin1Char('x')));
        QVERIFY(!dialog.WineDetailsRangeCheck());
        QCOMPARE(dialog.Label->text().size(), 41); // never cut
        dialog.Label->setText(QStringLiteral("Cuve n\u00B0 7"));
        QVERIFY(dialog.WineDetailsRangeCheck());
        // The volume keeps the text as typed, with the unit stored apart, so 3000 US gal is not
        // converted.
        QCOMPARE(dialog.details().volume, std::string("3000"));
        QCOMPARE(dialog.details().volumeUnit, plan::VolumeUnit::USGallon);
        QCOMPARE(QString::fromStdString(dialog.details().label), QStringLiteral("Cuve n\u00B0 7"));
    }

    void detailsCommandMarksTheWineModifiedAndShowsThePlan() {
        TestShell shell;
        TMDIChild* w = shell.openWine(kMerlot);
        QVERIFY(w);
        QVERIFY(!w->WineClass.Modified);
        // Before any details are set, the plan says no batch volume is set.
        QVERIFY(w->PlanView->toPlainText().contains(QLatin1String("No batch volume set")));
        const QString report = w->Memo->toPlainText();
        OnNextModal<TWineDetailsDlg>([](TWineDetailsDlg* d) {
            QTest::keyClicks(d->Volume, QStringLiteral("12000"));
            QTest::keyClicks(d->Label, QStringLiteral("Tank 12"));
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        shell.form->findChild<QPushButton*>(QStringLiteral("WineDetailsButton"))->click();
        QVERIFY(w->WineClass.Modified);
        // Details only feed the plan view, so the report's lines are unchanged.
        QCOMPARE(w->Memo->toPlainText(), report); // the report's lines stay as they were
        // 1.48 g/L is 148 g/hL (1.48 × 100). For 12 000 L it is 1.48 × 12 000 = 17 760 g, shown as
        // 17.76 kg with the label in brackets.
        QVERIFY2(w->PlanView->toPlainText().contains(QLatin1String(
                     "1  tartaric acid   1.48 g/L = 148 g/hL   17.76 kg for 12 000 L (Tank 12)")),
                 qPrintable(w->PlanView->toPlainText()));
        // For a look at the window: ORVA_WINE_WINDOW_PNG names where to put a picture.
        if (const QByteArray keep = qgetenv("ORVA_WINE_WINDOW_PNG"); !keep.isEmpty()) {
            // A fixed size makes the saved picture the same from run to run.
            w->resize(760, 420);
            QVERIFY(w->grab().save(QString::fromLocal8Bit(keep)));
        }
    }

    void saveWritesTheBlockAndOpenReadsIt() {
        TestShell shell;
        TMDIChild* w = shell.openWine(kMerlot);
        // SetWineDetails returns true when the details changed. The second call, with equal
        // details, returns false.
        QVERIFY(SetWineDetails(*w, tank12()));
        QVERIFY(!SetWineDetails(*w, tank12())); // no change, no mark
        const QString file = shell.path(QStringLiteral("tank12.orv"));
        // Set to true first, so the assertion proves SaveWineFile cleared it.
        bool error = true;
        shell.form->SaveWineFile(file, error, false);
        QVERIFY(!error);
        // The saved file starts with the same 993 bytes as the example's record, followed by the
        // details block. Setting details leaves the record itself unchanged.
        QVERIFY(QFileInfo(file).size() > 993);
        const auto record = wine::OrvaFileOpen(kMerlot.toStdString()).rec.bytes;
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QCOMPARE(bytes.left(993), QByteArray(reinterpret_cast<const char*>(record.data()), 993));
        saved.close();

        // Closes the active window, w, before the saved file is opened again.
        shell.form->FileCloseExecute();
        TMDIChild* again = shell.openWine(file);
        QVERIFY(again);
        QVERIFY(again->Details == tank12());
        QVERIFY(!again->WineClass.Modified);

        // A damaged block: the wine opens intact, the status bar says why the
        // details are missing.
        QByteArray damaged = bytes;
        // XOR with 0x55 changes bits of the last byte only. That byte lies past the first 993, so
        // only the details block is damaged.
        damaged[damaged.size() - 1] = static_cast<char>(damaged[damaged.size() - 1] ^ 0x55);
        const QString bad = shell.path(QStringLiteral("damaged.orv"));
        QFile out(bad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(damaged);
        out.close();
        TMDIChild* opened = shell.openWine(bad);
        QVERIFY(opened);
        // A damaged block is dropped as a whole: the details are empty while the report matches
        // the intact reopen.
        QVERIFY(opened->Details.empty());
        QCOMPARE(opened->Memo->toPlainText(), again->Memo->toPlainText());
        QVERIFY2(shell.form->statusBar()->currentMessage().contains(QLatin1String("damaged")),
                 qPrintable(shell.form->statusBar()->currentMessage()));
    }

    void preferencesStoreUnitsAndRedrawThePlans() {
        TestShell shell;
        TMDIChild* w = shell.openWine(kMerlot);
        SetWineDetails(*w, tank12());
        OnNextModal<TPreferencesDlg>([](TPreferencesDlg* d) {
            QCOMPARE(d->Tabs->tabText(0), QStringLiteral("Units"));
            // The unit boxes are chosen by their item data, not by their position.
            d->RateUnitBox->setCurrentIndex(d->RateUnitBox->findData(QStringLiteral("g/L")));
            d->MassUnitBox->setCurrentIndex(d->MassUnitBox->findData(QStringLiteral("g")));
            d->accept();
        });
        PreferencesExecute(*shell.form);
        QCOMPARE(QSettings().value(QStringLiteral("Units/Rate")).toString(), QStringLiteral("g/L"));
        QCOMPARE(LoadPlanUnits().mass, plan::MassUnit::Gram);
        // With grams, the same 1.48 g/L over 12 000 L shows as 17 760 g instead of 17.76 kg.
        QVERIFY2(w->PlanView->toPlainText().contains(
                     QLatin1String("1  tartaric acid   1.48 g/L   17 760 g for 12 000 L")),
                 qPrintable(w->PlanView->toPlainText()));
        // Puts back the default units, since every test in this run shares the one settings
        // folder.
        SavePlanUnits(plan::PlanUnits{});
    }

    void pdfHoldsTheReportAndTheTotals() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        TestShell shell;
        TMDIChild* w = shell.openWine(kMerlot);
        SetWineDetails(*w, tank12());
        const QString pdf = shell.path(QStringLiteral("work order.pdf"));
        // The queued name has no extension. The export adds .pdf, which is why the file checked is
        // "work order.pdf".
        shell.prompter.fileName(shell.path(QStringLiteral("work order")));
        ExportPdfExecute(*shell.form);
        QVERIFY(QFileInfo::exists(pdf));
        // For a look at the page: ORVA_WORK_ORDER_PDF names where to keep a copy.
        if (const QByteArray keep = qgetenv("ORVA_WORK_ORDER_PDF"); !keep.isEmpty()) {
            QFile::remove(QString::fromLocal8Bit(keep));
            QFile::copy(pdf, QString::fromLocal8Bit(keep));
        }
        QProcess text;
        // -layout keeps the page's columns, and "-" sends the text to standard output.
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString out = QString::fromUtf8(text.readAllStandardOutput());
        for (const char* expected :
             {"ORVA Professional", "Merlot 2023", "Tank 12", "12 000 L", "2023-10-05",
              "1 add tartaric 1.48 g/l pH 3.45 3.45 6.27", "2 malolactic MA 0.10",
              "17.76 kg for 12 000 L (Tank 12)", "Acid added: 17.76 kg", "Done by", "Measured",
              "Dissolve in wine"}) {
            // simplified() collapses each run of whitespace to one space, so column padding does
            // not matter. For example, "1 add tartaric 1.48 g/l pH 3.45 3.45 6.27" matches however
            // widely the columns are spaced.
            QString simplified = out.simplified();
            QVERIFY2(simplified.contains(QString::fromUtf8(expected)),
                     qPrintable(QString::fromUtf8(expected) + QStringLiteral(" not in\n") +
                                simplified.right(600)));
        }
        // The page carries today's date in ISO form.
        QVERIFY(out.contains(QDate::currentDate().toString(Qt::ISODate)));
    }

    void copyPutsTabSeparatedRowsAndAnHtmlTable() {
        TestShell shell;
        TMDIChild* w = shell.openWine(kMerlot);
        SetWineDetails(*w, tank12());
        shell.form->findChild<QAction*>(QStringLiteral("CopyWorkOrder"))->trigger();
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data);
        const QString text = data->text();
        // The plain text starts with the report's first line.
        QVERIFY(text.startsWith(w->Memo->toPlainText().split(QLatin1Char('\n')).first()));
        // The table header has 13 tab-separated columns and ends with a newline, so each row
        // pastes into its own spreadsheet row.
        QVERIFY(text.contains(QLatin1String(
            "n\ttreatment\tadded g/L\ttarget\ttarget value\tpH\tTA\tmalic\ttartaric\tK+\tBC\t"
            "total\ttotal unit\n")));
        // The tartaric row puts the 1.48 g/L dose and the 17.76 kg total in the same tab-separated
        // columns.
        QVERIFY2(text.contains(QLatin1String(
                     "1\tadd "
                     "tartaric\t1.48\tpH\t3.45\t3.45\t6.27\t2.10\t3.15\t1.23\t48.0\t17.76\tkg\n")),
                 qPrintable(text));
        // In the plain text the totals line is padded with spaces, not tabs.
        QVERIFY(text.contains(QLatin1String("Acid added:       17.76 kg")));
        QVERIFY(data->hasHtml());
        // The HTML copy carries the same row as table cells.
        QVERIFY(data->html().contains(QLatin1String("<td>add tartaric</td><td>1.48</td>")));
    }
};

// QTEST_MAIN runs the private slots in order, and the moc include serves the Q_OBJECT class
// declared in this file.
QTEST_MAIN(WorkOrderTest)
#include "work_order_test.moc"
