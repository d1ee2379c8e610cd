// The Treatments commands driven through the main window's actions, with
// scripted message boxes and the real target dialogs.

#include "support/test_shell.h"
#include "support/treat_modal_script.h"

#include "app/dialogs/edit_treatment_dialog.h"
#include "app/dialogs/initial_data_dialog.h"
#include "app/dialogs/radio_group_box.h"
#include "app/dialogs/target_dialogs.h"
#include "app/wine/wine_window.h"
#include "forecast/calculate.h"
#include "rules/treatment_checks.h"
#include "text/codepage.h"
#include "wine/wine_file.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace orva;
using namespace orva::app;
using namespace orva::app::test;

namespace {

// Refusal texts of the target dialogs' own range check. The bounds match targetRangeCheck_data:
// the additions accept 1 to 14 inclusive, and malolactic accepts 0 to 10 inclusive.
const QString kAdditionRefusal = QStringLiteral("Please enter a value between 1 and 14.");
const QString kMalolacticRefusal = QStringLiteral("Please enter a value between 0 and 10.");
// Bitartrate bounds exclude both ends. "0" and "15" are refused, while "0.01" and "14.99" pass.
const QString kBitartrateRefusal =
    QStringLiteral("Please enter a value greater than 0 and less than 15.");
// Raised once for each adding command that is triggered on a wine already holding six treatments.
// sixTreatmentsLimit expects it seven times, once for each entry of kAddingActions.
const QString kMaximum = QStringLiteral(
    "This wine has reached the maximum number of treatments already. Another can not be added.");
// Messages from the command's own check against the wine before the treatment. They come only
// after the dialog's range check has passed, and each one brings the same dialog back.
const QString kEndingConcentration =
    QStringLiteral("The ending concentration can't be greater than the starting. Please reenter.");
const QString kEndingpH =
    QStringLiteral("The ending pH can't be less than the starting. Please reenter.");
const QString kEndingTA =
    QStringLiteral("The ending TA can't be greater than the starting. Please reenter.");

// Object names of the seven actions that add a treatment. sixTreatmentsLimit triggers each of them
// once, so the number of messages it expects equals the size of this array.
const char* const kAddingActions[] = {"TartaricAddn", "MalicAddn", "LMalicAddn",  "MLF",
                                      "KHTa",         "K2CO3Addn", "K2CO3H2OAddn"};

// Everything of a wine: the cells as a wine file holds them, the modified
// mark and the number chosen in Edit.
QByteArray Bytes(const wine::TWineClass& w) {
    // Serialising through BuildWineRec and then appending the mark and the Edit number lets one
    // QCOMPARE catch a change to any cell, to Modified or to EditTreatmentNumber. For example, an
    // untouched wine with Edit number 0 ends in "|unchanged|0".
    const wine::TWineRec rec = wine::BuildWineRec(w);
    return QByteArray(reinterpret_cast<const char*>(rec.bytes.data()),
                      static_cast<qsizetype>(rec.bytes.size())) +
           (w.Modified ? "|modified|" : "|unchanged|") + QByteArray::number(w.EditTreatmentNumber);
}

// Cells hold code page 1252 bytes. Converting them to UTF-8 first lets them be compared against
// QString literals.
QString Text(std::string_view cell) {
    return QString::fromStdString(wine::Cp1252ToUtf8(cell));
}

// Clicks a radio button on its indicator (a click beyond its text misses).
void ClickRadio(QAbstractButton* radio) {
    // The point x = 6 lands on the indicator at the left edge, half way down the button. The empty
    // modifier set makes it a plain click.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

// Picks a target item (−1: leave the selection), types the value and presses
// OK with the mouse.
void Enter(TTargetDlg* d, int item, const QString& value) {
    // TargetType is null for a dialog with no target choice, such as the malolactic one, so there
    // the item index is ignored.
    if (item >= 0 && d->TargetType != nullptr)
        ClickRadio(d->TargetType->button(item));
    // Selecting all and deleting clears whatever the field holds, including a refused value kept
    // from an earlier attempt, so the typing below starts on an empty field.
    d->Target->selectAll();
    QTest::keyClick(d->Target, Qt::Key_Delete);
    QTest::keyClicks(d->Target, value);
    // Pressing OK with the mouse, rather than calling accept, runs the dialog's own OK check. A
    // refused value therefore leaves the dialog open.
    QTest::mouseClick(d->btnOkay, Qt::LeftButton);
}

// Writes treatment inputs the way a wine file would bring them.
void PutTreatment(wine::TWineClass& w, int n, std::uint8_t code, std::string_view name,
                  std::string_view target, std::string_view value) {
    // Index n is the treatment number, and number 0 is the initial data. Only inputs are written
    // here; the analysis cells keep their old contents until forecast::Calculate runs.
    w.TreatmentType[n] = code;
    w.TreatmentName[n] = name;
    w.TargetNames[n] = target;
    w.TargetValues[n] = value;
}

// The Merlot 2023 with a tartaric addition to pH 3.45, a malolactic
// fermentation to 0.10 and a bitartrate precipitation to TA 5.00, calculated.
wine::TWineClass ThreeTreatments() {
    // Starts from the shell's standard wine: pH 3.65, TA 5.20, malic 2.10, K+ 1.45.
    wine::TWineClass w = TestShell::makeWine();
    PutTreatment(w, 1, wine::kTartaricAddition, wine::kTartaricName, "pH", "3.45");
    PutTreatment(w, 2, wine::kMalolactic, wine::kMalolacticName, "MA", "0.10");
    PutTreatment(w, 3, wine::kBitartratePrecipitation, wine::kBitartrateName, "TA", "5.00");
    // Calculate fills every treatment row's analysis from these inputs, so the wine matches what a
    // window would hold after entering them.
    forecast::Calculate(w);
    return w;
}

// Six tartaric additions to rising TA targets, calculated.
wine::TWineClass SixTreatments() {
    wine::TWineClass w = TestShell::makeWine();
    // Each target is 0.20 above the one before, starting at 5.40. Every tartaric addition
    // therefore aims above the TA it starts from.
    const char* const targets[] = {"5.40", "5.60", "5.80", "6.00", "6.20", "6.40"};
    // n runs from 1 to 6, and targets[n - 1] maps number 1 to the first entry.
    for (int n = 1; n <= 6; ++n)
        PutTreatment(w, n, wine::kTartaricAddition, wine::kTartaricName, "TA", targets[n - 1]);
    forecast::Calculate(w);
    return w;
}

QStringList ReportLines(TMDIChild* window) {
    return window->Memo->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

// Each _data slot fills a table, and the slot of the same name without the suffix runs once per
// row of that table.
class TreatmentCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void targetRangeCheck_data();
    void targetRangeCheck();
    void dialogTexts_data();
    void dialogTexts();
    void addWritesTreatment_data();
    void addWritesTreatment();
    void refusedValuesKeepDialogOpen_data();
    void refusedValuesKeepDialogOpen();
    void startingValueChecks_data();
    void startingValueChecks();
    void sixTreatmentsLimit();
    void merlotReportRows();
    void editMalolacticRecalculatesLaterRows();
    void editInitialDataAndUneditableTypes();
    void editCancelledChangesNothing();
    void editNumberZeroOfTreatmentType();
    void deleteWithoutTreatments();
    void deleteTenthTreatmentFromFile();
};

// The OK check of a target dialog on its own: number text, bounds, rewrite.
void TreatmentCommandsTest::targetRangeCheck_data() {
    // The command is kept as an int and turned back with TreatmentCommand(command) when the row is
    // run.
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rewritten"); // empty: refused
    const int tartaric = int(TreatmentCommand::Tartaric);
    const int mlf = int(TreatmentCommand::Malolactic);
    const int khta = int(TreatmentCommand::Bitartrate);
    // Accepted text is rewritten with two decimals, so "3.5" becomes "3.50".
    QTest::newRow("3.5") << tartaric << "3.5"
                         << "3.50";
    QTest::newRow("1") << tartaric << "1"
                       << "1.00";
    QTest::newRow("14") << tartaric << "14"
                        << "14.00";
    // A leading blank is accepted, but a trailing blank is refused. "1e1" is read as 10 and comes
    // back as "10.00".
    QTest::newRow("leading blank") << tartaric << " 3.5"
                                   << "3.50";
    QTest::newRow("exponent") << tartaric << "1e1"
                              << "10.00";
    // Values just outside 1 to 14, an empty field and a comma decimal are all refused.
    QTest::newRow("0.99") << tartaric << "0.99"
                          << "";
    QTest::newRow("14.01") << tartaric << "14.01"
                           << "";
    QTest::newRow("empty") << tartaric << ""
                           << "";
    QTest::newRow("comma") << tartaric << "3,5"
                           << "";
    QTest::newRow("trailing blank") << tartaric << "3.5 "
                                    << "";
    // The malolactic bounds include both 0 and 10.
    QTest::newRow("mlf 0") << mlf << "0"
                           << "0.00";
    QTest::newRow("mlf 10") << mlf << "10"
                            << "10.00";
    QTest::newRow("mlf 10.01") << mlf << "10.01"
                               << "";
    QTest::newRow("mlf -0.01") << mlf << "-0.01"
                               << "";
    // Bitartrate refuses both 0 and 15, so both of its bounds are exclusive.
    QTest::newRow("khta 0") << khta << "0"
                            << "";
    QTest::newRow("khta 15") << khta << "15"
                             << "";
    QTest::newRow("khta 0.01") << khta << "0.01"
                               << "0.01";
    QTest::newRow("khta 14.99") << khta << "14.99"
                                << "14.99";
}

void TreatmentCommandsTest::targetRangeCheck() {
    QFETCH(int, command);
    QFETCH(QString, text);
    QFETCH(QString, rewritten);
    // TargetRangeCheck takes the text and the command's bounds from SpecOf, so no dialog is
    // needed. It returns either nothing, for a refusal, or the rewritten text.
    const auto result =
        TargetRangeCheck(text.toStdString(), SpecOf(TreatmentCommand(command)).Bounds);
    // An empty expected column stands for a refusal, so has_value must equal non-emptiness. The
    // text itself is compared only when a value came back.
    QCOMPARE(result.has_value(), !rewritten.isEmpty());
    if (result)
        QCOMPARE(QString::fromStdString(*result), rewritten);
}

// Every adding command opens its own dialog with its texts and first target;
// Cancel leaves the wine as it was.
void TreatmentCommandsTest::dialogTexts_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("groupHasFocus");
    // The four addition dialogs share this message. The malolactic and bitartrate dialogs have
    // their own.
    const QString addition = QStringLiteral("Enter the target for the addition.");
    const QStringList pHTA{"pH", "TA"};
    // Columns in order: the action, the dialog class as ModalScript records it, the caption, the
    // message, the radio items, the preselected item, the label, the tooltip, and whether focus
    // starts on the selected radio button instead of the field.
    QTest::newRow("tartaric") << "TartaricAddn"
                              << "orva::app::TAddTartaricDlg"
                              << "Tartaric Addition" << addition << pHTA << 0 << "Target value"
                              << "enter target" << false;
    QTest::newRow("malic") << "MalicAddn"
                           << "orva::app::TAddMalicDlg"
                           << "Malic Addition" << addition << pHTA << 0 << "Target value"
                           << "enter target" << false;
    QTest::newRow("L-malic") << "LMalicAddn"
                             << "orva::app::TAddLMalicDlg"
                             << "L-Malic Addition" << addition << pHTA << 0 << "Target value"
                             << "enter target" << false;
    // The malolactic dialog has no target group, so the items are empty and the selection is −1.
    QTest::newRow("malolactic")
        << "MLF"
        << "orva::app::TMalolacticFermentDlg"
        << "Malolactic Fermentation"
        << "Enter the malic acid concentration expected at the end of the malolactic "
           "fermentation."
        << QStringList{} << -1 << "Final concentration"
        << "enter value" << false;
    QTest::newRow("bitartrate")
        << "KHTa"
        << "orva::app::TKHTaDlg"
        << "Potassium bitartrate precipitation"
        << "Enter the TA or K+ concentration expected at the end of the precipitation."
        << QStringList{"TA", "K+"} << 0 << "Final concentration"
        << "enter value" << false;
    // Both carbonate dialogs preselect TA, which is item 1. Only the hydrated one puts the first
    // focus on that radio button.
    QTest::newRow("K2CO3") << "K2CO3Addn"
                           << "orva::app::TAddK2CO3DLG"
                           << "Potassium Carbonate Addition" << addition << pHTA << 1
                           << "Target value"
                           << "enter target" << false;
    QTest::newRow("K2CO3 hydrated")
        << "K2CO3H2OAddn"
        << "orva::app::TAddK2CO3H2ODlg"
        << "Hydrated Potassium Carbonate Addition" << addition << pHTA << 1 << "Target value"
        << "enter target" << true;
}

void TreatmentCommandsTest::dialogTexts() {
    QFETCH(QString, action);
    QFETCH(QString, className);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    QFETCH(QStringList, items);
    QFETCH(int, selected);
    QFETCH(QString, label);
    QFETCH(QString, hint);
    QFETCH(bool, groupHasFocus);

    TestShell shell;
    TMDIChild* window = shell.addWine(TestShell::makeWine(), {}, false);
    // Snapshot taken before the command, which Cancel must leave unchanged byte for byte.
    const QByteArray before = Bytes(window->WineClass);

    ModalScript script;
    // The handler runs while the modal dialog is open. It checks the dialog exactly as it first
    // appears, then cancels it.
    script.then<TTargetDlg>([&](TTargetDlg* d) {
        QCOMPARE(d->windowTitle(), caption);
        QCOMPARE(d->Message->text(), message);
        QCOMPARE(d->TargetLabel->text(), label);
        QCOMPARE(d->Target->toolTip(), hint);
        QVERIFY(d->Target->text().isEmpty());
        QVERIFY(d->btnOkay->isDefault());
        QCOMPARE(d->btnOkay->text(), QStringLiteral("OK"));
        if (items.isEmpty()) {
            QVERIFY(d->TargetType == nullptr);
        } else {
            QVERIFY(d->TargetType != nullptr);
            QCOMPARE(d->TargetType->title(), QStringLiteral("Target"));
            QCOMPARE(d->TargetType->count(), items.size());
            for (int i = 0; i < items.size(); ++i)
                QCOMPARE(d->TargetType->button(i)->text(), items[i]);
            QCOMPARE(d->TargetType->itemIndex(), selected);
        }
        // focusWidget names the child that holds focus inside the dialog, even while the dialog
        // itself is not active.
        QWidget* focus = d->focusWidget();
        if (groupHasFocus)
            QCOMPARE(focus, static_cast<QWidget*>(d->TargetType->button(selected)));
        else
            QCOMPARE(focus, static_cast<QWidget*>(d->Target));
        QTest::mouseClick(d->btnCancel, Qt::LeftButton);
    });
    // The handler queued above runs during this call, while the dialog is modal. The dialog closes
    // before the call returns.
    shell.form->action(action)->trigger();

    // done() tells whether every queued handler ran. failures is joined into the message so that
    // any problem recorded inside a handler appears in the output.
    QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
    // shown lists the class name of each dialog that appeared, so an extra or different dialog
    // fails here.
    QCOMPARE(script.shown, QStringList{className});
    QCOMPARE(Bytes(window->WineClass), before);
    QVERIFY(!window->WineClass.Modified);
    // prompter records message boxes, and Cancel must raise none.
    QVERIFY(shell.prompter.messages.empty());
}

// A passing value is rewritten with two decimals, shown during the 200 ms
// pause, and written into the next free number with the command's type code,
// name and target; the wine is recalculated and redrawn.
void TreatmentCommandsTest::addWritesTreatment_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("targetName");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initialTA");
    // When afterTartaric is true, the new treatment takes number 2 instead of number 1.
    QTest::addColumn<bool>("afterTartaric"); // a tartaric addition to TA 5.50 comes first

