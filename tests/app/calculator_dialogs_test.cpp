// The Calculations commands driven through the main window's actions: their
// dialogs, checks and result window.

#include "support/test_shell.h"
#include "support/treat_modal_script.h"

#include "app/dialogs/bc_dialogs.h"
#include "app/dialogs/calculator_dialogs.h"
#include "app/dialogs/radio_group_box.h"
#include "app/dialogs/result_window.h"
#include "wine/environment_file.h"

#include <QAction>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

using namespace orva;
using namespace orva::app;
using namespace orva::app::test;

namespace {

// The em dash used in the separator lines of the expected result texts.
const QString kDash(QChar(0x2014));

// An unopenable file gives an empty array, so a before-and-after comparison also agrees when both
// reads fail.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Selecting everything and deleting it before typing makes the new text replace the old one
// instead of being inserted at the cursor.
void Retype(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void ClickRadio(QAbstractButton* radio) {
    // The click lands 6 pixels from the left edge at mid-height, not at the button's centre.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

// What the result window showed.
struct Shown {
    QString caption;
    QStringList lines;
    bool readOnly = false;
    bool columnsLineUp = false; // every character shown has the same advance
    // The default is true, so a window that was never read does not pass a no-wrap check.
    bool wraps = true;
};

// Adds a step for the result window. It records the caption, the lines, the read-only state, the
// font check and the wrap mode, then clicks OK so the window closes and the triggered command can
// return.
ModalScript& ReadResults(ModalScript& script, Shown& shown) {
    return script.then<TQRMMessage1>([&shown](TQRMMessage1* form) {
        shown.caption = form->windowTitle();
        shown.lines = form->lines();
        shown.readOnly = form->Message->isReadOnly();
        const QFontMetricsF metrics(form->Message->font());
        // Collecting the distinct advances of every shown character checks for even spacing: a
        // single value means the columns of the text line up.
        QSet<qreal> advances;
        for (const QString& line : shown.lines)
            for (const QChar c : line)
                advances.insert(metrics.horizontalAdvance(c));
        shown.columnsLineUp = advances.size() == 1;
        shown.wraps = form->Message->lineWrapMode() != QPlainTextEdit::NoWrap;
        QTest::mouseClick(form->OKButton, Qt::LeftButton);
    });
}

// Fires the main window's action of that name; the queued script steps handle each modal window it
// opens.
void Trigger(TestShell& shell, const char* action) {
    shell.form->action(QString::fromLatin1(action))->trigger();
}

// When the script did not run all its steps, the failure message lists every recorded failure, one
// per line.
#define VERIFY_SCRIPT(script)                                                                      \
    QVERIFY2((script).done(), qPrintable((script).failures.join(QLatin1Char('\n'))))

} // namespace

// Each test builds a fresh TestShell, queues modal steps on a ModalScript, triggers one action,
// and then checks the script, the prompter's messages and, where relevant, the environment record
// and file.
class CalculatorDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void calculationsWithoutWine();
    void setBCConstants();
    void setBCConstantsCancel();
    void bcRegression_data();
    void bcRegression();
    void bcRegressionUndefined_data();
    void bcRegressionUndefined();
    void bcRegressionCancel();
    void bcta_data();
    void bcta();
    void bctaRefusals_data();
    void bctaRefusals();
    void tartaricK_data();
    void tartaricK();
    void tartaricKRefusals_data();
    void tartaricKRefusals();
};

void CalculatorDialogsTest::calculationsWithoutWine() {
    TestShell shell;
    // No wine window is open, yet all four calculation actions must be enabled.
    QCOMPARE(shell.form->WineWindowCount(), 0);
    for (const char* name :
         {"BufferCapacityRegression", "SetBCConstants", "BCTACalc", "TartaricKCalc"})
        QVERIFY2(shell.form->action(QString::fromLatin1(name))->isEnabled(), name);
}

// The constants are shown as stored and stored as typed, each cut to six
// characters, and written to the file.
void CalculatorDialogsTest::setBCConstants() {
    TestShell shell;
    ModalScript script;
    // The dialog first shows the texts the shell's environment starts with, the same as those of
    // DefaultEnvironment.
    script.then<TBCConstantDlg>([](TBCConstantDlg* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Values Used In BC Calculation"));
        QCOMPARE(d->WineVolume->text(), QStringLiteral("25"));
        QCOMPARE(d->WaterVolume->text(), QStringLiteral("25"));
        QCOMPARE(d->Molarity->text(), QStringLiteral("0.1"));
        Retype(d->WineVolume, QStringLiteral("25.125"));
        // Seven characters are typed, and the stored text keeps the first six, 123456.
        Retype(d->WaterVolume, QStringLiteral("1234567"));
        // A text that is not a number is stored as typed, with no message, since this dialog
        // checks nothing.
        Retype(d->Molarity, QStringLiteral("abc"));
        QTest::mouseClick(d->OKButton, Qt::LeftButton);
    });
    Trigger(shell, "SetBCConstants");
    VERIFY_SCRIPT(script);

    // The file is read back separately to show that OK wrote it, not only the form's record in
    // memory.
    wine::TEnvironmentRec file;
    QCOMPARE(wine::ReadDataFile(QFile::encodeName(shell.environmentFile).toStdString(), file), 0);
    // The form's record and the one read from the file must hold the same three texts.
    for (const wine::TEnvironmentRec* env : {&shell.form->environment(), &file}) {
        QCOMPARE(env->BCWineVolume(), std::string("25.125"));
        QCOMPARE(env->BCWaterVolume(), std::string("123456"));
        QCOMPARE(env->BCMolarity(), std::string("abc"));
    }
    QVERIFY(shell.prompter.messages.empty());
}

void CalculatorDialogsTest::setBCConstantsCancel() {
    TestShell shell;
    // The file bytes and the record bytes are taken before the dialog so the test can show that
    // Cancel changed neither.
    const QByteArray file = FileBytes(shell.environmentFile);
    const auto env = shell.form->environment().bytes;
    ModalScript script;
    script.then<TBCConstantDlg>([](TBCConstantDlg* d) {
        Retype(d->WineVolume, QStringLiteral("50"));
        QTest::mouseClick(d->CancelButton, Qt::LeftButton);
    });
    Trigger(shell, "SetBCConstants");
    VERIFY_SCRIPT(script);
    QVERIFY(shell.form->environment().bytes == env);
    QCOMPARE(FileBytes(shell.environmentFile), file);
}

// Titrations typed into the dialog, and the two lines that carry numbers.
void CalculatorDialogsTest::bcRegression_data() {
    QTest::addColumn<QStringList>("constants"); // wine, water, molarity
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("pH");
    QTest::addColumn<QStringList>("buret");
    QTest::addColumn<QString>("bc");
    QTest::addColumn<QString>("r");
    // The standard constants are the defaults: 25 of wine, 25 of water and molarity 0.1.
    const QStringList standard{"25", "25", "0.1"};
    QTest::newRow("worked example")
        << standard << 5 << QStringList{"3.20", "3.45", "3.80", "4.15", "4.40"}
        << QStringList{"1.0", "3.5", "6.3", "9.4", "12.8"} << "30.7"
        << "0.998";
    // Adding 10 to every buret reading leaves both results unchanged, so only the differences
    // between readings count.
    QTest::newRow("readings offset")
        << standard << 5 << QStringList{"3.20", "3.45", "3.80", "4.15", "4.40"}
        << QStringList{"11.0", "13.5", "16.3", "19.4", "22.8"} << "30.7"
        << "0.998";
    // With 50 of wine and no water the capacity is 6.7, below 10, and padded to four characters
    // with a leading space.
    QTest::newRow("no water, below 10")
        << QStringList{"50", "0", "0.1"} << 4 << QStringList{"3.00", "3.30", "3.70", "4.00"}
        << QStringList{"10.0", "11.0", "12.6", "13.5"} << " 6.7"
        << "0.998";
    // With n at 4, only the first four rows count; rows 5 to 8 hold numbers that would change the
    // result if they were read.
    QTest::newRow("n 4, rows 5 to 8 ignored")
        << QStringList{"50", "0", "0.1"} << 4
        << QStringList{"3.00", "3.30", "3.70", "4.00", "9", "1", "7", "2"}
        << QStringList{"10.0", "11.0", "12.6", "13.5", "80", "3", "0", "55"} << " 6.7"
        << "0.998";
    // Falling buret readings give a negative capacity, -50.8, five characters wide, and a
    // correlation of exactly -1.000.
    QTest::newRow("falling readings")
        << standard << 4 << QStringList{"3.20", "3.50", "3.80", "4.10"}
        << QStringList{"12.8", "9.4", "6.3", "3.5"} << "-50.8"
        << "-1.000";
}

void CalculatorDialogsTest::bcRegression() {
    QFETCH(QStringList, constants);
    QFETCH(int, n);
    QFETCH(QStringList, pH);
    QFETCH(QStringList, buret);
    QFETCH(QString, bc);
    QFETCH(QString, r);

    TestShell shell;
    wine::TEnvironmentRec& env = shell.form->environment();
    env.SetBCWineVolume(constants[0].toStdString());
    env.SetBCWaterVolume(constants[1].toStdString());
    env.SetBCMolarity(constants[2].toStdString());

    Shown shown;
    ModalScript script;
    script.then<TBCTitrationDlg>([&](TBCTitrationDlg* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Enter Buffer Capacity Titration Data"));
        // The n group has five choices, 4 to 8, and starts on the first; button n − 4 is the one
        // labelled n.
        QCOMPARE(d->n->itemIndex(), 0);
        QCOMPARE(d->n->count(), 5);
        QCOMPARE(d->n->button(n - 4)->text(), QString::number(n));
        for (int i = 0; i < 8; ++i)
            QVERIFY(d->pH[i]->text().isEmpty() && d->Buret[i]->text().isEmpty());
        ClickRadio(d->n->button(n - 4));
        // Every row given is typed, so in the n 4 case rows 5 to 8 are filled too and must still
        // be ignored.
        for (int i = 0; i < pH.size(); ++i) {
            QTest::keyClicks(d->pH[i], pH[i]);
            QTest::keyClicks(d->Buret[i], buret[i]);
        }
        QTest::mouseClick(d->OKButton, Qt::LeftButton);
    });
    // The result window's step is queued after the dialog's, in the order the two open.
    ReadResults(script, shown);
    Trigger(shell, "BufferCapacityRegression");

    VERIFY_SCRIPT(script);
    QVERIFY(shell.prompter.messages.empty());
    QCOMPARE(shown.caption, QStringLiteral("Calculation Results"));
    // Five lines: blank lines around the capacity line, then the correlation, each value at its
    // fixed width.
    QCOMPARE(shown.lines, (QStringList{" ", "   The buffer capacity is " + bc, " ", " ",
                                       "                  ...with a correlation of " + r}));
    QVERIFY(shown.readOnly);
    QVERIFY(shown.columnsLineUp);
    // The text must be read-only, evenly spaced and unwrapped, so long lines keep their columns.
    QVERIFY(!shown.wraps);
}

// A titration that the numbers leave undefined is abandoned with an error box
// and no result.
void CalculatorDialogsTest::bcRegressionUndefined_data() {
    QTest::addColumn<QString>("wineVolume");
    QTest::addColumn<QStringList>("pH");
    QTest::addColumn<QStringList>("buret");
    QTest::addColumn<QString>("message");
    // Four equal pH values leave nothing to fit against, and the message says so.
    QTest::newRow("pH all equal")
        << "25" << QStringList{"3.50", "3.50", "3.50", "3.50"} << QStringList{"1", "2", "3", "4"}
        << "The buffer capacity cannot be calculated: all pH values are equal.";
    // A wine volume of 0 is refused with a message naming it; the pH and buret values alone would
    // be usable.
    QTest::newRow("no wine sample")
        << "0" << QStringList{"3.2", "3.5", "3.8", "4.1"} << QStringList{"1", "2", "3", "4"}
        << "The buffer capacity cannot be calculated: the volume of the wine sample is 0.";
}

void CalculatorDialogsTest::bcRegressionUndefined() {
    QFETCH(QString, wineVolume);
    QFETCH(QStringList, pH);
    QFETCH(QStringList, buret);
    QFETCH(QString, message);

    TestShell shell;
    shell.form->environment().SetBCWineVolume(wineVolume.toStdString());
    ModalScript script;
    script.then<TBCTitrationDlg>([&](TBCTitrationDlg* d) {
        // setText is used instead of typing because these rows test the calculation, not the
        // keyboard.
        for (int i = 0; i < 4; ++i) {
            d->pH[i]->setText(pH[i]);
            d->Buret[i]->setText(buret[i]);
        }
        d->OKButton->click();
    });
    Trigger(shell, "BufferCapacityRegression");
    VERIFY_SCRIPT(script);
    // Only the titration dialog opens; no result window follows the error box.
    QCOMPARE(script.shown, QStringList{"orva::app::TBCTitrationDlg"});
    QCOMPARE(shell.prompter.texts(), QStringList{message});
    // The failure is an error box with OK alone.
    QCOMPARE(shell.prompter.messages[0].kind, MessageKind::Error);
    QCOMPARE(shell.prompter.messages[0].buttons, Buttons::Ok);
}

void CalculatorDialogsTest::bcRegressionCancel() {
    TestShell shell;
    const auto env = shell.form->environment().bytes;
    ModalScript script;
    script.then<TBCTitrationDlg>([](TBCTitrationDlg* d) {
        QTest::keyClicks(d->pH[0], QStringLiteral("3.2"));
        QTest::mouseClick(d->CancelButton, Qt::LeftButton);
    });
    Trigger(shell, "BufferCapacityRegression");
    VERIFY_SCRIPT(script);
    QCOMPARE(script.shown, QStringList{"orva::app::TBCTitrationDlg"});
    QVERIFY(shell.prompter.messages.empty());
    // Cancel leaves the environment record byte for byte as it was, and shows no message.
    QVERIFY(shell.form->environment().bytes == env);
}

// BC/TA: the worked example and its edges, typed loosely and shown as the
// check rewrote them.
void CalculatorDialogsTest::bcta_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown"); // the six values after the check
    QTest::addColumn<QString>("estimate");
    // Loose input is rewritten by the check: pH, TA, tartaric and malic get two decimals, and
    // alcohol and ionic strength get one, so 13 becomes 13.0.
    QTest::newRow("worked example")
        << QStringList{"3.5", "6.5", "2.5", "2", "13", "50"}
        << QStringList{"3.50", "6.50", "2.50", "2.00", "13.0", "50.0"} << "40.1";
    // Lowering TA from 6.50 to 3.00, with everything else kept, about halves the estimate, from
    // 40.1 to 20.2.
    QTest::newRow("TA 3.00, no scaling")
        << QStringList{"3.50", "3.00", "2.50", "2.00", "13.0", "50.0"}
        << QStringList{"3.50", "3.00", "2.50", "2.00", "13.0", "50.0"} << "20.2";
    QTest::newRow("no alcohol, no ionic strength")
        << QStringList{"3.50", "6.50", "2.50", "2.00", "0", "0"}
        << QStringList{"3.50", "6.50", "2.50", "2.00", "0.0", "0.0"} << "44.2";
    // With no tartaric or malic acid the estimate is zero, shown as a four-character 0.0 with a
    // leading space.
    QTest::newRow("no acids") << QStringList{"3.50", "6.50", "0", "0", "13.0", "50.0"}
                              << QStringList{"3.50", "6.50", "0.00", "0.00", "13.0", "50.0"}
                              << " 0.0";
}

