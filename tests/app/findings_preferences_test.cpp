// The findings in the desktop program beyond the strip: the legal profile
// chosen in the preferences, the count in the status bar, the live warning of
// the titration constants and the findings beside a calculator's result.

#include "support/test_shell.h"
#include "support/treat_modal_script.h"

#include "app/dialogs/bc_dialogs.h"
#include "app/dialogs/findings_page.h"
#include "app/dialogs/preferences_dialog.h"
#include "app/dialogs/radio_group_box.h"
#include "app/dialogs/result_window.h"
#include "app/flows/calculator_findings.h"
#include "app/shell/work_order_commands.h"
#include "app/wine/findings_strip.h"
#include "findings/findings.h"
#include "forecast/calculate.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

using namespace orva;
using namespace orva::app;
using namespace orva::app::test;

namespace {

// Types the text through keyboard events instead of setText: select all, Delete, then one key per
// character, so any slot tied to user edits (QLineEdit::textEdited) runs as it would for a user.
// The live warnings and the cleared problem message checked below depend on that path.
void Retype(QLineEdit* box, const QString& text) {
    box->selectAll();
    // Delete on the full selection empties the box; an already empty box stays empty, so an empty
    // text leaves the box empty.
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Looks the entry up by its item data, the profile code, not by its visible label. An unknown code
// makes findData return -1, and setCurrentIndex(-1) leaves the box with no current entry rather
// than failing.
void Choose(QComboBox* box, const char* code) {
    box->setCurrentIndex(box->findData(QString::fromLatin1(code)));
}

// Returns the list's visible texts in row order, so callers can compare the first entry or join
// them all into a failure message.
QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Keeps the order and any duplicates of the findings; calculatorFindings expects the same code
// twice for the tartaric/potassium values.
QStringList Codes(const std::vector<findings::Finding>& found) {
    QStringList codes;
    for (const auto& f : found)
        codes << QString::fromStdString(f.code);
    return codes;
}

// Finds the count label by its object name anywhere under the status bar. If it is missing, the
// result is a placeholder text, so a QCOMPARE fails with a readable value instead of dereferencing
// null; an empty string therefore means the label exists but shows nothing.
QString StatusCount(TestShell& shell) {
    auto* label = shell.form->statusBar()->findChild<QLabel*>(QStringLiteral("FindingsCount"));
    return label == nullptr ? QStringLiteral("<no count>") : label->text();
}

// A tartaric addition of about 1 g/L: within "EU, wine", above a custom
// limit of 0.5 g/L.
wine::TWineClass AcidifiedWine() {
    // Starts from the shell's stock wine and puts the tartaric addition in treatment row 1 with a
    // TA target.
    wine::TWineClass w = TestShell::makeWine();
    w.TreatmentType[1] = wine::kTartaricAddition;
    w.TreatmentName[1] = wine::kTartaricName;
    w.TargetNames[1] = "TA";
    w.TargetValues[1] = "6.20";
    // Runs the forecast before the wine reaches a window, so the row already carries computed
    // values when its findings are first worked out.
    forecast::Calculate(w);
    return w;
}

// A tartaric addition to a pH above the wine's: one warning.
wine::TWineClass OppositeWine() {
    // Same row as AcidifiedWine but with a pH target, which moves against the direction a tartaric
    // addition takes the pH.
    wine::TWineClass w = TestShell::makeWine();
    w.TreatmentType[1] = wine::kTartaricAddition;
    w.TreatmentName[1] = wine::kTartaricName;
    w.TargetNames[1] = "pH";
    w.TargetValues[1] = "3.80";
    forecast::Calculate(w);
    return w;
}

// Adds a malic addition to a TA no pH reaches (its search ends on its bound):
// an error.
void AddUnreachableRow(wine::TWineClass& w, int n) {
    // Only sets the row's inputs; each caller runs Calculate (or the window's recalculation)
    // afterwards to get the error.
    w.TreatmentType[n] = wine::kMalicAddition;
    w.TreatmentName[n] = wine::kMalicName;
    w.TargetNames[n] = "TA";
    w.TargetValues[n] = "9e99";
}

} // namespace

// Each slot builds its own TestShell and windows; only the settings folder is shared across slots,
// and cleanup resets its findings group.
class FindingsPreferencesTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir;

private slots:
    // Sends every default-constructed QSettings to an INI file in the temporary folder, so the
    // tests read and write nothing of the user's real settings.
    void initTestCase() {
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    }
    // Runs after every test function and drops the whole findings group, so the next test starts
    // with no stored profile, which reads back as "none".
    void cleanup() { QSettings().remove(QStringLiteral("findings")); }