    // shown is the dialog field during the pause, with two decimals. cell is the stored target,
    // which keeps four characters: "3.50" fits as it is.
    QTest::newRow("tartaric pH 3.5") << "TartaricAddn" << 0 << "3.5"
                                     << "3.50"
                                     << "3.50"
                                     << "pH" << 2 << "add tartaric"
                                     << "5.20" << true;
    // "10.00" has five characters, so the stored cell keeps the first four, "10.0".
    QTest::newRow("tartaric TA 10") << "TartaricAddn" << 1 << "10"
                                    << "10.00"
                                    << "10.0"
                                    << "TA" << 2 << "add tartaric"
                                    << "5.20" << true;
    QTest::newRow("tartaric TA 14") << "TartaricAddn" << 1 << "14"
                                    << "14.00"
                                    << "14.0"
                                    << "TA" << 2 << "add tartaric"
                                    << "5.20" << false;
    // Names are padded to twelve characters: "add malic" plus three blanks.
    QTest::newRow("malic TA 6") << "MalicAddn" << 1 << "6"
                                << "6.00"
                                << "6.00"
                                << "TA" << 3 << "add malic   "
                                << "5.20" << true;
    // A leading blank is accepted here too, and it is gone from the rewritten "3.40".
    QTest::newRow("L-malic pH 3.4") << "LMalicAddn" << 0 << " 3.4"
                                    << "3.40"
                                    << "3.40"
                                    << "pH" << 4 << "add L-malic "
                                    << "5.20" << true;
    QTest::newRow("malolactic 0") << "MLF" << -1 << "0"
                                  << "0.00"
                                  << "0.00"
                                  << "MA" << 5 << "malolactic  "
                                  << "5.20" << true;
    // The starting TA is raised to 15.00 so that the target 14.99 lies below it.
    // startingValueChecks shows that a bitartrate TA target above the start is refused.
    QTest::newRow("bitartrate TA 14.99") << "KHTa" << 0 << "14.99"
                                         << "14.99"
                                         << "14.9"
                                         << "TA" << 6 << "KHTa ppt    "
                                         << "15.00" << false;
    QTest::newRow("bitartrate K+ 1.2") << "KHTa" << 1 << "1.2"
                                       << "1.20"
                                       << "1.20"
                                       << "K+" << 6 << "KHTa ppt    "
                                       << "5.20" << false;
    // Item −1 keeps the preselected TA.
    QTest::newRow("K2CO3 TA preselected") << "K2CO3Addn" << -1 << "5"
                                          << "5.00"
                                          << "5.00"
                                          << "TA" << 9 << "K2CO3 addn  "
                                          << "5.20" << false;
    // A pH target equal to the starting 3.65 passes; the carbonate check refuses only an ending pH
    // below the start.
    QTest::newRow("K2CO3 pH equal to before") << "K2CO3Addn" << 0 << "3.65"
                                              << "3.65"
                                              << "3.65"
                                              << "pH" << 9 << "K2CO3 addn  "
                                              << "5.20" << false;
    // The hydrated carbonate name fills all twelve characters with no padding.
    QTest::newRow("hydrated K2CO3 TA equal to before") << "K2CO3H2OAddn" << -1 << "5.2"
                                                       << "5.20"
                                                       << "5.20"
                                                       << "TA" << 10 << "K2CO3*1.5H2O"
                                                       << "5.20" << false;
}

