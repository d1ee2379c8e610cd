// Set Default Values: the dialog's check, the environment record and file,
// and the redraw of every open wine window.

#include "support/test_shell.h"
#include "support/treat_modal_script.h"

#include "app/dialogs/default_data_dialog.h"
#include "app/dialogs/initial_data_dialog.h"
#include "app/wine/wine_window.h"
#include "wine/environment_file.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace orva;
using namespace orva::app;
using namespace orva::app::test;

namespace {

// Each message is the information text the defaults check shows for its field, with the defaults
// dialog's own limits: 0 to 20 for alcohol and tartaric, 0 to 500 for ionic strength.
const QString kAlcoholMessage =
    QStringLiteral("Alcohol is out of Range. Please enter a value between 0 and 20.");
const QString kTartaricMessage =
    QStringLiteral("Tartaric is out of Range. Please enter a value between 0 and 20.");
const QString kIonicMessage =
    QStringLiteral("Ionic Strength is out of Range. Please enter a value between 0 and 500.");

// Returns an empty array when the file cannot be opened. Otherwise it returns every byte, so tests
// can compare the file before and after a dialog run.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Fills a default-constructed record from the file at path. The path goes through
// QFile::encodeName so the reader gets the local 8-bit form as a std::string.
wine::TEnvironmentRec ReadBack(const QString& path) {
    wine::TEnvironmentRec env;
    wine::ReadDataFile(QFile::encodeName(path).toStdString(), env);
    return env;
}

// Replaces the text of a box as the user would.
void Retype(QLineEdit* box, const QString& text) {
    // Selecting all and then pressing Delete empties the box, so the clicks that follow replace
    // the old text instead of being inserted into it.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

QString Header(TMDIChild* window) {
    // value(0) yields the first line of the report, which is the header that the display flags
    // shape.
    return window->Memo->toPlainText().split(QLatin1Char('\n')).value(0);
}

void RunSetDefaults(TestShell& shell) {
    // Triggering the action opens the modal defaults dialog. Each test registers its ModalScript
    // steps first and checks script.done() after this returns.
    shell.form->action(QStringLiteral("SetDefaults"))->trigger();
}

} // namespace

// Most slots drive the real dialog through the shell's SetDefaults action and then inspect the
// prompter, pauser, environment record, file and open windows. rangeCheck and displayFlags call
// the helpers directly.
class DefaultValuesTest : public QObject {
    Q_OBJECT

private slots:
    void rangeCheck_data();
    void rangeCheck();
    void displayFlags();
    void clearingTartaricRedrawsEveryWindow();
    void valuesStoredCutToTheirFields();
    void badFieldKeepsDialogOpen();
    void emptyDefaultsRefuseAlcohol();
    void cancelChangesNothing();
    void ionicStrength400RefusedByNewWine();
    void worksWithoutWineWindow();
};

// The check on its own: the first failing field, and the rewritten texts of
// the fields before it.
void DefaultValuesTest::rangeCheck_data() {
    // typed holds the alcohol, tartaric and ionic texts as entered. after holds the same texts
    // once the check has run. message is empty when every field passes.
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("message");
    // Alcohol is rewritten to one decimal (13.55 becomes 13.6), tartaric to two (2.5 becomes 2.50)
    // and ionic strength to a whole number (62.5 becomes 63).
    QTest::newRow("all pass") << QStringList{"13.55", "2.5", "62.5"}
                              << QStringList{"13.6", "2.50", "63"} << "";
    QTest::newRow("tartaric 10.25")
        << QStringList{"13", "10.25", "50"} << QStringList{"13.0", "10.25", "50"} << "";
    QTest::newRow("ionic 500") << QStringList{"0", "0", "500"} << QStringList{"0.0", "0.00", "500"}
                               << "";
    // 500 is the upper bound and passes, while 500.5 fails and is left as typed.
    QTest::newRow("ionic 500.5") << QStringList{"13", "3", "500.5"}
                                 << QStringList{"13.0", "3.00", "500.5"} << kIonicMessage;
    QTest::newRow("ionic 400") << QStringList{"13", "3", "400"}
                               << QStringList{"13.0", "3.00", "400"} << "";
    // The check stops at the first failing field: "abc" fails, so "3" and "900" are neither
    // checked nor rewritten.
    QTest::newRow("alcohol first")
        << QStringList{"abc", "3", "900"} << QStringList{"abc", "3", "900"} << kAlcoholMessage;
    // Alcohol "12" passes and becomes 12.0 before tartaric 20.01 fails.
    QTest::newRow("tartaric 20.01") << QStringList{"12", "20.01", "50"}
                                    << QStringList{"12.0", "20.01", "50"} << kTartaricMessage;
    QTest::newRow("empty alcohol")
        << QStringList{"", "3.00", "50"} << QStringList{"", "3.00", "50"} << kAlcoholMessage;
}

void DefaultValuesTest::rangeCheck() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, after);
    QFETCH(QString, message);
    // The texts are passed so that the check can rewrite them in place; the comparison at the end
    // reads them back from this struct.
    DefaultDataTexts texts{typed[0].toStdString(), typed[1].toStdString(), typed[2].toStdString()};
    const auto failure = DefaultDataRangeCheck(texts);
    // A failure value is present exactly when the row expects a message.
    QCOMPARE(failure.has_value(), !message.isEmpty());
    if (failure)
        QCOMPARE(QString::fromStdString(failure->Message), message);
    QCOMPARE(
        (QStringList{QString::fromStdString(texts.Alcohol), QString::fromStdString(texts.Tartaric),
                     QString::fromStdString(texts.IonicStrength)}),
        after);
}