    // Each row gives the three custom texts in page order; field is the index of the box that must
    // be reported, -1 when all are accepted. The rows fix the accepted range 0 to 10 for both
    // limits (ends included) and 0 to 15 for the minimum TA. Empty means no limit, surrounding
    // blanks are ignored, and a decimal comma, text or an overflowing 1e999 is a fault.
    void customLimitsAreChecked_data() {
        QTest::addColumn<QStringList>("texts"); // acidification, deacidification, minimum TA
        QTest::addColumn<int>("field");         // -1: sound
        QTest::addColumn<QString>("message");
        const QString acid = QStringLiteral("The acidification limit must be a number from 0 to "
                                            "10 g/L as tartaric acid, or empty for no limit.");
        const QString deacid = QStringLiteral("The deacidification limit must be a number from 0 "
                                              "to 10 g/L as tartaric acid, or empty for no limit.");
        const QString ta = QStringLiteral("The minimum TA must be a number from 0 to 15 g/L as "
                                          "tartaric acid, or empty for no minimum.");
        QTest::newRow("all empty") << QStringList{"", "", ""} << -1 << QString();
        QTest::newRow("EU, wine") << QStringList{"2.5", "1", "3.5"} << -1 << QString();
        QTest::newRow("bounds") << QStringList{"0", "10", "15"} << -1 << QString();
        QTest::newRow("blanks around") << QStringList{" 1.5 ", "", ""} << -1 << QString();
        QTest::newRow("text") << QStringList{"abc", "1", "3.5"} << 0 << acid;
        QTest::newRow("comma") << QStringList{"2,5", "1", "3.5"} << 0 << acid;
        QTest::newRow("negative") << QStringList{"2.5", "-1", "3.5"} << 1 << deacid;
        QTest::newRow("above 10") << QStringList{"2.5", "10.01", ""} << 1 << deacid;
        QTest::newRow("huge") << QStringList{"", "", "1e999"} << 2 << ta;
        QTest::newRow("TA above 15") << QStringList{"", "", "16"} << 2 << ta;
        QTest::newRow("first fault first") << QStringList{"x", "y", "z"} << 0 << acid;
    }

    // With several faults only one is returned, the first box in page order, as the "first fault
    // first" row shows.
    void customLimitsAreChecked() {
        QFETCH(QStringList, texts);
        QFETCH(int, field);
        QFETCH(QString, message);
        const auto fault = CheckCustomLimits({texts[0], texts[1], texts[2]});
        // A fault must exist exactly when the row names a field; its index and full message are
        // compared only then.
        QCOMPARE(fault.has_value(), field >= 0);
        if (fault) {
            QCOMPARE(fault->field, field);
            QCOMPARE(fault->message, message);
        }
    }