void TreatmentCommandsTest::addWritesTreatment() {
    QFETCH(QString, action);
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, cell);
    QFETCH(QString, targetName);
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(QString, initialTA);
    QFETCH(bool, afterTartaric);

    InitialFields fields;
    fields.TA = initialTA;
    TestShell shell;
    wine::TWineClass start = TestShell::makeWine(fields);
    if (afterTartaric) {
        PutTreatment(start, 1, wine::kTartaricAddition, wine::kTartaricName, "TA", "5.50");
        forecast::Calculate(start);
    }
    // a is the first free number: 2 after the tartaric addition, otherwise 1.
    const int a = afterTartaric ? 2 : 1;
    TMDIChild* window = shell.addWine(start, {}, false);

    QString fieldDuringPause;
    TTargetDlg* dialog = nullptr;
    // The pauser calls this hook when the command pauses. Reading the field at that moment
    // captures the rewritten text the dialog shows, e.g. "3.5" shown as "3.50".
    shell.pauser.onPause = [&](int) {
        if (dialog != nullptr)
            fieldDuringPause = dialog->Target->text();
    };
    ModalScript script;
    script.then<TTargetDlg>([&](TTargetDlg* d) {
        dialog = d;
        Enter(d, item, typed);
        // A hidden, accepted dialog shows that its own range check let the value through.
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Accepted));
    });
    shell.form->action(action)->trigger();

    QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
    QVERIFY(shell.prompter.messages.empty());
    // Exactly one pause of 200 ms follows an accepted value.
    QCOMPARE(shell.pauser.pauses, std::vector<int>{200});
    QCOMPARE(fieldDuringPause, shown);

    const wine::TWineClass& w = window->WineClass;
    QCOMPARE(int(w.TreatmentType[a]), code);
    QCOMPARE(Text(w.TreatmentName[a]), name);
    QCOMPARE(Text(w.TargetNames[a]), targetName);
    QCOMPARE(Text(w.TargetValues[a]), cell);
    QVERIFY(w.Modified);
    // A count equal to a shows that nothing was written beyond number a.
    QCOMPARE(wine::TreatmentCount(w), a);

    // The analysis of number a is the recalculation of the same inputs.
    wine::TWineClass expected = start;
    // Building the expected wine by writing the same inputs into the starting wine and calculating
    // again means the stored analysis must equal a fresh calculation. Apart from that, only
    // Modified differs.
    PutTreatment(expected, a, std::uint8_t(code), name.toStdString(), targetName.toStdString(),
                 cell.toStdString());
    forecast::Calculate(expected);
    expected.Modified = true;
    QCOMPARE(Bytes(w), Bytes(expected));
    // A filled pH cell for number a shows the recalculation reached the new row.
    QVERIFY(!w.pH[a].empty());
    // A modified report document shows that the report was redrawn.
    QVERIFY(window->Memo->document()->isModified());
    QVERIFY(ReportLines(window)[4 + a].startsWith(QStringLiteral("  %1 ").arg(a) + name));
}