void CalculatorDialogsTest::bcta() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, estimate);

    TestShell shell;
    Shown results;
    ModalScript script;
    script.then<TBCTACalcDlg>([&](TBCTACalcDlg* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Data For BC/TA Calculation"));
        QVERIFY(d->OkayButton->isDefault());
        // The six boxes in dialog order, matching the typed and shown columns.
        const QLineEdit* boxes[] = {d->pH,    d->TA,      d->Tartaric,
                                    d->Malic, d->Alcohol, d->IonicStrength};
        for (int i = 0; i < 6; ++i) {
            QVERIFY(boxes[i]->text().isEmpty());
            QTest::keyClicks(const_cast<QLineEdit*>(boxes[i]), typed[i]);
        }
        QTest::mouseClick(d->OkayButton, Qt::LeftButton);
    });
    ReadResults(script, results);
    Trigger(shell, "BCTACalc");

    VERIFY_SCRIPT(script);
    QVERIFY(shell.prompter.messages.empty());
    // One pause of 200 is recorded before the results appear; the refusal tests expect none.
    QCOMPARE(shell.pauser.pauses, std::vector<int>{200});
    QCOMPARE(results.caption, QStringLiteral("Calculation Results"));
    // The estimate shares the pH line, and each shown value is the text the check wrote back into
    // its box.
    const QStringList expected{
        "            Data Entered            Estimate",
        "   " + kDash.repeated(26) + "    " + kDash.repeated(14),
        "               pH: " + shown[0] + " g/L      BC: " + estimate + " mM/pH",
        "               TA: " + shown[1],
        "         Tartaric: " + shown[2],
        "            Malic: " + shown[3] + " g/L",
        "          Alcohol: " + shown[4] + " % v/v",
        "   Ionic Strength: " + shown[5] + " mM",
    };
    QCOMPARE(results.lines, expected);
    QVERIFY(results.columnsLineUp);
}