void DefaultValuesTest::displayFlags() {
    // Flags 0 to 7 survive the round trip through DisplayChoice. Alcohol is bit 1, tartaric bit 2
    // and ionic strength bit 4, so 6 is tartaric plus ionic.
    for (std::uint16_t flags = 0; flags <= 7; ++flags)
        QCOMPARE(DisplayFlagsOf(DisplayChoiceOf(flags)), flags);
    // 9 lies outside 0 to 7 and gives no checked box at all.
    const DisplayChoice above = DisplayChoiceOf(9);
    QVERIFY(!above.Alcohol && !above.Tartaric && !above.IonicStrength);
    const DisplayChoice six = DisplayChoiceOf(6);
    QVERIFY(!six.Alcohol && six.Tartaric && six.IonicStrength);
}

// DisplayFlags 6: Tartaric and Ionic Strength checked; clearing Tartaric
// stores 4, writes the file and redraws every wine window's header at once.
void DefaultValuesTest::clearingTartaricRedrawsEveryWindow() {
    TestShell shell;
    // The flags are set before the windows open, so both headers start with tartaric shown.
    shell.form->environment().SetDisplayFlags(6);
    TMDIChild* merlot = shell.addWine(TestShell::makeWine(), {}, true);
    InitialFields other;
    other.WineName = QStringLiteral("Riesling");
    other.IonicStrength = QStringLiteral("75");
    TMDIChild* riesling = shell.addWine(TestShell::makeWine(other), {}, true);
    // The header mentions tartaric only while bit 2 is set.
    QVERIFY(Header(merlot).contains(QStringLiteral("g/l tartaric")));

    ModalScript script;
    script.then<TDefaultDataDlg>([](TDefaultDataDlg* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Edit Default Values"));
        QCOMPARE(d->Alcohol->text(), QStringLiteral("13.0"));
        QCOMPARE(d->Tartaric->text(), QStringLiteral("3.00"));
        QCOMPARE(d->IonicStrength->text(), QStringLiteral("50"));
        QVERIFY(!d->DisplayAlc->isChecked());
        QVERIFY(d->DisplayTartaric->isChecked());
        QVERIFY(d->DisplayIonicStrength->isChecked());
        QVERIFY(d->OKBtn->isDefault());
        // The click lands six pixels from the left edge at half height. Unchecking tartaric turns
        // flags 6 into 4.
        QTest::mouseClick(d->DisplayTartaric, Qt::LeftButton, {},
                          QPoint(6, d->DisplayTartaric->height() / 2));
        QVERIFY(!d->DisplayTartaric->isChecked());
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    });
    RunSetDefaults(shell);

    QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
    QVERIFY(shell.prompter.messages.empty());
    // One pause of 200 follows a successful OK.
    QCOMPARE(shell.pauser.pauses, std::vector<int>{200});
    // The new flags reach both the in-memory record and the file.
    QCOMPARE(shell.form->environment().DisplayFlags(), std::uint16_t(4));
    QCOMPARE(ReadBack(shell.environmentFile).DisplayFlags(), std::uint16_t(4));
    // With only bit 4 left, each header shows just that wine's ionic strength: 50 for Merlot and
    // 75 for Riesling.
    QCOMPARE(Header(merlot),
             QStringLiteral("                   wine: Merlot 2023  50 mM Ionic Strength"));
    QCOMPARE(Header(riesling),
             QStringLiteral("                   wine: Riesling  75 mM Ionic Strength"));
    // A redraw after the defaults changed is no edit of the wine.
    QVERIFY(!merlot->Memo->document()->isModified());
    QVERIFY(merlot->WineClass.Modified); // the wine's own mark is left alone
}