// A refused value brings the dialog's message; the dialog stays open with the
// text as typed, and Cancel then leaves the wine as it was.
void TreatmentCommandsTest::refusedValuesKeepDialogOpen_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("message");
    // The refused values include an empty field, a comma decimal, a trailing blank and text that
    // is not a number.
    QTest::newRow("tartaric") << "TartaricAddn"
                              << QStringList{"0.99", "14.01", "", "3,5", "3.5 ", "abc"}
                              << kAdditionRefusal;
    QTest::newRow("malic") << "MalicAddn" << QStringList{"0.5"} << kAdditionRefusal;
    QTest::newRow("L-malic") << "LMalicAddn" << QStringList{"15"} << kAdditionRefusal;
    QTest::newRow("K2CO3") << "K2CO3Addn" << QStringList{"0"} << kAdditionRefusal;
    QTest::newRow("hydrated K2CO3") << "K2CO3H2OAddn" << QStringList{"14.5"} << kAdditionRefusal;
    QTest::newRow("malolactic") << "MLF" << QStringList{"-0.01", "10.01"} << kMalolacticRefusal;
    QTest::newRow("bitartrate") << "KHTa" << QStringList{"0", "15"} << kBitartrateRefusal;
}

void TreatmentCommandsTest::refusedValuesKeepDialogOpen() {
    QFETCH(QString, action);
    QFETCH(QStringList, values);
    QFETCH(QString, message);

    TestShell shell;
    TMDIChild* window = shell.addWine(TestShell::makeWine(), {}, false);
    const QByteArray before = Bytes(window->WineClass);

    ModalScript script;
    script.then<TTargetDlg>([&](TTargetDlg* d) {
        // The message count is taken before each press, so each refusal must add exactly one
        // message.
        for (const QString& value : values) {
            const auto count = shell.prompter.messages.size();
            Enter(d, -1, value);
            QVERIFY(d->isVisible());
            QCOMPARE(shell.prompter.messages.size(), count + 1);
            // The field keeps the value exactly as typed, neither rewritten nor cleared.
            QCOMPARE(d->Target->text(), value);
        }
        QTest::mouseClick(d->btnCancel, Qt::LeftButton);
    });
    shell.form->action(action)->trigger();

    QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
    // One identical message per refused value, in the order they were typed.
    QCOMPARE(shell.prompter.texts(), QStringList(values.size(), message));
    for (const RecordedMessage& m : shell.prompter.messages) {
        // Each refusal is an information box with only an OK button.
        QCOMPARE(m.kind, MessageKind::Information);
        QCOMPARE(m.buttons, Buttons::Ok);
    }
    // No value was accepted, so no pause happened.
    QVERIFY(shell.pauser.pauses.empty());
    QCOMPARE(Bytes(window->WineClass), before);
    QVERIFY(!window->WineClass.Modified);
}