    // The page shows each profile's limits and its source; only "Custom" can
    // be edited, and what was typed there comes back after a look at another.
    void pageShowsTheProfiles() {
        // Nothing has been stored yet, so the page loads the "none" choice with empty, disabled
        // limit boxes.
        FindingsPage page;
        page.show();
        QSettings settings;
        page.load(settings);
        QCOMPARE(page.choice(), QStringLiteral("none"));
        QVERIFY(!page.MaxAcidification->isEnabled());
        QVERIFY(page.MaxAcidification->text().isEmpty());

        // A preset fills all three boxes and the Exclusive check from its own limits and keeps
        // them read-only, for example 2.5, 1 and 3.5 g/L for "EU, wine".
        Choose(page.Profile, "eu-wine");
        QCOMPARE(page.MaxAcidification->text(), QStringLiteral("2.5"));
        QCOMPARE(page.MaxDeacidification->text(), QStringLiteral("1"));
        QCOMPARE(page.MinimumTA->text(), QStringLiteral("3.5"));
        QVERIFY(page.Exclusive->isChecked());
        QVERIFY(!page.MinimumTA->isEnabled());
        QVERIFY(page.Source->text().contains(
            QLatin1String("Regulation (EU) No 1308/2013, Annex VIII")));
        // "EU, must" has no deacidification limit, shown as an empty box, and cites the same
        // source as "EU, wine".
        Choose(page.Profile, "eu-must");
        QCOMPARE(page.MaxAcidification->text(), QStringLiteral("1.5"));
        QVERIFY(page.MaxDeacidification->text().isEmpty());
        QVERIFY(page.Source->text().contains(
            QLatin1String("Regulation (EU) No 1308/2013, Annex VIII")));

        // "Custom" starts from the limits of "EU, wine".
        Choose(page.Profile, "custom");
        QVERIFY(page.MaxAcidification->isEnabled() && page.Exclusive->isEnabled());
        QCOMPARE(page.MaxAcidification->text(), QStringLiteral("2.5"));
        // Types 0.75 in place of the 2.5 copied from "EU, wine".
        Retype(page.MaxAcidification, QStringLiteral("0.75"));
        // A real mouse click inside the check box, so the page sees the untick as user input
        // rather than a programmatic setChecked.
        QTest::mouseClick(page.Exclusive, Qt::LeftButton, {},
                          QPoint(4, page.Exclusive->height() / 2));
        QVERIFY(!page.Exclusive->isChecked());
        // Looking at a preset shows its own limits and does not overwrite the custom entries;
        // going back to "custom" restores both the typed 0.75 and the unticked Exclusive.
        Choose(page.Profile, "eu-wine");
        QCOMPARE(page.MaxAcidification->text(), QStringLiteral("2.5"));
        Choose(page.Profile, "custom");
        QCOMPARE(page.MaxAcidification->text(), QStringLiteral("0.75"));
        QVERIFY(!page.Exclusive->isChecked());
    }

