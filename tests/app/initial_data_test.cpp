// The Initial Data dialog: its check, its widgets, and the edit of the
// initial data of an open wine.

#include "support/test_shell.h"

#include "app/dialogs/initial_data_dialog.h"
#include "forecast/calculate.h"
#include "report/wine_report.h"
#include "rules/initial_data_check.h"
#include "text/codepage.h"
#include "wine/wine_file.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

using namespace orva::app;
using namespace orva::app::test;
using orva::wine::TWineClass;

namespace {

// Tests the Initial Data check on its own, the Initial Data dialog, and editing the initial data
// of an open wine. Valid gives nine field texts that all pass, in the order name, alcohol,
// tartaric, ionic strength, pH, TA, malic, K and buffer capacity. FieldByName turns a data-row
// name into a pointer to member, so one table row can change any one field. The check rewrites
// passing fields in place with their display format and stops at the first failing one, so the
// tests assert both the message and the text left behind. ExampleWine and ReportText rebuild the
// expected wine and report outside the window for comparison.
InitialDataFields Valid() {
    return {"Merlot 2023", "13.5", "2.50", "50", "3.65", "5.20", "2.10", "1.45", "45.0"};
}

using Member = std::string InitialDataFields::*;

// The names must match the data rows of check_data exactly, case included.
Member FieldByName(const QString& name) {
    const std::pair<const char*, Member> fields[] = {
        {"WineName", &InitialDataFields::WineName},
        {"Alcohol", &InitialDataFields::Alcohol},
        {"Tartaric", &InitialDataFields::Tartaric},
        {"IonicStrength", &InitialDataFields::IonicStrength},
        {"pH", &InitialDataFields::pH},
        {"TA", &InitialDataFields::TA},
        {"Malic", &InitialDataFields::Malic},
        {"K", &InitialDataFields::K},
        {"BufCpy", &InitialDataFields::BufCpy}};
    for (const auto& [n, m] : fields)
        if (name == QLatin1String(n))
            return m;
    // An unknown name stops the whole run, so a mistyped data row cannot pass silently.
    qFatal("no field %s", qPrintable(name));
}

// Both messages are compared in several tests, so each text is kept once.
const QString kAlcoholMessage =
    QStringLiteral("Alcohol is out of Range. Please enter a value between 0 and 20.");
const QString kPHMessage =
    QStringLiteral("pH is out of Range. Please enter a value between 1 and 5.");

// The example wine with a tartaric addition to pH 3.45.
TWineClass ExampleWine() {
    TWineClass wine = TestShell::makeWine();
    wine.TreatmentType[1] = orva::wine::kTartaricAddition;
    wine.TreatmentName[1] = orva::wine::kTartaricName;
    wine.TargetNames[1] = "pH";
    wine.TargetValues[1] = "3.45";
    // The forecast fills AddQuant[1], which the edit test compares before and after recalculation.
    orva::forecast::Calculate(wine);
    return wine;
}

// The caller passes the display flags, so the edit test can use the ones the window draws with.
QString ReportText(const TWineClass& wine, std::uint16_t flags) {
    QStringList lines;
    for (const auto& l : orva::report::FillLinesPro(wine, flags))
        lines << QString::fromStdString(orva::wine::Cp1252ToUtf8(l));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class InitialDataTest : public QObject {
    Q_OBJECT

private slots:
    // One field changed from a valid set: the message (empty = passed) and
    // the text the field shows afterwards.
    void check_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        const QString none;
        // Alcohol is shown with one decimal: "13" becomes "13.0".
        QTest::newRow("alcohol 13") << "Alcohol"
                                    << "13" << none << "13.0";
        // A leading space is accepted and dropped; a trailing space fails and stays as typed.
        QTest::newRow("alcohol leading space") << "Alcohol"
                                               << " 13.5" << none << "13.5";
        QTest::newRow("alcohol trailing space") << "Alcohol"
                                                << "13.5 " << kAlcoholMessage << "13.5 ";
        QTest::newRow("alcohol abc") << "Alcohol"
                                     << "abc" << kAlcoholMessage << "abc";
        QTest::newRow("alcohol comma") << "Alcohol"
                                       << "3,5" << kAlcoholMessage << "3,5";
        QTest::newRow("alcohol empty") << "Alcohol"
                                       << "" << kAlcoholMessage << "";
        QTest::newRow("alcohol 20.01") << "Alcohol"
                                       << "20.01" << kAlcoholMessage << "20.01";
        // "-0" passes the lower bound 0 and is shown with two decimals as "0.00".
        QTest::newRow("tartaric -0") << "Tartaric"
                                     << "-0" << none << "0.00";
        QTest::newRow("tartaric below")
            << "Tartaric"
            << "-0.01"
            << "Tartaric is out of Range. Please enter a value between 0 and 20."
            << "-0.01";
        // Ionic strength is shown with no decimals: 12.5 becomes "13".
        QTest::newRow("ionic 12.5") << "IonicStrength"
                                    << "12.5" << none << "13";
        QTest::newRow("ionic 301")
            << "IonicStrength"
            << "301"
            << "Ionic Strength is out of Range. Please enter a value between 0 and 300."
            << "301";
        // pH is shown with two decimals: 3.125 becomes "3.13".
        QTest::newRow("pH 3.125") << "pH"
                                  << "3.125" << none << "3.13";
        // Bounds are inclusive: 5 passes, while 5.001 and 0.99 fail.
        QTest::newRow("pH 5") << "pH"
                              << "5" << none << "5.00";
        QTest::newRow("pH 5.001") << "pH"
                                  << "5.001" << kPHMessage << "5.001";
        QTest::newRow("pH 0.99") << "pH"
                                 << "0.99" << kPHMessage << "0.99";
        QTest::newRow("TA 12.345") << "TA"
                                   << "12.345" << none << "12.35";
        // Exponent form is read as a number: "1e1" is 10 and shown as "10.00".
        QTest::newRow("TA 1e1") << "TA"
                                << "1e1" << none << "10.00";
        QTest::newRow("TA 0.5") << "TA"
                                << "0.5"
                                << "TA is out of Range. Please enter a value between 1 and 20."
                                << "0.5";
        QTest::newRow("malic 21") << "Malic"
                                  << "21"
                                  << "Malic is out of Range. Please enter a value between 0 and 20."
                                  << "21";
        // The K message names the field "K+", not the member name.
        QTest::newRow("K 10.5") << "K"
                                << "10.5"
                                << "K+ is out of Range. Please enter a value between 0 and 10."
                                << "10.5";
        // Buffer capacity is shown with one decimal; 9.99 and 200.01 fall just outside 10 to 200.
        QTest::newRow("Buf Cpy 150") << "BufCpy"
                                     << "150" << none << "150.0";
        QTest::newRow("Buf Cpy 9.99")
            << "BufCpy"
            << "9.99"
            << "Buf Cpy is out of Range. Please enter a value between 10 and 200."
            << "9.99";
        QTest::newRow("Buf Cpy 200.01")
            << "BufCpy"
            << "200.01"
            << "Buf Cpy is out of Range. Please enter a value between 10 and 200."
            << "200.01";
        // A name of one space is not blank and is kept as typed.
        QTest::newRow("name of one space") << "WineName"
                                           << " " << none << " ";
    }
    void check() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        InitialDataFields f = Valid();
        // Only the named field differs from the valid set.
        f.*FieldByName(field) = typed.toStdString();
        QCOMPARE(QString::fromStdString(InitialDataRangeCheck(f)), message);
        // The same field is read back to see what the check left in it.
        QCOMPARE(QString::fromStdString(f.*FieldByName(field)), shown);
    }