// A target that the wine before the treatment rules out is refused by the
// command; the same dialog comes back with the user's value and choice, and a
// target equal to the starting value passes.
void TreatmentCommandsTest::startingValueChecks_data() {
    // kept is the refused value as the command brings it back, with two decimals. accepted is
    // typed next, and stored is the cell written.
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<QString>("stored");
    // The wine before: pH 3.65, TA 5.20, malic 2.10, K+ 1.45.
    QTest::newRow("malolactic") << "MLF" << -1 << "2.5" << kEndingConcentration << "2.50"
                                << "2.10"
                                << "2.10";
    // A bitartrate target must not rise above the starting TA of 5.20 or K+ of 1.45. So 5.3 is
    // refused, while 5.20 and 1.45, equal to the start, pass.
    QTest::newRow("bitartrate TA") << "KHTa" << 0 << "5.3" << kEndingConcentration << "5.30"
                                   << "5.20"
                                   << "5.20";
    QTest::newRow("bitartrate K+") << "KHTa" << 1 << "1.5" << kEndingConcentration << "1.50"
                                   << "1.45"
                                   << "1.45";
    // Carbonate must not lower pH, so 3.6 is refused against the starting 3.65.
    QTest::newRow("K2CO3 pH") << "K2CO3Addn" << 0 << "3.6" << kEndingpH << "3.60"
                              << "3.65"
                              << "3.65";
    // Accepted values are rewritten before they are stored: "5.0" becomes "5.00", "3.7" becomes
    // "3.70" and "4" becomes "4.00".
    QTest::newRow("K2CO3 TA") << "K2CO3Addn" << -1 << "5.5" << kEndingTA << "5.50"
                              << "5.0"
                              << "5.00";
    QTest::newRow("hydrated pH") << "K2CO3H2OAddn" << 0 << "3.64" << kEndingpH << "3.64"
                                 << "3.7"
                                 << "3.70";
    QTest::newRow("hydrated TA") << "K2CO3H2OAddn" << 1 << "5.21" << kEndingTA << "5.21"
                                 << "4"
                                 << "4.00";
}

void TreatmentCommandsTest::startingValueChecks() {
    QFETCH(QString, action);
    QFETCH(int, item);
    QFETCH(QString, refused);
    QFETCH(QString, message);
    QFETCH(QString, kept);
    QFETCH(QString, accepted);
    QFETCH(QString, stored);

    TestShell shell;
    TMDIChild* window = shell.addWine(TestShell::makeWine(), {}, false);

    // first holds the dialog from its first showing, so the second handler can check that the
    // command reopens the same object.
    TTargetDlg* first = nullptr;
    int itemChosen = -1;
    QString keptText;
    ModalScript script;
    script
        .then<TTargetDlg>([&](TTargetDlg* d) {
            first = d;
            Enter(d, item, refused);
            // A hidden dialog means its own range check passed; the refusal comes from the command
            // afterwards.
            QVERIFY(!d->isVisible()); // the dialog's own check passed
            // The radio choice is recorded so the reopened dialog can be checked to keep it.
            if (d->TargetType != nullptr)
                itemChosen = d->TargetType->itemIndex();
        })
        .then<TTargetDlg>([&](TTargetDlg* d) {
            QCOMPARE(d, first);
            // The reopened field holds the refused value rewritten, e.g. "2.5" comes back as
            // "2.50".
            keptText = d->Target->text();
            if (d->TargetType != nullptr)
                QCOMPARE(d->TargetType->itemIndex(), itemChosen);
            // Item −1 keeps the choice that was carried over.
            Enter(d, -1, accepted);
        });
    shell.form->action(action)->trigger();

    QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
    // The command's refusal is the only message.
    QCOMPARE(shell.prompter.texts(), QStringList{message});
    QCOMPARE(keptText, kept);
    const wine::TWineClass& w = window->WineClass;
    // Two presses of OK still write only one treatment.
    QCOMPARE(wine::TreatmentCount(w), 1);
    QCOMPARE(Text(w.TargetValues[1]), stored);
    QVERIFY(w.Modified);
}