// The texts are stored cut to four, four and three characters; the dialog
// shows them rewritten during the pause.
void DefaultValuesTest::valuesStoredCutToTheirFields() {
    TestShell shell;
    QStringList duringPause;
    TDefaultDataDlg* dialog = nullptr;
    // The pause runs while the dialog is still open, so it captures the rewritten texts. The
    // script sets dialog before OK is pressed, and OK is what triggers the pause.
    shell.pauser.onPause = [&](int) {
        duringPause = {dialog->Alcohol->text(), dialog->Tartaric->text(),
                       dialog->IonicStrength->text()};
    };
    ModalScript script;
    script.then<TDefaultDataDlg>([&](TDefaultDataDlg* d) {
        dialog = d;
        Retype(d->Alcohol, QStringLiteral("13.55"));
        Retype(d->Tartaric, QStringLiteral("10.25"));
        Retype(d->IonicStrength, QStringLiteral("62.5"));
        QTest::mouseClick(d->DisplayAlc, Qt::LeftButton, {},
                          QPoint(6, d->DisplayAlc->height() / 2));
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    });
    RunSetDefaults(shell);

    QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
    // 13.55 becomes 13.6, 10.25 is unchanged, and 62.5 becomes 63.
    QCOMPARE(duringPause, (QStringList{"13.6", "10.25", "63"}));
    // The same checks run on the record in memory and on the record read back from the file.
    for (const wine::TEnvironmentRec& env :
         {shell.form->environment(), ReadBack(shell.environmentFile)}) {
        QCOMPARE(env.DefaultAlcohol(), std::string("13.6"));
        // The stored value is cut to four characters, so the 10.25 shown in the dialog is saved as
        // 10.2.
        QCOMPARE(env.DefaultTartaric(), std::string("10.2"));
        QCOMPARE(env.DefaultIonicStrength(), std::string("63"));
        QCOMPARE(env.DisplayFlags(), std::uint16_t(6)); // 7 with Alcohol cleared
    }
}