// Each field's message, in the order of the check; the dialog stays open and
// Cancel then shows nothing.
void CalculatorDialogsTest::bctaRefusals_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QString>("message");
    // 5.01 lies just above pH's upper bound of 5.
    QTest::newRow("pH") << 0 << "5.01"
                        << "pH is out of Range. Please enter a value between 1 and 5.";
    // 0.5 lies below TA's lower bound of 1.
    QTest::newRow("TA") << 1 << "0.5"
                        << "TA is out of Range. Please enter a value between 1 and 20.";
    QTest::newRow("tartaric")
        << 2 << "20.5"
        << "Tartaric Acid is out of Range. Please enter a value between 0 and 20.";
    QTest::newRow("malic") << 3 << "-1"
                           << "Malic Acid is out of Range. Please enter a value between 0 and 20.";
    // A comma as decimal sign is refused with the same range message as a number out of range.
    QTest::newRow("alcohol") << 4 << "3,5"
                             << "Alcohol is out of Range. Please enter a value between 0 and 20.";
    // The bounds of ionic strength are 0 and 200, so 250 is refused.
    QTest::newRow("ionic strength 250")
        << 5 << "250"
        << "Ionic Strength is out of Range. Please enter a value between 0 and 200.";
}

void CalculatorDialogsTest::bctaRefusals() {
    QFETCH(int, field);
    QFETCH(QString, bad);
    QFETCH(QString, message);

    TestShell shell;
    ModalScript script;
    script.then<TBCTACalcDlg>([&](TBCTACalcDlg* d) {
        QLineEdit* boxes[] = {d->pH, d->TA, d->Tartaric, d->Malic, d->Alcohol, d->IonicStrength};
        const QStringList good{"3.5", "6.5", "2.5", "2", "13", "50"};
        for (int i = 0; i < 6; ++i)
            QTest::keyClicks(boxes[i], i == field ? bad : good[i]);
        QTest::mouseClick(d->OkayButton, Qt::LeftButton);
        // After a refusal the dialog stays open and the bad box still holds the text as typed.
        QVERIFY(d->isVisible());
        QCOMPARE(boxes[field]->text(), bad);
        // Fields are checked in order, so any field before the bad one has already been rewritten,
        // 3.5 to 3.50.
        if (field > 0)
            QCOMPARE(boxes[0]->text(), QStringLiteral("3.50")); // checked before it
        // Checking stops at the first bad field, so the last box keeps its typed 50 instead of
        // 50.0.
        if (field < 5)
            QCOMPARE(boxes[5]->text(), QStringLiteral("50")); // not reached
        QTest::mouseClick(d->CancelButton, Qt::LeftButton);
    });
    Trigger(shell, "BCTACalc");
    VERIFY_SCRIPT(script);
    QCOMPARE(script.shown, QStringList{"orva::app::TBCTACalcDlg"});
    QCOMPARE(shell.prompter.texts(), QStringList{message});
    // A refusal is an information box, not an error box.
    QCOMPARE(shell.prompter.messages[0].kind, MessageKind::Information);
    // No pause is recorded: refused data never reaches the calculation.
    QVERIFY(shell.pauser.pauses.empty());
}

