// A picture of the program at work for the README: a wine with several
// treatments typed in through the dialogs, and a calculator result on top.
// Runs on a real display only, with the picture's path in ORVA_SCREENSHOT,
// for example under xvfb-run -a -s "-screen 0 1280x800x24" with
// ORVA_SCREENSHOT=docs/screenshot-treatments.png.

#include "support/test_shell.h"
#include "support/treat_modal_script.h"

#include "app/dialogs/calculator_dialogs.h"
#include "app/dialogs/radio_group_box.h"
#include "app/dialogs/result_window.h"
#include "app/dialogs/target_dialogs.h"
#include "app/wine/wine_window.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace orva::app;
using namespace orva::app::test;

namespace {

// Selects an item in the target type group only when item is zero or more and the dialog has such
// a group; the MLF and K2CO3 calls pass -1 to leave it alone. The value goes in key by key through
// keyClicks, so the box shows what a user would type, and OK is clicked last.
void Enter(TTargetDlg* d, int item, const QString& value) {
    if (item >= 0 && d->TargetType != nullptr)
        d->TargetType->setItemIndex(item);
    QTest::keyClicks(d->Target, value);
    QTest::mouseClick(d->btnOkay, Qt::LeftButton);
}

} // namespace

class TreatmentScreenshotTest : public QObject {
    Q_OBJECT

private slots:
    void wineWithTreatmentsAndCalculatorResult();
};

// Runs only when ORVA_SCREENSHOT holds a path and the platform is not offscreen, because grabbing
// the screen needs a real display.
void TreatmentScreenshotTest::wineWithTreatmentsAndCalculatorResult() {
    const QString target = qEnvironmentVariable("ORVA_SCREENSHOT");
    if (target.isEmpty() || QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("set ORVA_SCREENSHOT and run on a display (xvfb-run) to take the picture");

    TestShell shell;
    // The main window is pinned at 0,0 with a size of 1000 by 600, which is the same rectangle the
    // grab takes later, so the picture holds exactly the main window.
    shell.form->environment().SetDisplayFlags(3);
    shell.form->move(0, 0);
    shell.form->resize(1000, 600);
    TMDIChild* window = shell.newWine();
    QVERIFY(window != nullptr);
    window->resize(760, 400);

    // One handler for each dialog, in the order the four actions below are triggered: tartaric to
    // 3.45, malolactic to 0.10, KHTa to 5.00 and K2CO3 to 4.80.
    ModalScript script;
    script.then<TAddTartaricDlg>([](TAddTartaricDlg* d) { Enter(d, 0, QStringLiteral("3.45")); })
        .then<TMalolacticFermentDlg>(
            [](TMalolacticFermentDlg* d) { Enter(d, -1, QStringLiteral("0.10")); })
        .then<TKHTaDlg>([](TKHTaDlg* d) { Enter(d, 0, QStringLiteral("5.00")); })
        .then<TAddK2CO3DLG>([](TAddK2CO3DLG* d) { Enter(d, -1, QStringLiteral("4.80")); });
    for (const char* action : {"TartaricAddn", "MLF", "KHTa", "K2CO3Addn"})
        shell.form->action(QString::fromLatin1(action))->trigger();
    // Every queued handler must have run; if not, the collected failures, one per line, become the
    // message.
    QVERIFY2(script.done(), qPrintable(script.failures.join(QLatin1Char('\n'))));
    QVERIFY(shell.prompter.messages.empty());

    // value() returns an empty string for a row that is missing, so a short report fails the
    // comparisons instead of reading out of range.
    const QStringList rows = window->Memo->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(rows.value(0),
             QStringLiteral("           wine: Merlot 2023    13.5 % alcohol    2.50 g/l tartaric"));
    QCOMPARE(rows.value(5), QStringLiteral("  1 add tartaric 1.48 g/l  pH 3.45   3.45    6.27    "
                                           "2.10     3.15     1.23    48.0"));
    QCOMPARE(rows.value(6), QStringLiteral("  2 malolactic             MA 0.10   3.52    5.15    "
                                           "0.10     3.15     1.23    44.7"));

    // Set inside the result form's handler and checked only after the calculator script has
    // finished.
    bool saved = false;
    ModalScript calculator;
    calculator
        .then<TBCTACalcDlg>([](TBCTACalcDlg* d) {
            // The six values match the six boxes by index.
            const QStringList values{"3.50", "6.50", "2.50", "2.00", "13.0", "50.0"};
            QLineEdit* boxes[] = {d->pH,    d->TA,      d->Tartaric,
                                  d->Malic, d->Alcohol, d->IonicStrength};
            for (int i = 0; i < 6; ++i)
                QTest::keyClicks(boxes[i], values[i]);
            QTest::mouseClick(d->OkayButton, Qt::LeftButton);
        })
        .then<TQRMMessage1>([&](TQRMMessage1* form) {
            // Moving the result form inside the grabbed rectangle and waiting 300 ms lets it paint
            // before the grab. The grab reads window 0, the whole screen, limited to 0,0 at 1000
            // by 600. The result of save() is checked after the script is done, and OK closes the
            // form.
            form->move(560, 300);
            QTest::qWait(300);
            const QPixmap screen = form->screen()->grabWindow(0, 0, 0, 1000, 600);
            saved = screen.save(target);
            QTest::mouseClick(form->OKButton, Qt::LeftButton);
        });
    shell.form->action(QStringLiteral("BCTACalc"))->trigger();
    QVERIFY2(calculator.done(), qPrintable(calculator.failures.join(QLatin1Char('\n'))));
    QVERIFY(saved);
}

QTEST_MAIN(TreatmentScreenshotTest)
#include "treatment_screenshot_test.moc"