// Each bad field brings its message and keeps the dialog open; the fields
// before it are rewritten, the bad one stays as typed.
void DefaultValuesTest::badFieldKeepsDialogOpen() {
    TestShell shell;
    // This snapshot shows afterwards that no refused OK or cancel wrote the file.
    const QByteArray file = FileBytes(shell.environmentFile);
    ModalScript script;
    script.then<TDefaultDataDlg>([&](TDefaultDataDlg* d) {
        // Alcohol 20.5 fails first, so ionic 500.5 is not checked in this round.
        Retype(d->Alcohol, QStringLiteral("20.5"));
        Retype(d->IonicStrength, QStringLiteral("500.5"));
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        QVERIFY(d->isVisible());
        QCOMPARE(d->Alcohol->text(), QStringLiteral("20.5"));

        // Alcohol 12 now passes and is shown as 12.0. The tartaric "3,5" with a comma fails and
        // stays as typed.
        Retype(d->Alcohol, QStringLiteral("12"));
        Retype(d->Tartaric, QStringLiteral("3,5"));
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        QVERIFY(d->isVisible());
        QCOMPARE(d->Alcohol->text(), QStringLiteral("12.0"));
        QCOMPARE(d->Tartaric->text(), QStringLiteral("3,5"));

        // Tartaric 3.5 passes, so the ionic 500.5 typed in the first round is finally reached and
        // refused.
        Retype(d->Tartaric, QStringLiteral("3.5"));
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        QVERIFY(d->isVisible());
        QCOMPARE(d->IonicStrength->text(), QStringLiteral("500.5"));

        QTest::mouseClick(d->CancelBtn, Qt::LeftButton);
    });
    RunSetDefaults(shell);

    QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
    // Each round produced one message, in field order.
    QCOMPARE(shell.prompter.texts(),
             (QStringList{kAlcoholMessage, kTartaricMessage, kIonicMessage}));
    for (const RecordedMessage& m : shell.prompter.messages) {
        QCOMPARE(m.kind, MessageKind::Information);
        QCOMPARE(m.buttons, Buttons::Ok);
    }
    // No pause occurs because OK never succeeded.
    QVERIFY(shell.pauser.pauses.empty());
    QCOMPARE(FileBytes(shell.environmentFile), file);
    // Alcohol 12 passed the check and was rewritten in the box, yet the record keeps 13.0. Nothing
    // is stored until every field passes.
    QCOMPARE(shell.form->environment().DefaultAlcohol(), std::string("13.0"));
}

// A fresh environment file without defaults: OK without typing refuses the
// alcohol.
void DefaultValuesTest::emptyDefaultsRefuseAlcohol() {
    TestShell shell;
    wine::TEnvironmentRec& env = shell.form->environment();
    // Empty defaults with flags 9 make the dialog open with empty boxes and no box checked.
    env.SetDefaultAlcohol("");
    env.SetDefaultTartaric("");
    env.SetDefaultIonicStrength("");
    env.SetDisplayFlags(9);
    ModalScript script;
    script.then<TDefaultDataDlg>([](TDefaultDataDlg* d) {
        QVERIFY(d->Alcohol->text().isEmpty());
        QVERIFY(!d->DisplayAlc->isChecked() && !d->DisplayTartaric->isChecked() &&
                !d->DisplayIonicStrength->isChecked());
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        QVERIFY(d->isVisible());
        // reject() closes the dialog the way Cancel does, after the refused OK.
        d->reject();
    });
    RunSetDefaults(shell);
    QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
    QCOMPARE(shell.prompter.texts(), QStringList{kAlcoholMessage});
    // The out-of-range flags 9 stay as they were because the dialog was rejected.
    QCOMPARE(env.DisplayFlags(), std::uint16_t(9));
}