void CalculatorDialogsTest::tartaricK_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown"); // the five values after the check
    QTest::addColumn<QString>("tartaric");
    QTest::addColumn<QString>("potassium");
    // Loose input is rewritten with two decimals for pH, TA and malic and one decimal for alcohol
    // and ionic strength.
    QTest::newRow("worked example") << QStringList{"3.5", "6.5", "2", "13", "50"}
                                    << QStringList{"3.50", "6.50", "2.00", "13.0", "50.0"} << "6.23"
                                    << "1.83";
    QTest::newRow("no alcohol, no ionic strength")
        << QStringList{"3.30", "7.00", "1.00", "0", "0"}
        << QStringList{"3.30", "7.00", "1.00", "0.0", "0.0"} << "7.45"
        << "1.78";
    // An estimate can be negative and is shown with its sign, -0.06.
    QTest::newRow("negative tartaric")
        << QStringList{"3.80", "3.00", "4.00", "13.0", "50.0"}
        << QStringList{"3.80", "3.00", "4.00", "13.0", "50.0"} << "-0.06"
        << "0.73";
    // Above 10 the tartaric estimate takes five characters, 11.04, and TA is shown as 12.00.
    QTest::newRow("tartaric above 10")
        << QStringList{"3.00", "12.00", "1.00", "13.0", "50.0"}
        << QStringList{"3.00", "12.00", "1.00", "13.0", "50.0"} << "11.04"
        << "1.52";
}