// Six treatments: every adding command refuses at once and opens no dialog;
// Edit still reaches treatment 6.
void TreatmentCommandsTest::sixTreatmentsLimit() {
    TestShell shell;
    TMDIChild* window = shell.addWine(SixTreatments(), {}, false);
    const QByteArray before = Bytes(window->WineClass);

    {
        // A script with nothing queued. done() together with an empty shown list proves that no
        // command opened a dialog.
        ModalScript none;
        for (const char* action : kAddingActions)
            shell.form->action(QString::fromLatin1(action))->trigger();
        QVERIFY2(none.done(), qPrintable(none.failures.join(QLatin1Char('\n'))));
        QVERIFY(none.shown.isEmpty());
    }
    // Seven commands produce seven messages and no dialog.
    QCOMPARE(shell.prompter.texts(), QStringList(7, kMaximum));
    QCOMPARE(Bytes(window->WineClass), before);
    QVERIFY(!window->WineClass.Modified);

    ModalScript script;
    script
        .then<TEditTreatmentDlg>([](TEditTreatmentDlg* d) {
            // Button 6 stands for treatment number 6, since button 0 is the initial data.
            ClickRadio(d->RadioGroup->button(6));
            QTest::mouseClick(d->OkayButton, Qt::LeftButton);
        })
        .then<TAddTartaricDlg>([](TAddTartaricDlg* d) {
            QVERIFY(d->Target->text().isEmpty()); // the old target is not shown
            Enter(d, 1, QStringLiteral("6.6"));
        });
    shell.form->action(QStringLiteral("EditTreatment"))->trigger();
    QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
    QCOMPARE(Text(window->WineClass.TargetValues[6]), QStringLiteral("6.60"));
    // EditTreatmentNumber keeps the number chosen in Edit.
    QCOMPARE(window->WineClass.EditTreatmentNumber, 6);
}

// The Merlot 2023 of the report's example, typed in through the dialogs.
void TreatmentCommandsTest::merlotReportRows() {
    TestShell shell;
    shell.form->environment().SetDisplayFlags(3);
    TMDIChild* window = shell.newWine();
    // newWine may return null, and every later step needs the window.
    QVERIFY(window != nullptr);

    ModalScript script;
    // The dialogs are queued in the order their actions are triggered below.
    script.then<TAddTartaricDlg>([](TAddTartaricDlg* d) { Enter(d, 0, QStringLiteral("3.45")); })
        .then<TMalolacticFermentDlg>(
            [](TMalolacticFermentDlg* d) { Enter(d, -1, QStringLiteral("0.10")); });
    shell.form->action(QStringLiteral("TartaricAddn"))->trigger();
    shell.form->action(QStringLiteral("MLF"))->trigger();
    QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));

    // Runs of U+2014 underline the headings. Each run is as long as its column, e.g. 23 under
    // treatment.
    const QString dash(QChar(0x2014));
    // The expected lines are: wine line, blank line, headings, rule, row 0, the two treatments,
    // and row 3, which holds only "  3" and 44 blanks. The tartaric row shows the 1.48 g/l needed
    // to reach pH 3.45.
    const QStringList expected{
        "           wine: Merlot 2023    13.5 % alcohol    2.50 g/l tartaric",
        "",
        "        treatment          target     pH      TA    malic   tartaric    K+      BC",
        "  " + dash.repeated(23) + "  " + dash.repeated(7) + "  " + dash.repeated(6) + "  " +
            dash.repeated(6) + "  " + dash.repeated(6) + "  " + dash.repeated(8) + "  " +
            dash.repeated(6) + "  " + dash.repeated(6) + "    ",
        "  0 Initial Data                     3.65    5.20    2.10     2.50     1.45    45.0",
        "  1 add tartaric 1.48 g/l  pH 3.45   3.45    6.27    2.10     3.15     1.23    48.0",
        "  2 malolactic             MA 0.10   3.52    5.15    0.10     3.15     1.23    44.7",
        "  3" + QString(44, QLatin1Char(' ')),
    };
    // Only the first eight lines of the report are compared.
    QCOMPARE(ReportLines(window).mid(0, 8), expected);
}