void DefaultValuesTest::cancelChangesNothing() {
    TestShell shell;
    TMDIChild* window = shell.addWine(TestShell::makeWine(), {}, false);
    const QString report = window->Memo->toPlainText();
    const QByteArray file = FileBytes(shell.environmentFile);
    // A byte-for-byte snapshot of the record, so even an identical rewrite on cancel would be
    // caught.
    const auto env = shell.form->environment().bytes;
    ModalScript script;
    script.then<TDefaultDataDlg>([](TDefaultDataDlg* d) {
        Retype(d->Alcohol, QStringLiteral("11"));
        QTest::mouseClick(d->DisplayAlc, Qt::LeftButton, {},
                          QPoint(6, d->DisplayAlc->height() / 2));
        QTest::mouseClick(d->DisplayIonicStrength, Qt::LeftButton, {},
                          QPoint(6, d->DisplayIonicStrength->height() / 2));
        QTest::mouseClick(d->CancelBtn, Qt::LeftButton);
    });
    RunSetDefaults(shell);
    QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
    QVERIFY(shell.form->environment().bytes == env);
    QCOMPARE(FileBytes(shell.environmentFile), file);
    // Toggling the display boxes before Cancel leaves the report text untouched.
    QCOMPARE(window->Memo->toPlainText(), report);
    QVERIFY(shell.prompter.messages.empty());
}

// A default ionic strength of 400 passes here; a new wine's Initial Data
// dialog opens with it and refuses it until it is lowered.
void DefaultValuesTest::ionicStrength400RefusedByNewWine() {
    // The inner block ends the first script before the second one is set up for the Initial Data
    // dialog.
    TestShell shell;
    {
        ModalScript script;
        script.then<TDefaultDataDlg>([](TDefaultDataDlg* d) {
            Retype(d->IonicStrength, QStringLiteral("400"));
            QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        });
        RunSetDefaults(shell);
        QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
    }
    QVERIFY(shell.prompter.messages.empty());
    // 400 lies within the defaults dialog's 0 to 500 and is stored as typed.
    QCOMPARE(ReadBack(shell.environmentFile).DefaultIonicStrength(), std::string("400"));

    ModalScript script;
    script.then<TInitialDataDlg>([](TInitialDataDlg* d) {
        // The new-wine dialog is prefilled from the stored default ionic strength.
        QCOMPARE(d->IonicStrength->text(), QStringLiteral("400"));
        InitialFields fields;
        // The remaining fields are filled while the ionic strength stays at 400.
        fields.IonicStrength = d->IonicStrength->text();
        FillInitialDataDialog(d, fields);
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        QVERIFY(d->isVisible());
        Retype(d->IonicStrength, QStringLiteral("250"));
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    });
    shell.form->action(QStringLiteral("FileNew"))->trigger();
    QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
    // The Initial Data dialog allows only 0 to 300 for ionic strength, so 400 is refused there and
    // 250 then passes.
    QCOMPARE(shell.prompter.texts(),
             QStringList{QStringLiteral(
                 "Ionic Strength is out of Range. Please enter a value between 0 and 300.")});
    QCOMPARE(shell.form->WineWindowCount(), 1);
    // The accepted 250 becomes the first ionic strength entry of the new wine.
    QCOMPARE(shell.form->activeWineWindow()->WineClass.IonStr[0].str(), std::string("250"));
}

void DefaultValuesTest::worksWithoutWineWindow() {
    TestShell shell;
    QCOMPARE(shell.form->WineWindowCount(), 0);
    // The action is enabled with no wine window open.
    QVERIFY(shell.form->action(QStringLiteral("SetDefaults"))->isEnabled());
    ModalScript script;
    script.then<TDefaultDataDlg>([](TDefaultDataDlg* d) {
        Retype(d->Tartaric, QStringLiteral("2.5"));
        QTest::keyClick(d->Tartaric, Qt::Key_Return); // Enter presses OK
    });
    RunSetDefaults(shell);
    QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
    // Tartaric "2.5" is rewritten to two decimals and stored as "2.50".
    QCOMPARE(ReadBack(shell.environmentFile).DefaultTartaric(), std::string("2.50"));
}

// QTEST_MAIN runs every private slot, and each row of rangeCheck_data feeds one run of rangeCheck.
QTEST_MAIN(DefaultValuesTest)
#include "default_values_test.moc"
