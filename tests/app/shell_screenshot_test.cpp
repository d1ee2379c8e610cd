// Pictures of the program for the README and for review: the main window
// with two wines opened from the examples, and the boxes and dialogs of the
// shell. Taken on a real display only: scripts/screenshot runs this under
// xvfb-run with ORVA_SHELL_SCREENSHOT naming the main picture and, when
// wanted, ORVA_SHELL_SCREENSHOT_EXTRAS a folder for the others.

#include "support/test_shell.h"

#include "app/dialogs/initial_data_dialog.h"
#include "app/shell/boxes.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QStatusBar>
#include <QTest>

using namespace orva::app;
using namespace orva::app::test;

namespace {

// The literals are joined at compile time into a folder path relative to the test's source folder;
// it ends in a slash, so file names are appended to it directly.
const QString kExamples = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../examples/");

// Handles the pending events first, so the grab shows the widget as it is laid out now. Returns
// false and warns when the PNG cannot be written.
bool Save(QWidget* w, const QString& path) {
    QCoreApplication::processEvents();
    const bool ok = w->grab().save(path, "PNG");
    if (!ok)
        qWarning("cannot write %s", qPrintable(path));
    return ok;
}

} // namespace

class ShellScreenshotTest : public QObject {
    Q_OBJECT

private slots:
    void mainWindowWithTwoWines() {
        const QString target = qEnvironmentVariable("ORVA_SHELL_SCREENSHOT");
        if (target.isEmpty() || QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("set ORVA_SHELL_SCREENSHOT and run on a display (xvfb-run) to take the picture");
        const QString extras = qEnvironmentVariable("ORVA_SHELL_SCREENSHOT_EXTRAS");

        TestShell shell;
        shell.form->move(0, 0);
        shell.form->resize(1000, 640);
        // Both examples must exist, and each must open through the Open command. openWine queues
        // the path as the answer to the scripted file dialog.
        for (const char* name : {"chardonnay-2022.orv", "merlot-2023.orv"}) {
            const QString path = kExamples + QString::fromLatin1(name);
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
            QVERIFY(shell.openWine(path));
        }
        // Opening the examples must raise no message box, so the picture shows the plain window.
        QVERIFY(shell.prompter.messages.empty());
        // Tiling makes both wine windows visible. The short wait lets the new layout settle before
        // the grab.
        shell.form->action(QStringLiteral("WindowTileHorizontal"))->trigger();
        shell.form->statusBar()->showMessage(QStringLiteral("Open a file"));
        QTest::qWait(100);
        QVERIFY(Save(shell.form.get(), target));

        // Without a folder for the extra pictures, only the main window is taken.
        if (extras.isEmpty())
            return;
        QDir().mkpath(extras);
        const QString dir = extras + QLatin1Char('/');

        // Each box is shown and waited on until exposed before it is grabbed. Only a warning is
        // given when one of these extra pictures cannot be written.
        TSplashBox splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        Save(&splash, dir + QStringLiteral("splash.png"));
        splash.hide();

        TAboutBox about(shell.form.get());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        Save(&about, dir + QStringLiteral("about.png"));
        about.hide();

        TWelcomeBox welcome(shell.form.get());
        welcome.show();
        QVERIFY(QTest::qWaitForWindowExposed(&welcome));
        Save(&welcome, dir + QStringLiteral("welcome.png"));
        welcome.hide();

        TInitialDataDlg initial(shell.prompter, shell.pauser, shell.form.get());
        // The default field texts fill the dialog, so its picture shows typed values rather than
        // empty boxes.
        FillInitialDataDialog(&initial, InitialFields{});
        initial.show();
        QVERIFY(QTest::qWaitForWindowExposed(&initial));
        Save(&initial, dir + QStringLiteral("initial-data.png"));
        initial.hide();
    }
};

QTEST_MAIN(ShellScreenshotTest)
#include "shell_screenshot_test.moc"