// Edit: a number beyond the treatments is refused and the same dialog comes
// back; a malolactic treatment is checked against the malic acid of the
// number before it and rewritten, and every later treatment follows.
void TreatmentCommandsTest::editMalolacticRecalculatesLaterRows() {
    TestShell shell;
    const wine::TWineClass start = ThreeTreatments();
    TMDIChild* window = shell.addWine(start, {}, false);

    // editDialog holds the first Edit dialog, so the refusal can be shown to reopen the same
    // object.
    TEditTreatmentDlg* editDialog = nullptr;
    ModalScript script;
    script
        .then<TEditTreatmentDlg>([&](TEditTreatmentDlg* d) {
            editDialog = d;
            QCOMPARE(d->windowTitle(), QStringLiteral("Edit Treatment"));
            // The Edit dialog starts on number 0.
            QCOMPARE(d->RadioGroup->itemIndex(), 0);
            // Number 5 lies beyond the three treatments. The command refuses it and reopens the
            // dialog with 5 still chosen.
            ClickRadio(d->RadioGroup->button(5));
            QTest::mouseClick(d->OkayButton, Qt::LeftButton);
        })
        .then<TEditTreatmentDlg>([&](TEditTreatmentDlg* d) {
            QCOMPARE(d, editDialog);
            QCOMPARE(d->RadioGroup->itemIndex(), 5);
            // Number 2 is the malolactic fermentation, so its dialog follows.
            ClickRadio(d->RadioGroup->button(2));
            QTest::mouseClick(d->OkayButton, Qt::LeftButton);
        })
        .then<TMalolacticFermentDlg>([](TMalolacticFermentDlg* d) {
            // Malic acid after treatment 1 is 2.10.
            Enter(d, -1, QStringLiteral("2.2"));
        })
        .then<TMalolacticFermentDlg>(
            [](TMalolacticFermentDlg* d) { Enter(d, -1, QStringLiteral("1.5")); });
    shell.form->action(QStringLiteral("EditTreatment"))->trigger();

    QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
    // The messages come in order: first the number out of range, then the refusal of 2.2 against
    // malic 2.10.
    QCOMPARE(shell.prompter.texts(),
             (QStringList{QStringLiteral("There is no treatment number 5; there are only 3 "
                                         "treatments. Please reenter."),
                          kEndingConcentration}));
    const wine::TWineClass& w = window->WineClass;
    QCOMPARE(w.EditTreatmentNumber, 2);
    QVERIFY(w.Modified);
    // "1.5" is stored rewritten as "1.50", with the treatment type unchanged.
    QCOMPARE(Text(w.TargetValues[2]), QStringLiteral("1.50"));
    QCOMPARE(int(w.TreatmentType[2]), int(wine::kMalolactic));

    // Only target 2 changes among the inputs. Recalculating the starting wine with that change
    // must equal the window's wine, including every later row.
    wine::TWineClass expected = start;
    expected.TargetValues[2] = "1.50";
    forecast::Calculate(expected);
    expected.Modified = true;
    expected.EditTreatmentNumber = 2;
    QCOMPARE(Bytes(w), Bytes(expected));
    // The malic acid of number 3, the bitartrate row, follows the new malolactic result.
    QVERIFY(w.MA[3] != start.MA[3]); // the edit carried through to number 3
    QVERIFY(window->Memo->document()->isModified());
}

// Edit of number 0 opens the initial data; calcium carbonate treatments from a
// file open nothing. The wine is marked modified either way.
void TreatmentCommandsTest::editInitialDataAndUneditableTypes() {
    TestShell shell;
    wine::TWineClass start = ThreeTreatments();
    // A calcium carbonate treatment at number 4, with its name padded to twelve characters.
    PutTreatment(start, 4, wine::kCaCO3DoubleSalt, "CaCO3 ds    ", "pH", "3.70");
    forecast::Calculate(start);
    // Writing the wine to a file and reopening it gives the wine exactly as loading does, with
    // Modified clear.
    const QString file = shell.writeWineFile(QStringLiteral("calcium.orv"), start);
    TMDIChild* window = shell.openWine(file);
    QVERIFY(window != nullptr);
    QVERIFY(!window->WineClass.Modified);
    const QByteArray before = Bytes(window->WineClass);

    {
        ModalScript script;
        script
            .then<TEditTreatmentDlg>([](TEditTreatmentDlg* d) {
                // Pressing OK without a click keeps the preselected 0.
                QTest::mouseClick(d->OkayButton, Qt::LeftButton); // number 0
            })
            .then<TInitialDataDlg>([](TInitialDataDlg* d) {
                QCOMPARE(d->pH->text(), QStringLiteral("3.65"));
                // reject cancels the initial data dialog. The wine is still marked modified, as
                // checked below.
                d->reject();
            });
        shell.form->action(QStringLiteral("EditTreatment"))->trigger();
        QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
    }
    QVERIFY(window->WineClass.Modified);
    QCOMPARE(window->WineClass.EditTreatmentNumber, 0);

    // The mark is cleared so the effect of the next command on it can be seen.
    window->WineClass.Modified = false;
    ModalScript calcium;
    calcium.then<TEditTreatmentDlg>([](TEditTreatmentDlg* d) {
        // Number 4 is the calcium carbonate treatment; no dialog follows it.
        ClickRadio(d->RadioGroup->button(4));
        QTest::mouseClick(d->OkayButton, Qt::LeftButton);
    });
    shell.form->action(QStringLiteral("EditTreatment"))->trigger();
    QVERIFY2(calcium.done(), qPrintable(calcium.failures.join(QLatin1Char('\n'))));
    QCOMPARE(calcium.shown, QStringList{"orva::app::TEditTreatmentDlg"});
    QVERIFY(window->WineClass.Modified);
    QCOMPARE(window->WineClass.EditTreatmentNumber, 4);

    // With the mark and the number reset, the comparison shows that neither edit changed any cell.
    window->WineClass.Modified = false;
    window->WineClass.EditTreatmentNumber = 0;
    QCOMPARE(Bytes(window->WineClass), before);
    QVERIFY(shell.prompter.messages.empty());
}

// Cancelling the Edit dialog changes nothing, not even the modified mark;
// cancelling the treatment's dialog leaves the cells but marks the wine.
void TreatmentCommandsTest::editCancelledChangesNothing() {
    TestShell shell;
    TMDIChild* window = shell.addWine(ThreeTreatments(), {}, false);
    const QByteArray before = Bytes(window->WineClass);

    {
        ModalScript script;
        script.then<TEditTreatmentDlg>(
            [](TEditTreatmentDlg* d) { QTest::mouseClick(d->CancelButton, Qt::LeftButton); });
        shell.form->action(QStringLiteral("EditTreatment"))->trigger();
        QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
    }
    QVERIFY(!window->WineClass.Modified);
    QCOMPARE(Bytes(window->WineClass), before);

    ModalScript second;
    second
        .then<TEditTreatmentDlg>([](TEditTreatmentDlg* d) {
            // Number 3 is the bitartrate precipitation, so TKHTaDlg opens.
            ClickRadio(d->RadioGroup->button(3));
            QTest::mouseClick(d->OkayButton, Qt::LeftButton);
        })
        .then<TKHTaDlg>([](TKHTaDlg* d) {
            // The typed "4" must not reach the wine once Cancel is pressed.
            QTest::keyClicks(d->Target, QStringLiteral("4"));
            QTest::mouseClick(d->btnCancel, Qt::LeftButton);
        });
    shell.form->action(QStringLiteral("EditTreatment"))->trigger();
    QVERIFY2(second.done(), qPrintable(second.failures.join(QLatin1Char('\n'))));
    // Cancelling the treatment dialog still marks the wine, although no cell changed.
    QVERIFY(window->WineClass.Modified);
    window->WineClass.Modified = false;
    // Edit number 3 is reset so that only the cells are compared.
    window->WineClass.EditTreatmentNumber = 0;
    QCOMPARE(Bytes(window->WineClass), before);
}