    // OK with a faulty custom limit keeps the dialog open on the Findings
    // page with the message and the field in focus; nothing is stored. A sound
    // limit is stored, read back as the profile, and every open wine window
    // works its findings out again.
    void preferencesStoreTheProfileAndRefreshTheWines() {
        // Two windows with no stored profile: the acidified wine has no findings yet and its
        // findings strip is hidden.
        TestShell shell;
        TMDIChild* acidified = shell.addWine(AcidifiedWine());
        TMDIChild* plain = shell.addWine(TestShell::makeWine());
        QVERIFY(acidified->CurrentFindings().empty());
        QVERIFY(acidified->Findings->isHidden());

        bool stayedOpen = false;
        QString problem;
        // The callback drives the next modal preferences dialog while PreferencesExecute blocks in
        // it. Results are copied out and checked after the dialog returns, because a failing
        // QVERIFY inside the lambda only returns from the lambda.
        OnNextModal<TPreferencesDlg>([&](TPreferencesDlg* d) {
            // The Findings page is the third tab, index 2.
            QCOMPARE(d->Tabs->tabText(2), QStringLiteral("Findings"));
            d->Tabs->setCurrentWidget(d->Findings);
            QCOMPARE(d->Findings->choice(), QStringLiteral("none"));
            Choose(d->Findings->Profile, "custom");
            // 12 is above the 0 to 10 range for the acidification limit, so the first OK must be
            // refused.
            Retype(d->Findings->MaxAcidification, QStringLiteral("12"));
            QTest::mouseClick(d->Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            // Read right after the refused OK: the dialog is still open and the problem label
            // shows the message.
            stayedOpen = d->isVisible();
            problem = d->Findings->Problem->isVisible() ? d->Findings->Problem->text() : QString();
            QCOMPARE(d->focusWidget(), d->Findings->MaxAcidification);
            // Nothing was written: the profile key still reads empty.
            QCOMPARE(QSettings().value(QStringLiteral("findings/profile")).toString(), QString());
            // 0.5 is in range; the second OK is accepted and ends the modal loop.
            Retype(d->Findings->MaxAcidification, QStringLiteral("0.5"));
            QVERIFY(d->Findings->Problem->isHidden()); // typing clears the message
            QTest::mouseClick(d->Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        PreferencesExecute(*shell.form);
        QVERIFY(stayedOpen);
        QVERIFY2(problem.startsWith(QLatin1String("The acidification limit must be a number from "
                                                  "0 to 10 g/L")),
                 qPrintable(problem));

        // The stored code is "custom", and ProfileFromSettings rebuilds it with the display name
        // "Custom". Only the acidification limit was typed; the deacidification limit 1, minimum
        // TA 3.5 and Exclusive come from the "EU, wine" values that "Custom" starts from.
        QCOMPARE(QSettings().value(QStringLiteral("findings/profile")).toString(),
                 QStringLiteral("custom"));
        const auto profile = ProfileFromSettings();
        QCOMPARE(profile.name, std::string("Custom"));
        QCOMPARE(profile.maxAcidification, std::optional<double>(0.5));
        QCOMPARE(profile.maxDeacidification, std::optional<double>(1.0));
        QCOMPARE(profile.minimumTA, std::optional<double>(3.5));
        QVERIFY(profile.exclusive);

        // Accepting refreshed every open window on its own. The acidified wine, about 1 g/L
        // against the 0.5 limit, now has one finding, its strip shows, and the first line names
        // the profile in quotes. The stock wine stays clean.
        QCOMPARE(Codes(acidified->CurrentFindings()), QStringList{"acidification-limit"});
        QVERIFY(!acidified->Findings->isHidden());
        QVERIFY(Items(acidified->Findings->list()).front().contains(QLatin1String("\"Custom\"")));
        QVERIFY(plain->CurrentFindings().empty());

        // The page shows what is stored; Cancel changes nothing.
        OnNextModal<TPreferencesDlg>([](TPreferencesDlg* d) {
            QCOMPARE(d->Findings->choice(), QStringLiteral("custom"));
            QCOMPARE(d->Findings->MaxAcidification->text(), QStringLiteral("0.5"));
            Choose(d->Findings->Profile, "none");
            d->reject();
        });
        PreferencesExecute(*shell.form);
        QCOMPARE(ProfileFromSettings(), profile);
        QCOMPARE(Codes(acidified->CurrentFindings()), QStringList{"acidification-limit"});

        // Back to "None": the finding goes.
        OnNextModal<TPreferencesDlg>([](TPreferencesDlg* d) {
            Choose(d->Findings->Profile, "none");
            d->accept();
        });
        PreferencesExecute(*shell.form);
        QCOMPARE(ProfileFromSettings(), findings::NoProfile());
        QVERIFY(acidified->CurrentFindings().empty());
        QVERIFY(acidified->Findings->isHidden());
    }

    // The count follows the active wine window, its recalculations, the
    // profile and the closing of windows.
    void statusBarCountsTheActiveWinesFindings() {
        // With no wine window the count label is empty. Each added window becomes the active one,
        // so the count is always the newest window's.
        TestShell shell;
        QCOMPARE(StatusCount(shell), QString());
        wine::TWineClass faulty = OppositeWine();
        TMDIChild* first = shell.addWine(faulty);
        // The counts seen here fix the text: "No findings", or the total with the word finding(s),
        // then the count of each kind, errors before warnings, with a kind left out at zero.
        QCOMPARE(StatusCount(shell), QStringLiteral("1 finding: 1 warning"));
        TMDIChild* second = shell.addWine(TestShell::makeWine());
        QCOMPARE(StatusCount(shell), QStringLiteral("No findings"));

        // Activating the first window again brings back its count.
        shell.form->mdiArea()->setActiveSubWindow(first);
        QCOMPARE(StatusCount(shell), QStringLiteral("1 finding: 1 warning"));

        // A recalculation of the active wine with one more faulty row.
        AddUnreachableRow(first->WineClass, 2);
        first->Calculate();
        first->FillLinesPro(true);
        QCOMPARE(StatusCount(shell), QStringLiteral("2 findings: 1 error, 1 warning"));
        // A change in a window that is not active leaves the count alone.
        AddUnreachableRow(second->WineClass, 1);
        second->Calculate();
        second->FillLinesPro(true);
        QCOMPARE(StatusCount(shell), QStringLiteral("2 findings: 1 error, 1 warning"));
        shell.form->mdiArea()->setActiveSubWindow(second);
        // The second window's count: only the new error, since the stock wine has no warning.
        QCOMPARE(StatusCount(shell), QStringLiteral("1 finding: 1 error"));

        // A command's hint in the status bar does not hide the count.
        shell.form->statusBar()->showMessage(QStringLiteral("File Saved"));
        auto* label = shell.form->statusBar()->findChild<QLabel*>(QStringLiteral("FindingsCount"));
        QVERIFY(label->isVisible());
        shell.form->statusBar()->clearMessage();

        // A profile change counts as well.
        shell.form->mdiArea()->setActiveSubWindow(first);
        TMDIChild* acidified = shell.addWine(AcidifiedWine());
        QCOMPARE(StatusCount(shell), QStringLiteral("No findings"));
        OnNextModal<TPreferencesDlg>([](TPreferencesDlg* d) {
            Choose(d->Findings->Profile, "custom");
            Retype(d->Findings->MaxAcidification, QStringLiteral("0.5"));
            d->accept();
        });
        PreferencesExecute(*shell.form);
        // After the profile changes, the count is refreshed without any activation. The
        // acidification finding counts as a warning.
        QCOMPARE(StatusCount(shell), QStringLiteral("1 finding: 1 warning"));

        // Closing: the count follows the window that becomes active, and is
        // empty once no wine is open.
        acidified->CloseWithoutQuery();
        QTest::qWait(1);
        QVERIFY(StatusCount(shell).endsWith(QLatin1String("error")) ||
                StatusCount(shell).endsWith(QLatin1String("warning")));
        first->CloseWithoutQuery();
        second->CloseWithoutQuery();
        QTest::qWait(1);
        // Once all windows are closed the label goes back to empty.
        QCOMPARE(shell.form->WineWindowCount(), 0);
        QCOMPARE(StatusCount(shell), QString());
    }

    // Opening a file counts its findings, a file that is no wine among them.
    void statusBarCountsOnOpening() {
        // The opposite-direction wine with an unreachable row is written to a file and opened from
        // it. Its findings are counted on opening, with no recalculation.
        TestShell shell;
        wine::TWineClass faulty = OppositeWine();
        AddUnreachableRow(faulty, 2);
        forecast::Calculate(faulty);
        QVERIFY(shell.openWine(shell.writeWineFile(QStringLiteral("faulty.orv"), faulty)));
        QCOMPARE(StatusCount(shell), QStringLiteral("2 findings: 1 error, 1 warning"));
        // Forty lines of plain text under a wine file's extension. Opening still gives a window,
        // and its findings include the not-a-wine-file code.
        const QString path = shell.path(QStringLiteral("notes.orv"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (int i = 0; i < 40; ++i)
            f.write("Dear winemaker, these are the notes of the harvest.\r\n");
        f.close();
        TMDIChild* notes = shell.openWine(path);
        QVERIFY(notes != nullptr);
        QVERIFY(Codes(notes->CurrentFindings()).contains(QStringLiteral("not-a-wine-file")));
        // The status text equals FindingsStrip::CountText of the window's findings, the same
        // formatting the strip uses.
        QCOMPARE(StatusCount(shell), FindingsStrip::CountText(notes->CurrentFindings()));
    }

    // The warning beside a constant comes and goes as the user types; OK
    // still stores the text as typed.
    void constantsWarnAsTheUserTypes() {
        // The script answers each modal dialog in turn. After the action returns, done() tells
        // whether every step ran, and the collected failures become the message.
        TestShell shell;
        ModalScript script;
        script.then<TBCConstantDlg>([](TBCConstantDlg* d) {
            for (QWidget* w : d->Warning)
                QVERIFY(w->isHidden()); // the stored constants are sound
            struct Case {
                QLineEdit* box;
                int row;
                const char* text;
                bool warned;
            };
            // The order matters: each case replaces the previous text. The cases fix the rules:
            // wine volume and molarity must be numbers above 0, so empty, text, 0 and negatives
            // warn, while water volume accepts 0 and warns only below it. The last entries leave
            // 25.5, a valid water volume and the text abc in the boxes.
            const Case cases[] = {
                {d->WineVolume, 0, "-5", true},    {d->WineVolume, 0, "0", true},
                {d->WineVolume, 0, "", true},      {d->WineVolume, 0, "2x", true},
                {d->WineVolume, 0, "25.5", false}, {d->WaterVolume, 1, "0", false},
                {d->WaterVolume, 1, "-0.1", true}, {d->Molarity, 2, "abc", true},
                {d->Molarity, 2, "0", true},       {d->Molarity, 2, ".1", false},
                {d->Molarity, 2, "abc", true},
            };
            for (const Case& c : cases) {
                Retype(c.box, QString::fromLatin1(c.text));
                // Warning is indexed by the case's row (0 wine volume, 1 water volume, 2
                // molarity), and the typed text serves as the failure message.
                QVERIFY2(d->Warning[static_cast<std::size_t>(c.row)]->isVisible() == c.warned,
                         c.text);
            }
            QCOMPARE(d->WarningText[2]->text(), QStringLiteral("Not a number above 0"));
            // Turns the water volume into text so that its own warning wording can be read.
            Retype(d->WaterVolume, QStringLiteral("x"));
            QCOMPARE(d->WarningText[1]->text(), QStringLiteral("Not a number of 0 or more"));
            // OK is pressed with warnings showing. The stored environment keeps each box's text
            // unchanged (25.5, x, abc), and no message box was raised.
            QTest::mouseClick(d->OKButton, Qt::LeftButton);
        });
        shell.form->action(QStringLiteral("SetBCConstants"))->trigger();
        QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
        QCOMPARE(shell.form->environment().BCWineVolume(), std::string("25.5"));
        QCOMPARE(shell.form->environment().BCWaterVolume(), std::string("x"));
        QCOMPARE(shell.form->environment().BCMolarity(), std::string("abc"));
        QVERIFY(shell.prompter.messages.empty());
    }

    // Falling readings and an empty reading are listed under the result; the
    // result's lines stay as they are.
    void regressionFindingsBesideTheResult() {
        // Four titration points whose buret readings fall, with point 3 left empty, so two
        // titration findings are expected.
        TestShell shell;
        QStringList lines, items, codes;
        bool listShown = false;
        ModalScript script;
        script
            .then<TBCTitrationDlg>([](TBCTitrationDlg* d) {
                const char* pH[] = {"3.20", "3.50", "3.80", "4.10"};
                const char* buret[] = {"12.8", "9.4", "", "3.5"};
                for (int i = 0; i < 4; ++i) {
                    QTest::keyClicks(d->pH[i], QString::fromLatin1(pH[i]));
                    QTest::keyClicks(d->Buret[i], QString::fromLatin1(buret[i]));
                }
                QTest::mouseClick(d->OKButton, Qt::LeftButton);
            })
            .then<TQRMMessage1>([&](TQRMMessage1* form) {
                lines = form->lines();
                listShown = form->Findings->isVisible();
                items = Items(form->Findings);
                for (int i = 0; i < form->Findings->count(); ++i)
                    codes << form->Findings->item(i)->toolTip();
                QTest::mouseClick(form->OKButton, Qt::LeftButton);
            });
        shell.form->action(QStringLiteral("BufferCapacityRegression"))->trigger();
        QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
        QVERIFY(listShown);
        // Codes come in this order: the empty reading before the falling readings.
        QCOMPARE(codes, (QStringList{"titration-empty-reading", "titration-falling"}));
        QVERIFY2(items.front().startsWith(QLatin1String("titration point 3 has no buret reading")),
                 qPrintable(items.join(QLatin1Char('\n'))));
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines[1].startsWith(QLatin1String("   The buffer capacity is ")));
        for (const QString& line : lines)
            QVERIFY(!line.contains(QLatin1String("titration")));
    }

    // The worked example has no findings: the list stays hidden.
    void soundRegressionShowsNoList() {
        TestShell shell;
        // Starts as true, so the final check passes only if the result handler actually ran and
        // saw a hidden list.
        bool listShown = true;
        ModalScript script;
        script
            .then<TBCTitrationDlg>([](TBCTitrationDlg* d) {
                // Selects the second entry of the point count and fills five rows with rising
                // buret readings from 1.0 to 12.8, the worked example.
                d->n->setItemIndex(1);
                const char* pH[] = {"3.20", "3.45", "3.80", "4.15", "4.40"};
                const char* buret[] = {"1.0", "3.5", "6.3", "9.4", "12.8"};
                for (int i = 0; i < 5; ++i) {
                    QTest::keyClicks(d->pH[i], QString::fromLatin1(pH[i]));
                    QTest::keyClicks(d->Buret[i], QString::fromLatin1(buret[i]));
                }
                QTest::mouseClick(d->OKButton, Qt::LeftButton);
            })
            .then<TQRMMessage1>([&](TQRMMessage1* form) {
                listShown = form->Findings->isVisible();
                QTest::mouseClick(form->OKButton, Qt::LeftButton);
            });
        shell.form->action(QStringLiteral("BufferCapacityRegression"))->trigger();
        QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
        QVERIFY(!listShown);
    }

    // After the window's own recalculation the findings take its row
    // statuses, the same findings a forecast of a copy gives, and no cell
    // changes; a wine changed since is forecast afresh.
    void findingsReuseTheWindowsRecalculation() {
        // The profile is written straight into settings before the window opens; cleanup removes
        // it after this test.
        TestShell shell;
        QSettings().setValue(QStringLiteral("findings/profile"), QStringLiteral("eu-wine"));
        wine::TWineClass faulty = OppositeWine();
        AddUnreachableRow(faulty, 2);
        forecast::Calculate(faulty);
        TMDIChild* w = shell.addWine(faulty);
        // A freshly added window has not recalculated, so its first findings come from its own
        // review of the wine.
        QVERIFY(!w->FindingsReusedRecalculation()); // opened: nothing recalculated yet
        const auto opened = w->CurrentFindings();

        // The window's recalculation, then the refresh: the findings now reuse the row statuses of
        // that recalculation.
        w->Calculate();
        const wine::TWineClass expected = faulty; // calculated before it was opened
        w->FillLinesPro(true);
        QVERIFY(w->FindingsReusedRecalculation());
        // The reused findings must equal a full review of the window's wine under "EU, wine", and
        // the findings seen at opening.
        QVERIFY(w->CurrentFindings() ==
                findings::ReviewWine(w->WineClass, findings::EuWineProfile()));
        QVERIFY(w->CurrentFindings() == opened);
        QCOMPARE(Codes(w->CurrentFindings()), (QStringList{"opposite-direction", "not-forecast"}));
        // Compares every treatment row's forecast fields, so the recalculation changed no cell.
        for (int n = 0; n < wine::kTreatmentNumbers; ++n)
            QVERIFY(w->WineClass.pH[n] == expected.pH[n] && w->WineClass.TA[n] == expected.TA[n] &&
                    w->WineClass.MA[n] == expected.MA[n] && w->WineClass.K[n] == expected.K[n] &&
                    w->WineClass.BC[n] == expected.BC[n] &&
                    w->WineClass.Tartaric[n] == expected.Tartaric[n] &&
                    w->WineClass.AddQuant[n] == expected.AddQuant[n]);

        // A target changed without a recalculation: the findings follow the
        // wine as it is.
        w->WineClass.TargetValues[1] = "3.40";
        w->FillLinesPro(true);
        QVERIFY(!w->FindingsReusedRecalculation());
        QVERIFY(w->CurrentFindings() ==
                findings::ReviewWine(w->WineClass, findings::EuWineProfile()));
        QVERIFY(!Codes(w->CurrentFindings()).contains(QStringLiteral("opposite-direction")));
    }

    // ORVA_FINDINGS_PICTURES=folder keeps pictures of the Findings page, the
    // constants dialog with a warning and a result with findings, to look at.
    void pictures() {
        // Without the variable the test is skipped, so normal runs write no files.
        const QString folder = qEnvironmentVariable("ORVA_FINDINGS_PICTURES");
        if (folder.isEmpty())
            QSKIP("set ORVA_FINDINGS_PICTURES to keep the pictures");
        // A dialog with no shell. A custom minimum TA of 20 is above 15, and check() shows the
        // problem before the grab; each qWait(20) gives the widgets time to paint.
        TPreferencesDlg preferences;
        preferences.Tabs->setCurrentWidget(preferences.Findings);
        Choose(preferences.Findings->Profile, "custom");
        Retype(preferences.Findings->MinimumTA, QStringLiteral("20"));
        preferences.show();
        preferences.Findings->check();
        QTest::qWait(20);
        QVERIFY(preferences.grab().save(folder + QStringLiteral("/preferences-findings.png")));
        Choose(preferences.Findings->Profile, "eu-wine");
        QTest::qWait(20);
        QVERIFY(preferences.grab().save(folder + QStringLiteral("/preferences-eu-wine.png")));

        // The boxes are filled with setText here, with a negative water volume and a decimal comma
        // in the molarity.
        TBCConstantDlg constants;
        constants.WineVolume->setText(QStringLiteral("25"));
        constants.WaterVolume->setText(QStringLiteral("-3"));
        constants.Molarity->setText(QStringLiteral("0,1"));
        constants.show();
        QTest::qWait(20);
        QVERIFY(constants.grab().save(folder + QStringLiteral("/constants-warning.png")));

        // The result window is built by hand: the five lines and the findings of a falling
        // titration with an empty third reading.
        TQRMMessage1 result;
        result.setWindowTitle(QStringLiteral("Calculation Results"));
        for (const char* line : {" ", "   The buffer capacity is -50.8", " ", " ",
                                 "                  ...with a correlation of -1.000"})
            result.addLine(line);
        calculators::BCRegressionData data;
        data.WineVolume = "25";
        data.WaterVolume = "25";
        data.Molarity = "0.1";
        data.pH = {"3.20", "3.50", "3.80", "4.10"};
        data.Buret = {"12.8", "9.4", "", "3.5"};
        result.showFindings(RegressionFindings(data));
        result.show();
        QTest::qWait(20);
        QVERIFY(result.grab().save(folder + QStringLiteral("/result-findings.png")));
    }

    // What each calculator lists beside its result.
    void calculatorFindings() {
        // A sound titration: positive constants and rising buret readings over four points give no
        // findings.
        calculators::BCRegressionData data;
        data.WineVolume = "25";
        data.WaterVolume = "25";
        data.Molarity = "0.1";
        data.n = 4;
        data.pH = {"3.20", "3.50", "3.80", "4.10"};
        data.Buret = {"1.0", "4.0", "7.0", "10.0"};
        QVERIFY(RegressionFindings(data).empty());
        // A negative water volume alone gives one constant finding.
        data.WaterVolume = "-5";
        QCOMPARE(Codes(RegressionFindings(data)), QStringList{"constant-not-positive"});
        data.WaterVolume = "25";
        // The same readings in falling order give only the falling finding.
        data.Buret = {"10.0", "7.0", "4.0", "1.0"};
        QCOMPARE(Codes(RegressionFindings(data)), QStringList{"titration-falling"});
        // Nearly equal readings give an estimate at the edge of the range, reported as outside it.
        data.Buret = {"5.0", "5.0", "5.0", "5.01"}; // a buffer capacity of 0.0
        QCOMPARE(Codes(RegressionFindings(data)), QStringList{"estimate-outside-range"});

        // A buffer capacity of 38.2 passes and 0 is reported outside the range.
        calculators::BCTAValues bcta;
        bcta.BC = 38.2;
        QVERIFY(BCTAFindings(bcta).empty());
        bcta.BC = 0;
        QCOMPARE(Codes(BCTAFindings(bcta)), QStringList{"estimate-outside-range"});
        // T 2.4 with K 1.2 passes. T 12 with K 3.5 gives two findings with the same code, and
        // Codes keeps both.
        calculators::TartaricKValues tk;
        tk.T = 2.4;
        tk.K = 1.2;
        QVERIFY(TartaricKFindings(tk).empty());
        tk.T = 12;
        tk.K = 3.5;
        QCOMPARE(Codes(TartaricKFindings(tk)),
                 (QStringList{"estimate-outside-range", "estimate-outside-range"}));
    }
};

// Builds the application object and runs every private slot. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(FindingsPreferencesTest)
#include "findings_preferences_test.moc"