void CalculatorDialogsTest::tartaricK() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, tartaric);
    QFETCH(QString, potassium);

    TestShell shell;
    Shown results;
    ModalScript script;
    script.then<TTartaricKCalcDlg>([&](TTartaricKCalcDlg* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Data For Tartaric/K+ Calculation"));
        QVERIFY(d->BitBtn1->isDefault());
        // Five boxes, with no tartaric box, since tartaric is among the estimates.
        QLineEdit* boxes[] = {d->pH, d->TA, d->Malic, d->Alcohol, d->IonicStrength};
        for (int i = 0; i < 5; ++i) {
            QVERIFY(boxes[i]->text().isEmpty());
            QTest::keyClicks(boxes[i], typed[i]);
        }
        QTest::keyClick(d->IonicStrength, Qt::Key_Return); // Enter presses OK
    });
    ReadResults(script, results);
    Trigger(shell, "TartaricKCalc");

    VERIFY_SCRIPT(script);
    QVERIFY(shell.prompter.messages.empty());
    QCOMPARE(results.caption, QStringLiteral("Calculation Results"));
    // Both estimates sit on the pH and TA lines, to the right of the data entered.
    const QStringList expected{
        "          Data Entered            Estimates",
        "  " + kDash.repeated(26) + "  " + kDash.repeated(18),
        "              pH: " + shown[0] + "        Tartaric: " + tartaric + " g/L",
        "              TA: " + shown[1] + " g/L           K: " + potassium + " g/L",
        "           Malic: " + shown[2] + " g/L",
        "         Alcohol: " + shown[3] + " % v/v",
        "  Ionic Strength: " + shown[4] + " mM",
    };
    QCOMPARE(results.lines, expected);
    QVERIFY(results.columnsLineUp);
}