    void blankNameComesFirstAndAlone() {
        InitialDataFields f = Valid();
        f.WineName.clear();
        f.Alcohol = "abc";
        f.pH = "9";
        // The blank name is reported alone, though alcohol and pH are also bad.
        QCOMPARE(QString::fromStdString(InitialDataRangeCheck(f)),
                 QStringLiteral("Wine Name field is blank; please enter a name for this wine."));
        // Alcohol keeps "abc" because the check stopped at the name.
        QCOMPARE(f.Alcohol, std::string("abc"));
    }

    void firstFailingFieldStopsTheCheck() {
        InitialDataFields f = Valid();
        f.Alcohol = "25";
        f.pH = "9";
        f.TA = "12.345";
        QCOMPARE(QString::fromStdString(InitialDataRangeCheck(f)), kAlcoholMessage);
        QCOMPARE(f.TA, std::string("12.345")); // not reached, not reformatted
        f.Alcohol = "13";
        QCOMPARE(QString::fromStdString(InitialDataRangeCheck(f)), kPHMessage);
        // On the second run alcohol passes and is rewritten before pH fails; TA, which comes after
        // pH, is left as typed.
        QCOMPARE(f.Alcohol, std::string("13.0")); // passed before pH failed
        QCOMPARE(f.pH, std::string("9"));
    }