// A damaged file may carry a treatment's type code at number 0. There is no
// analysis before number 0 to check against or recalculate from, so Edit
// opens no treatment dialog for it and only marks the wine.
void TreatmentCommandsTest::editNumberZeroOfTreatmentType() {
    TestShell shell;
    wine::TWineClass damaged = ThreeTreatments();
    // A type code is placed at number 0 as a damaged file might carry it.
    damaged.TreatmentType[0] = wine::kMalolactic;
    TMDIChild* window = shell.addWine(damaged, {}, false);
    const QByteArray before = Bytes(window->WineClass);

    ModalScript script;
    script.then<TEditTreatmentDlg>(
        [](TEditTreatmentDlg* d) { QTest::mouseClick(d->OkayButton, Qt::LeftButton); });
    shell.form->action(QStringLiteral("EditTreatment"))->trigger();
    QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
    // Only the Edit dialog appeared: neither the initial data dialog nor the malolactic dialog
    // opened.
    QCOMPARE(script.shown, QStringList{"orva::app::TEditTreatmentDlg"});
    QVERIFY(window->WineClass.Modified);
    window->WineClass.Modified = false;
    // EditTreatmentNumber stays 0, so the snapshot compares equal once the mark is cleared.
    QCOMPARE(Bytes(window->WineClass), before);
}

// Delete on a wine with only the initial data gives an information message, yet still marks the
// wine and redraws the report.
void TreatmentCommandsTest::deleteWithoutTreatments() {
    TestShell shell;
    TMDIChild* window = shell.addWine(TestShell::makeWine(), {}, false);
    const QByteArray before = Bytes(window->WineClass);
    // The report starts unmodified, so the later check proves a redraw happened.
    QVERIFY(!window->Memo->document()->isModified());

    shell.form->action(QStringLiteral("DeleteTreatment"))->trigger();

    QCOMPARE(shell.prompter.texts(), QStringList{"There are no treatments to delete."});
    QCOMPARE(shell.prompter.messages[0].kind, MessageKind::Information);
    QVERIFY(window->WineClass.Modified);
    QVERIFY(window->Memo->document()->isModified());
    window->WineClass.Modified = false;
    QCOMPARE(Bytes(window->WineClass), before);
}

// A wine file with ten treatments: Delete frees number 10 and recalculates
// nothing.
void TreatmentCommandsTest::deleteTenthTreatmentFromFile() {
    TestShell shell;
    wine::TWineClass ten = SixTreatments();
    // Numbers 7 to 10 take the wine past six treatments. Adding commands refuse at six, so only a
    // file brings such a wine.
    PutTreatment(ten, 7, wine::kMalolactic, wine::kMalolacticName, "MA", "1.00");
    PutTreatment(ten, 8, wine::kMalicAddition, wine::kMalicName, "TA", "7.00");
    PutTreatment(ten, 9, wine::kBitartratePrecipitation, wine::kBitartrateName, "K+", "1.00");
    PutTreatment(ten, 10, wine::kTartaricAddition, wine::kTartaricName, "pH", "3.30");
    forecast::Calculate(ten);
    QCOMPARE(wine::TreatmentCount(ten), 10);
    // The wine is written to a file and reopened, so it arrives as loading gives it.
    TMDIChild* window = shell.openWine(shell.writeWineFile(QStringLiteral("ten.orv"), ten));
    QVERIFY(window != nullptr);

    // A stale cell in number 5 shows that nothing is recalculated.
    window->WineClass.TA[5] = "9.99";
    // expected is copied after the stale cell is set, so it keeps 9.99 too. ClearTreatment then
    // gives the emptied number 10 that Delete must leave.
    wine::TWineClass expected = window->WineClass;
    wine::ClearTreatment(expected, 10);
    expected.Modified = true;

    shell.form->action(QStringLiteral("DeleteTreatment"))->trigger();

    // Deleting the last of ten treatments raises no message.
    QVERIFY(shell.prompter.messages.empty());
    const wine::TWineClass& w = window->WineClass;
    QCOMPARE(wine::TreatmentCount(w), 9);
    // A cleared number has type 0, an empty name, and blanks as wide as the cells: two for the
    // target name, and four for the value and the quantity.
    QCOMPARE(int(w.TreatmentType[10]), 0);
    QVERIFY(w.TreatmentName[10].empty());
    QCOMPARE(Text(w.TargetNames[10]), QStringLiteral("  "));
    QCOMPARE(Text(w.TargetValues[10]), QStringLiteral("    "));
    QCOMPARE(Text(w.AddQuant[10]), QStringLiteral("    "));
    // The stale cell survives, so no row was recalculated.
    QCOMPARE(Text(w.TA[5]), QStringLiteral("9.99"));
    QCOMPARE(Bytes(w), Bytes(expected));
    QVERIFY(window->Memo->document()->isModified());
}

// QTEST_MAIN supplies main and runs every slot. The moc include follows because the Q_OBJECT class
// is defined in this file.
QTEST_MAIN(TreatmentCommandsTest)
#include "treatment_commands_test.moc"