void CalculatorDialogsTest::tartaricKRefusals_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QString>("message");
    QTest::newRow("pH") << 0 << "0.99"
                        << "pH is out of Range. Please enter a value between 1 and 5.";
    // An empty TA box is refused with the range message.
    QTest::newRow("TA") << 1 << ""
                        << "TA is out of Range. Please enter a value between 1 and 20.";
    // Malic's upper bound here is 10, not the 20 of the BC/TA dialog; 10.01 lies just above it.
    QTest::newRow("malic 10.01")
        << 2 << "10.01"
        << "Malic Acid is out of Range. Please enter a value between 0 and 10.";
    // A trailing space after 13.5 is enough to refuse the alcohol.
    QTest::newRow("alcohol") << 3 << "13.5 "
                             << "Alcohol is out of Range. Please enter a value between 0 and 20.";
    // 200.1 lies just above the inclusive bound of 200.
    QTest::newRow("ionic strength")
        << 4 << "200.1"
        << "Ionic Strength is out of Range. Please enter a value between 0 and 200.";
}

void CalculatorDialogsTest::tartaricKRefusals() {
    QFETCH(int, field);
    QFETCH(QString, bad);
    QFETCH(QString, message);

    TestShell shell;
    ModalScript script;
    script.then<TTartaricKCalcDlg>([&](TTartaricKCalcDlg* d) {
        QLineEdit* boxes[] = {d->pH, d->TA, d->Malic, d->Alcohol, d->IonicStrength};
        const QStringList good{"3.5", "6.5", "2", "13", "50"};
        for (int i = 0; i < 5; ++i)
            QTest::keyClicks(boxes[i], i == field ? bad : good[i]);
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        QVERIFY(d->isVisible());
        QCOMPARE(boxes[field]->text(), bad);
        // The second button closes the dialog without any result.
        QTest::mouseClick(d->BitBtn2, Qt::LeftButton);
    });
    Trigger(shell, "TartaricKCalc");
    VERIFY_SCRIPT(script);
    QCOMPARE(script.shown, QStringList{"orva::app::TTartaricKCalcDlg"});
    QCOMPARE(shell.prompter.texts(), QStringList{message});
    // Only the dialog was shown and no pause happened, so the refused data was never calculated.
    QVERIFY(shell.pauser.pauses.empty());
}

// Creates the application and runs each private slot as a test; each _data slot feeds its rows to
// the slot of the same name.
QTEST_MAIN(CalculatorDialogsTest)
#include "calculator_dialogs_test.moc"