    // Typed into the real dialog and confirmed with Enter: the reformatted
    // values are on screen during the pause, then the dialog closes with OK.
    void dialogShowsReformattedValuesBeforeClosing() {
        ScriptedPrompter prompter;
        RecordingPauser pauser;
        // The prompter records message boxes and the pauser records pauses, so no real box or wait
        // occurs.
        TInitialDataDlg dialog(prompter, pauser);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Initial Data"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const std::pair<QLineEdit*, const char*> typed[] = {{dialog.WineName, "Dry White"},
                                                            {dialog.Alcohol, "13"},
                                                            {dialog.Tartaric, "3"},
                                                            {dialog.IonicStrength, "12.5"},
                                                            {dialog.pH, "3.125"},
                                                            {dialog.TA, "1e1"},
                                                            {dialog.Malic, "2"},
                                                            {dialog.K, "1.5"},
                                                            {dialog.BufCpy, "150"}};
        for (const auto& [edit, text] : typed)
            QTest::keyClicks(edit, QString::fromLatin1(text));
        QStringList onScreen;
        bool visibleDuringPause = false;
        // The hook runs inside the pause, when the dialog is still shown, and copies what each
        // edit displays.
        pauser.onPause = [&](int) {
            visibleDuringPause = dialog.isVisible();
            for (const auto& [edit, text] : typed)
                onScreen << edit->text();
        };
        // Return in the last edit takes the dialog's OK path.
        QTest::keyClick(dialog.BufCpy, Qt::Key_Return);
        // A passed check makes exactly one pause, of 200.
        QCOMPARE(pauser.pauses, std::vector<int>{200});
        QVERIFY(visibleDuringPause);
        // Traced from the typed texts: 13 to 13.0, 3 to 3.00, 12.5 to 13, 3.125 to 3.13, 1e1 to
        // 10.00, 2 to 2.00, 1.5 to 1.50, 150 to 150.0, and the name unchanged.
        QCOMPARE(onScreen, (QStringList{"Dry White", "13.0", "3.00", "13", "3.13", "10.00", "2.00",
                                        "1.50", "150.0"}));
        QVERIFY(!dialog.isVisible());
        // After the pause the dialog closes as accepted.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(prompter.messages.empty());
    }

    void dialogStaysOpenOnABadField() {
        ScriptedPrompter prompter;
        RecordingPauser pauser;
        TInitialDataDlg dialog(prompter, pauser);
        InitialDataFields f = Valid();
        f.Alcohol = "13";
        f.pH = "5.001";
        dialog.setFields(f);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        // One Information box with an Ok button, answered Ok.
        QCOMPARE(prompter.described(), QStringList{Describe(MessageKind::Information, kPHMessage,
                                                            Buttons::Ok, Answer::Ok)});
        QVERIFY(dialog.isVisible());
        // A failed check does not pause.
        QVERIFY(pauser.pauses.empty());
        // Alcohol was rewritten before pH failed, so the edit already shows "13.0".
        QCOMPARE(dialog.Alcohol->text(), QStringLiteral("13.0"));
        QCOMPARE(dialog.pH->text(), QStringLiteral("5.001"));

        dialog.pH->clear();
        QTest::keyClicks(dialog.pH, QStringLiteral("5"));
        QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        // The second OK passes, so no second message is added.
        QCOMPARE(prompter.messages.size(), size_t(1));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.pH->text(), QStringLiteral("5.00"));
    }

    void blankNameInTheDialog() {
        ScriptedPrompter prompter;
        RecordingPauser pauser;
        TInitialDataDlg dialog(prompter, pauser);
        InitialDataFields f = Valid();
        f.WineName.clear();
        f.Alcohol = "99";
        dialog.setFields(f);
        dialog.show();
        QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
        QCOMPARE(prompter.described(),
                 QStringList{Describe(
                     MessageKind::Information,
                     QStringLiteral("Wine Name field is blank; please enter a name for this wine."),
                     Buttons::Ok, Answer::Ok)});
        QVERIFY(dialog.isVisible());
        // Alcohol stays "99", unformatted and unreported, because the blank name stopped the check
        // first.
        QCOMPARE(dialog.Alcohol->text(), QStringLiteral("99"));
    }

    // Every message of the check, met through the New command: one box,
    // the dialog stays open with the field as typed, and no wine is made.
    void messagesThroughNew_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Each row fails exactly one field, with a value just outside its range or not a number.
        const std::tuple<const char*, const char*, const char*> rows[] = {
            {"WineName", "", "Wine Name field is blank; please enter a name for this wine."},
            {"Alcohol", "20.5", "Alcohol is out of Range. Please enter a value between 0 and 20."},
            {"Tartaric", "x", "Tartaric is out of Range. Please enter a value between 0 and 20."},
            {"IonicStrength", "300.5",
             "Ionic Strength is out of Range. Please enter a value between 0 and 300."},
            {"pH", "5.001", "pH is out of Range. Please enter a value between 1 and 5."},
            {"TA", "0.99", "TA is out of Range. Please enter a value between 1 and 20."},
            {"Malic", "-1", "Malic is out of Range. Please enter a value between 0 and 20."},
            {"K", "3,5", "K+ is out of Range. Please enter a value between 0 and 10."},
            {"BufCpy", "9.99", "Buf Cpy is out of Range. Please enter a value between 10 and 200."},
        };
        for (const auto& [field, typed, message] : rows)
            QTest::newRow(field) << field << typed << message;
    }
    void messagesThroughNew() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        TestShell shell;
        QString shownAfter;
        bool stayedOpen = false;
        OnNextModal<TInitialDataDlg>([&](TInitialDataDlg* d) {
            FillInitialDataDialog(d, InitialFields{});
            // The edit is found by object name, so each dialog edit must be named like the data
            // row.
            auto* edit = d->findChild<QLineEdit*>(field);
            edit->setText(typed);
            // OK fails and the dialog stays open, so Cancel is needed to leave it.
            QTest::mouseClick(d->OKBtn, Qt::LeftButton);
            stayedOpen = d->isVisible();
            // A failing field keeps its typed text.
            shownAfter = edit->text();
            QTest::mouseClick(d->CancelBtn, Qt::LeftButton);
        });
        shell.form->FileNewExecute();
        QCOMPARE(shell.prompter.described(),
                 QStringList{Describe(MessageKind::Information, message, Buttons::Ok, Answer::Ok)});
        QVERIFY(stayedOpen);
        QCOMPARE(shownAfter, typed);
        // Cancel after the failure makes no wine.
        QCOMPARE(shell.form->WineWindowCount(), 0);
        QVERIFY(shell.pauser.pauses.empty());
    }

    // Editing the initial data of an open wine writes the cells cut to four
    // characters, recomputes the alcohol by weight, recalculates the
    // treatments and redraws the report with its modified mark.
    void editWritesCellsRecalculatesAndRedraws() {
        TestShell shell;
        // The wine is added straight to a window, not made through the dialog.
        TMDIChild* w = shell.addWine(ExampleWine(), QString(), false);
        OnNextModal<TInitialDataDlg>([](TInitialDataDlg* d) {
            // The dialog opens filled from the wine's stored cells.
            QCOMPARE(d->WineName->text(), QStringLiteral("Merlot 2023"));
            QCOMPARE(d->Alcohol->text(), QStringLiteral("13.5"));
            QCOMPARE(d->BufCpy->text(), QStringLiteral("45.0"));
            for (auto [edit, text] : {std::pair{d->WineName, "Merlot 2023 b"},
                                      {d->Alcohol, "13"},
                                      {d->TA, "12.345"},
                                      {d->BufCpy, "150"}}) {
                edit->clear();
                QTest::keyClicks(edit, QString::fromLatin1(text));
            }
            // Return on the dialog accepts it as OK would.
            QTest::keyClick(d, Qt::Key_Return);
        });
        shell.form->InitialDataEdit();

        const TWineClass& wine = w->WineClass;
        QCOMPARE(wine.WineName.str(), std::string("Merlot 2023 b"));
        // "13" is reformatted to "13.0", which fits in four characters.
        QCOMPARE(wine.EtOH.str(), std::string("13.0"));
        // "12.345" becomes "12.35" in the check, then is cut to the four characters "12.3".
        QCOMPARE(wine.TA[0].str(), std::string("12.3"));
        // "150" becomes "150.0", then is cut to "150.".
        QCOMPARE(wine.BC[0].str(), std::string("150."));
        // pH was not edited and keeps its stored "3.65".
        QCOMPARE(wine.pH[0].str(), std::string("3.65"));
        // Alcohol by weight is 0.81 × 13 − 0.09 = 10.44, worked in long double and then narrowed,
        // so the comparison is exact.
        QCOMPARE(wine.wwEtOH, static_cast<double>(0.81L * 13.0L - 0.09L));
        QVERIFY(std::fabs(wine.wwEtOH - 10.44) < 1e-12);
        QVERIFY(wine.Modified);
        QCOMPARE(wine.TreatmentName[0].str(), std::string("Initial Data"));
        // Row 0 stays the "Initial Data" row of type 1.
        QCOMPARE(int(wine.TreatmentType[0]), 1);

        // The treatment is forecast again from the new initial data.
        TWineClass expected = ExampleWine();
        expected.WineName = "Merlot 2023 b";
        orva::wine::SetAlcohol(expected, "13.0");
        expected.TA[0] = "12.3";
        expected.BC[0] = "150.";
        orva::forecast::Calculate(expected);
        QCOMPARE(wine.AddQuant[1].str(), expected.AddQuant[1].str());
        // The forecast of row 1 really changes with the new TA and buffer capacity, so matching it
        // proves a recalculation took place.
        QVERIFY(wine.AddQuant[1].str() != ExampleWine().AddQuant[1].str());
        QCOMPARE(w->Memo->toPlainText(),
                 ReportText(expected, shell.form->environment().DisplayFlags()));
        // The redraw marks the memo document as modified but leaves it read-only.
        QVERIFY(w->Memo->document()->isModified());
        QVERIFY(w->Memo->isReadOnly());
    }

    void cancelAfterAFailedOkChangesNothing() {
        TestShell shell;
        TMDIChild* w = shell.addWine(ExampleWine(), QString(), false);
        // The record bytes and report are saved before the dialog opens, to prove that Cancel
        // leaves both unchanged.
        const auto before = orva::wine::BuildWineRec(w->WineClass).bytes;
        const QString reportBefore = w->Memo->toPlainText();
        OnNextModal<TInitialDataDlg>([](TInitialDataDlg* d) {
            d->Alcohol->setText(QStringLiteral("13"));
            d->pH->setText(QStringLiteral("0.99"));
            QTest::mouseClick(d->OKBtn, Qt::LeftButton);
            // The dialog already shows the reformatted alcohol, yet the wine must not take it.
            QCOMPARE(d->Alcohol->text(), QStringLiteral("13.0")); // already reformatted
            QVERIFY(d->isVisible());
            QTest::mouseClick(d->CancelBtn, Qt::LeftButton);
        });
        shell.form->InitialDataEdit();
        // Only the pH message appears; the passing alcohol gives none.
        QCOMPARE(shell.prompter.texts(), QStringList{kPHMessage});
        QVERIFY(orva::wine::BuildWineRec(w->WineClass).bytes == before);
        // The wine's Modified flag stays false, and the memo document stays unmodified.
        QVERIFY(!w->WineClass.Modified);
        QCOMPARE(w->Memo->toPlainText(), reportBefore);
        QVERIFY(!w->Memo->document()->isModified());
    }
};

QTEST_MAIN(InitialDataTest)
#include "initial_data_test.moc"
