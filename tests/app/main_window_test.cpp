// The main window: start-up, splash, welcome and About boxes, the command
// table as menus, tool bar and status bar, the Window menu, the environment
// file write-back and the real message boxes and file dialogs.

#include "support/test_shell.h"

#include "app/dialogs/initial_data_dialog.h"
#include "app/shell/app_main.h"
#include "app/shell/boxes.h"
#include "app/shell/qt_prompts.h"
#include "wine/environment_file.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cerrno>

using namespace orva::app;
using namespace orva::app::test;

namespace {

// Lists a menu's entries in order as their captions, with "-" for each separator. The '&' mnemonic
// markers are kept, so a test can check a whole menu layout in one QStringList comparison.
QStringList Entries(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Collects the text of every QLabel below the widget, nested ones included, in findChildren order.
// The splash and About tests compare these lists.
QStringList LabelTexts(const QWidget* w) {
    QStringList out;
    for (const QLabel* l : w->findChildren<QLabel*>())
        out << l->text();
    return out;
}

// Replaces whatever a command does by a counter.
int* CountTriggers(QAction* action) {
    // Cuts the command off from every receiver of triggered, so the real work, such as opening a
    // dialog, no longer runs when the test fires the action or its shortcut.
    QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
    // The counter lives on the heap because the lambda keeps using it after this function returns.
    // The caller's pointer stays valid only as long as the action exists.
    auto* count = new int(0);
    QObject::connect(action, &QAction::triggered, action, [count]() { ++*count; });
    // Frees the counter when the action is destroyed. Reading the returned pointer after the form
    // is gone is therefore not allowed.
    QObject::connect(action, &QObject::destroyed, [count]() { delete count; });
    return count;
}

// Builds the expected description of the start-up failure box, with the errno value placed in %1.
// It is compared with what ScriptedPrompter recorded, so kind, text, buttons and default button
// must all match.
QString LoadError(int code) {
    return Describe(MessageKind::Error,
                    QStringLiteral("I/O Error type %1 occurred while loading environment file "
                                   "ORVA.DAT. ORVA will have to exit.")
                        .arg(code),
                    Buttons::Ok, Answer::Ok);
}

} // namespace

// Qt test class. QTEST_MAIN runs each private slot as one test case, and each slot ending in _data
// supplies the rows for the slot of the same name without that suffix.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Checks the freshly built frame with no wine open: its title, its size, the MDI area as
    // central widget, and which commands are enabled.
    void frame() {
        TestShell shell;
        TMainForm& form = *shell.form;
        QCOMPARE(form.windowTitle(), QStringLiteral("QRM - ORVA Professional"));
        QCOMPARE(form.width(), 925);
        // The menu bar's height is subtracted, so 499 is the height below the menu bar, not the
        // whole window.
        QCOMPARE(form.height() - form.menuBar()->height(), 499);
        QVERIFY(form.centralWidget() == form.mdiArea());
        QCOMPARE(form.WineWindowCount(), 0);
        for (const char* name :
             {"FileNew", "FileOpen", "FileExit", "WindowCascade", "WindowTileHorizontal",
              "WindowTileVertical", "SetDefaults", "BufferCapacityRegression", "SetBCConstants",
              "BCTACalc", "TartaricKCalc", "HelpAbout"})
            QVERIFY2(form.action(QString::fromLatin1(name))->isEnabled(), name);
        // These commands are expected to be disabled while WineWindowCount is 0, because each of
        // them acts on an open wine.
        for (const char* name :
             {"FileClose", "FileSaveAs", "FileSave", "TartaricAddn", "MalicAddn", "LMalicAddn",
              "MLF", "KHTa", "K2CO3Addn", "K2CO3H2OAddn", "EditTreatment", "DeleteTreatment"})
            QVERIFY2(!form.action(QString::fromLatin1(name))->isEnabled(), name);
        // An unknown command name yields nullptr rather than an assert or an exception.
        QVERIFY(form.action(QStringLiteral("NoSuchCommand")) == nullptr);
    }

    void menus() {
        TestShell shell;
        // Top-level menus in menu-bar order. The index-based checks below depend on this order.
        QList<QAction*> top = shell.form->menuBar()->actions();
        QStringList titles, hints;
        for (QAction* a : top) {
            titles << a->text();
            hints << a->statusTip();
        }
        // The described menus keep their places and entries; Edit and View
        // come after the Wine menu, Tools before the Window menu, and the Wine
        // menu gains the commands of the work order and the recent files
        // after separators.
        QCOMPARE(titles, (QStringList{"&Wine", "&Edit", "&View", "&Treatments", "&Calculations",
                                      "T&ools", "&Window", "&Help"}));
        // Status tips of the top menus in the same order. The Calculations menu is expected to
        // have an empty one.
        QCOMPARE(hints, (QStringList{"File related commands", "Undo, redo and copy",
                                     "What the window shows", "Treatments to apply", "",
                                     "Settings of the program", "Window related commands",
                                     "Help topics"}));
        // Some entries use the single ellipsis character U+2026 and "Save &As..." uses three dots.
        // The comparison is exact, so the two forms must not be swapped.
        QCOMPARE(
            Entries(top[0]->menu()),
            (QStringList{"&New", "&Open", "&Close", "&Save", "Save &As...", "-", "&Recent Files",
                         "-", "Wine &Details\u2026", "-", "&Print\u2026", "Print Pre&view\u2026",
                         "&Export PDF\u2026", "-", "&Import Analyses\u2026", "-", "E&xit"}));
        QCOMPARE(Entries(top[1]->menu()), (QStringList{"&Undo", "&Redo", "-", "&Copy"}));
        // The removals go from the highest index down, so earlier indexes stay valid. After
        // removing 5, 2 and 1, the list is Wine, Treatments, Calculations, Window, Help, so top[1]
        // is Treatments and top[4] is Help.
        top.removeAt(5); // Tools
        top.removeAt(2); // View
        top.removeAt(1); // Edit: the described menus follow
        QCOMPARE(Entries(top[1]->menu()),
                 (QStringList{"Tartaric Addition", "Malic Addition", "L-Malic Addition", "-",
                              "Malolactic &Fermentation", "Potassium Bitartrate &Precipitation",
                              "-", "Potassium Carbonate Addition", "Hydrated Potassium Carbonate",
                              "-", "&Edit", "&Delete", "-", "Set Default &Values"}));
        QCOMPARE(Entries(top[2]->menu()),
                 (QStringList{"Buffer Capacity &Regression", "Set Buffer Capacity &Constants", "-",
                              "BC Calc", "Tartaric/K+"}));
        QCOMPARE(Entries(top[3]->menu()),
                 (QStringList{"&Cascade", "Tile &Horizontally", "Tile &Vertically"}));
        QCOMPARE(Entries(top[4]->menu()), QStringList{"&About..."});
    }

    // An entry with its own caption stands for its command: same shortcut,
    // same state, and picking it runs the command.
    void entriesWithTheirOwnCaption() {
        TestShell shell;
        // The MLF command's own slot is replaced by a counter, so the shortcut and the entry can
        // be fired without opening any treatment dialog.
        QAction* mlf = shell.form->action(QStringLiteral("MLF"));
        int* runs = CountTriggers(mlf);
        auto* treatments = shell.form->findChild<QMenu*>(QStringLiteral("TreatmentsMenu"));
        // Index 4 follows the three addition entries and a separator.
        QAction* entry = treatments->actions()[4];
        QCOMPARE(entry->text(), QStringLiteral("Malolactic &Fermentation"));
        QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
        // The entry follows its command's enabled state: disabled with no wine, enabled once
        // addWine has opened one.
        QVERIFY(!entry->isEnabled());
        shell.addWine(TestShell::makeWine());
        QVERIFY(entry->isEnabled());
        shell.activate();
        // A Ctrl+F sent to the form counts once, and triggering the menu entry counts a second
        // time. Both reach the same counter, which shows that the entry and the shortcut both run
        // the MLF command.
        QTest::keyClick(shell.form.get(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(*runs, 1);
        entry->trigger();
        QCOMPARE(*runs, 2);
    }

    // Ctrl+C and Ctrl+V are commands even while the report has the focus.
    void commandShortcutsWinOverTheReportView() {
        TestShell shell;
        TMDIChild* w = shell.addWine(TestShell::makeWine());
        // Both commands get counters. The test expects one Ctrl+C and one Ctrl+V to run these two
        // commands once each, rather than the memo's own copy and paste.
        int* constants = CountTriggers(shell.form->action(QStringLiteral("SetBCConstants")));
        int* defaults = CountTriggers(shell.form->action(QStringLiteral("SetDefaults")));
        shell.activate();
        w->Memo->setFocus();
        // Selecting all the text gives the memo something to copy, so its own Ctrl+C handling
        // would otherwise have a reason to take the key.
        w->Memo->selectAll();
        QTest::keyClick(w->Memo, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(w->Memo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(*constants, 1);
        QCOMPARE(*defaults, 1);
    }

    void toolBarAndStatusBar() {
        TestShell shell;
        auto* bar = shell.form->findChild<QToolBar*>(QStringLiteral("ToolBar"));
        QVERIFY(bar);
        QStringList buttons;
        for (QAction* a : bar->actions()) {
            // Buttons are identified by their action's objectName, with "-" for separators, and
            // every real button must carry an icon.
            buttons << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
            if (!a->isSeparator())
                QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
        }
        QCOMPARE(buttons, (QStringList{"FileNew", "FileOpen", "FileSave", "-", "WindowCascade",
                                       "WindowTileHorizontal", "WindowTileVertical"}));
        // The tool tip is the short caption "Open", while the status tip checked below is the
        // longer "Open a file".
        QCOMPARE(shell.form->action(QStringLiteral("FileOpen"))->toolTip(), QStringLiteral("Open"));

        // The pointer over a button shows its long hint.
        auto* open = qobject_cast<QToolButton*>(
            bar->widgetForAction(shell.form->action(QStringLiteral("FileOpen"))));
        QVERIFY(open);
        // The enter event is sent straight to the tool button at local point (2, 2), inside the
        // button, which stands in for the pointer moving over it.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), open->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(open, &enter);
        QCOMPARE(shell.form->statusBar()->currentMessage(), QStringLiteral("Open a file"));

        // And so does a menu entry under the pointer (the menu hands its
        // entry's status tip to the frame).
        QMenu* wine = shell.form->menuBar()->actions()[0]->menu();
        // QAction::showStatusText sends a status tip event from the given widget, and it returns
        // true only if there was text to send. The frame is expected to put that text in its
        // status bar.
        QVERIFY(shell.form->action(QStringLiteral("FileSaveAs"))
                    ->showStatusText(shell.form->menuBar()));
        QCOMPARE(shell.form->statusBar()->currentMessage(),
                 QStringLiteral("Save current file with different name"));
        // The Wine menu's own action carries the menu's hint, "File related commands".
        QVERIFY(wine->menuAction()->showStatusText(shell.form->menuBar()));
        QCOMPARE(shell.form->statusBar()->currentMessage(),
                 QStringLiteral("File related commands"));
    }

    void windowMenuListsTheWines() {
        TestShell shell;
        // A literal '&' in a file name must show as "&&" in the Window menu, or Qt would read it
        // as a mnemonic. Each listed entry is prefixed with "&1", "&2", and so on.
        TMDIChild* first =
            shell.addWine(TestShell::makeWine(), QStringLiteral("dry & white.orv"), false);
        shell.addWine(TestShell::makeWine(), QString(), false);
        QMenu* menu = shell.form->findChild<QMenu*>(QStringLiteral("WindowMenu"));
        QVERIFY(menu);
        // The menu is refilled twice through aboutToShow. An identical list both times shows that
        // the wine entries are replaced on each showing, not appended.
        for (int round = 0; round < 2; ++round) { // the list is rebuilt, not appended to
            emit menu->aboutToShow();
            QCOMPARE(Entries(menu),
                     (QStringList{"&Cascade", "Tile &Horizontally", "Tile &Vertically", "-",
                                  "&1 dry && white.orv", "&2 Unsaved Wine 2"}));
        }
        const QList<QAction*> entries = menu->actions();
        // Only the active wine's entry is checked. The last wine added is active here, so entry 5
        // is checked and entry 4 is not.
        QVERIFY(!entries[4]->isChecked());
        QVERIFY(entries[5]->isChecked());
        // Picking an entry activates that wine's window.
        entries[4]->trigger();
        QCOMPARE(shell.form->activeWineWindow(), first);

        // After both windows are closed, the rebuilt menu loses its separator as well as the wine
        // entries.
        shell.form->FileCloseExecute();
        shell.form->FileCloseExecute();
        emit menu->aboutToShow();
        QCOMPARE(Entries(menu),
                 (QStringList{"&Cascade", "Tile &Horizontally", "Tile &Vertically"}));
    }

    void tiling() {
        TestShell shell;
        TMDIChild* a = shell.addWine(TestShell::makeWine());
        TMDIChild* b = shell.addWine(TestShell::makeWine());
        const QRect area = shell.form->mdiArea()->viewport()->rect();
        shell.form->action(QStringLiteral("WindowTileHorizontal"))->trigger();
        // Horizontal tiling puts the active window b first, across the full width. With a viewport
        // 400 high, b spans rows 0 to 200 and a starts at 200, using integer division.
        QCOMPARE(b->geometry(), QRect(0, 0, area.width(), area.height() / 2)); // active first
        QCOMPARE(a->geometry().top(), area.height() / 2);
        QCOMPARE(a->width(), area.width());
        shell.form->action(QStringLiteral("WindowTileVertical"))->trigger();
        QCOMPARE(b->geometry(), QRect(0, 0, area.width() / 2, area.height()));
        QCOMPARE(a->geometry().left(), area.width() / 2);
        shell.form->action(QStringLiteral("WindowCascade"))->trigger();
        // Cascading only has to give the two windows different positions; no exact offsets are
        // checked.
        QVERIFY(a->pos() != b->pos());
    }

    void aMissingEnvironmentFileEndsTheStart_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        // The file is missing, so the load fails with ENOENT.
        QTest::newRow("missing file") << "orva.dat" << ENOENT;
        // The folder part of the path does not exist, which also gives ENOENT.
        QTest::newRow("missing folder") << "ORVA Pro/orva.dat" << ENOENT;
        // "." names the temporary folder itself, so reading it as a file gives EISDIR.
        QTest::newRow("a folder") << "." << EISDIR;
    }
    void aMissingEnvironmentFileEndsTheStart() {
        QFETCH(QString, name);
        QFETCH(int, error);
        QTemporaryDir dir;
        ScriptedPrompter prompter;
        RecordingPauser pauser;
        ShellOptions options;
        options.environmentFile = dir.filePath(name);
        options.prompter = &prompter;
        options.pauser = &pauser;
        TMainForm form(options);
        // StartUp reports the failure by returning false after exactly one error box. The pauser
        // recorded no pause, so no splash was shown, and the form stays hidden.
        QVERIFY(!form.StartUp());
        QCOMPARE(prompter.described(), QStringList{LoadError(error)});
        QVERIFY(pauser.pauses.empty()); // no splash box
        QVERIFY(!form.isVisible());

        // The program's run ends with exit code 0 without showing a window.
        prompter.clear();
        bool returned = false;
        bool loopEntered = false;
        // A zero-delay timer queued before RunOrva. If RunOrva wrongly entered the event loop, the
        // timer fires while returned is still false, marks it and exits the loop with 1, so the
        // test fails instead of hanging.
        QTimer::singleShot(0, [&]() {
            // Runs inside the message loop only if RunOrva entered it.
            loopEntered = !returned;
            if (loopEntered)
                QApplication::exit(1);
        });
        const int code = RunOrva(options);
        returned = true;
        // On the expected path the queued timer only fires here, after returned is true, so
        // loopEntered stays false.
        QCoreApplication::processEvents(); // the guard runs here when all is well
        QCOMPARE(code, 0);
        QVERIFY(!loopEntered);
        // The prompter was cleared above, so this shows RunOrva itself reported the same single
        // error.
        QCOMPARE(prompter.described(), QStringList{LoadError(error)});
    }

    void splashBoxIsShownFor3000ms() {
        bool shownDuringPause = false;
        QStringList texts;
        QSize size;
        std::string alcohol;
        TMainForm* formPtr = nullptr;
        RecordingPauser recording;
        ScriptedPrompter prompter;
        QTemporaryDir dir;
        const QString env = dir.filePath(QStringLiteral("orva.dat"));
        // A default environment file is written first, so that StartUp finds a readable file.
        // WriteDataFile returns 0 on success.
        QCOMPARE(orva::wine::WriteDataFile(QFile::encodeName(env).toStdString(),
                                           orva::wine::DefaultEnvironment()),
                 0);
        // Runs during the splash pause. It looks for a visible frameless TSplashBox among the
        // top-level windows and reads the environment through formPtr, which must be set before
        // StartUp is called.
        recording.onPause = [&](int) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* splash = qobject_cast<TSplashBox*>(w); splash && splash->isVisible()) {
                    shownDuringPause = true;
                    texts = LabelTexts(splash);
                    size = splash->size();
                    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
                }
            alcohol = formPtr->environment().DefaultAlcohol();
        };
        ShellOptions options;
        options.environmentFile = env;
        options.prompter = &prompter;
        options.pauser = &recording;
        // With welcome off, no welcome box interferes with the splash checks.
        options.welcome = false;
        TMainForm form(options);
        formPtr = &form;
        QVERIFY(form.StartUp());
        // Exactly one pause, lasting 3000 ms.
        QCOMPARE(recording.pauses, std::vector<int>{3000});
        QVERIFY(shownDuringPause);
        QCOMPARE(size, QSize(484, 336));
        QCOMPARE(texts, (QStringList{"ORVA Professional", "Version 6.4.0",
                                     "Acidity forecasts for winemakers and wine laboratories"}));
        // The value "13.0" was seen during the pause, so the environment had been read before the
        // splash was shown.
        QCOMPARE(alcohol, std::string("13.0")); // the environment was read before
        // After StartUp, no TSplashBox remains among the top-level widgets at all, not even a
        // hidden one.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TSplashBox*>(w));
        QVERIFY(prompter.messages.empty());
        // The file dialogs start in the documents folder.
        QCOMPARE(form.openFolder(), TMainForm::GetDocumentsFolder());
        QCOMPARE(form.saveFolder(), TMainForm::GetDocumentsFolder());
    }

    // Closing the welcome box with its close button begins a new wine;
    // cancelling that leaves no wine and the wine commands disabled.
    void welcomeClosedBeginsANewWine() {
        int welcomes = 0;
        bool initialDataShown = false;
        // The handlers are registered before the shell is built, because the welcome box and the
        // initial data dialog come up during start-up.
        OnNextModal<TWelcomeBox>([&welcomes](TWelcomeBox* box) {
            ++welcomes;
            QCOMPARE(box->windowTitle(), QStringLiteral("How would you like to begin?"));
            QCOMPARE(box->OpenButton->text(), QStringLiteral("Open an existing wine file"));
            QCOMPARE(box->NewButton->text(), QStringLiteral("Begin with a new wine"));
            // The box is closed through close(), as its close button would do, rather than through
            // either of its two buttons. The test expects this to start a new wine as well.
            box->close();
        });
        OnNextModal<TInitialDataDlg>([&initialDataShown](TInitialDataDlg* d) {
            initialDataShown = true;
            // Cancelling the initial data dialog leaves no wine window and keeps the wine commands
            // disabled.
            QTest::mouseClick(d->CancelBtn, Qt::LeftButton);
        });
        TestShell shell(true, true);
        // The dialogs appear after start-up while events are being processed, so the test polls
        // with QTRY_VERIFY instead of checking once.
        QTRY_VERIFY(initialDataShown);
        QCOMPARE(welcomes, 1);
        QCOMPARE(shell.form->WineWindowCount(), 0);
        QVERIFY(!shell.form->action(QStringLiteral("FileSave"))->isEnabled());
        QVERIFY(!shell.form->action(QStringLiteral("TartaricAddn"))->isEnabled());

        // Only once per run.
        shell.activate();
        // A second activation, with time to process events, must bring up neither another welcome
        // box nor any other modal window.
        QTest::qWait(50);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(welcomes, 1);
    }

    void welcomeOpenAndNew_data() {
        QTest::addColumn<bool>("open");
        QTest::newRow("Open an existing wine file") << true;
        QTest::newRow("Begin with a new wine") << false;
    }
    void welcomeOpenAndNew() {
        QFETCH(bool, open);
        QTemporaryDir files;
        const QString path = files.filePath(QStringLiteral("merlot.orv"));
        // A real wine file is written first, so the open path has something to load. WriteWineFile
        // returns 0 on success.
        QCOMPARE(
            orva::wine::WriteWineFile(QFile::encodeName(path).toStdString(), TestShell::makeWine()),
            0);
        OnNextModal<TWelcomeBox>([open](TWelcomeBox* box) {
            QTest::mouseClick(open ? box->OpenButton : box->NewButton, Qt::LeftButton);
        });
        if (!open)
            OnNextModal<TInitialDataDlg>([](TInitialDataDlg* d) {
                // The default InitialFields are accepted with OK. This yields one new wine titled
                // "Unsaved Wine 1".
                FillInitialDataDialog(d, InitialFields{});
                QTest::mouseClick(d->OKBtn, Qt::LeftButton);
            });
        // Built hidden, so that the open dialog has its answer before the
        // first activation shows the welcome box.
        TestShell shell(false, true);
        // The scripted prompter is given its answer for the next open dialog. This happens before
        // the form is shown, so the answer is in place when the welcome box triggers the dialog.
        shell.prompter.fileName(path);
        shell.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(shell.form.get()));
        shell.activate();
        QTRY_COMPARE(shell.form->WineWindowCount(), 1);
        TMDIChild* w = shell.form->activeWineWindow();
        QCOMPARE(w->windowTitle(),
                 open ? QStringLiteral("merlot.orv") : QStringLiteral("Unsaved Wine 1"));
        // Only the open path asks for a file, so one file dialog is recorded there and none for a
        // new wine.
        QCOMPARE(shell.prompter.fileDialogs.size(), size_t(open ? 1 : 0));
    }

    void aboutBox() {
        TestShell shell;
        QStringList texts;
        OnNextModal<TAboutBox>([&texts](TAboutBox* box) {
            QCOMPARE(box->windowTitle(), QStringLiteral("About QRM ORVA"));
            // The About box has a fixed size of 485 by 388.
            QCOMPARE(box->size(), QSize(485, 388));
            texts = LabelTexts(box);
            QTest::mouseClick(box->OKButton, Qt::LeftButton);
        });
        shell.form->action(QStringLiteral("HelpAbout"))->trigger();
        // The About box shows the same three label texts as the splash box.
        QCOMPARE(texts, (QStringList{"ORVA Professional", "Version 6.4.0",
                                     "Acidity forecasts for winemakers and wine laboratories"}));
        // Pressing OK leaves no modal window open.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void environmentWriteBack() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("ORVA Pro"));
        QVERIFY(QDir().mkpath(folder));
        const QString env = folder + QStringLiteral("/orva.dat");
        QCOMPARE(orva::wine::WriteDataFile(QFile::encodeName(env).toStdString(),
                                           orva::wine::DefaultEnvironment()),
                 0);
        ScriptedPrompter prompter;
        RecordingPauser pauser;
        ShellOptions options;
        options.environmentFile = env;
        options.prompter = &prompter;
        options.pauser = &pauser;
        // The splash is turned off so that StartUp does not pause.
        options.splash = false;
        TMainForm form(options);
        QVERIFY(form.StartUp());
        form.environment().SetDefaultAlcohol("12.5");
        form.WriteDataFile();
        QVERIFY(prompter.messages.empty());
        orva::wine::TEnvironmentRec back;
        // The file is read back from disk, which shows that WriteDataFile stored the new default
        // alcohol there and not only in memory. ReadDataFile returns 0 on success.
        QCOMPARE(orva::wine::ReadDataFile(QFile::encodeName(env).toStdString(), back), 0);
        QCOMPARE(back.DefaultAlcohol(), std::string("12.5"));

        // Removing the folder makes the next write fail with ENOENT. The failure must be a single
        // warning, not the exit-level error used when loading fails.
        QVERIFY(QDir(folder).removeRecursively());
        form.WriteDataFile();
        QCOMPARE(prompter.described(),
                 QStringList{Describe(MessageKind::Warning,
                                      QStringLiteral("I/O Error type %1saving environment file "
                                                     "ORVA.DAT.")
                                          .arg(ENOENT),
                                      Buttons::Ok, Answer::Ok)});
        // A failed write keeps the in-memory environment, so the changed value is still in use.
        QCOMPARE(form.environment().DefaultAlcohol(), std::string("12.5")); // still used
    }

    // The real message boxes: kind, buttons and default button, and the
    // button pressed comes back.
    void realMessageBoxes_data() {
        // kind, buttons and defaultButton are passed to QtPrompter::message. icon and
        // standardButtons are what the QMessageBox must show, press is the button clicked, and
        // answer is the expected result. Enums are stored as int so the columns need no registered
        // types.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("standardButtons");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("answer");
        QTest::newRow("information")
            << int(MessageKind::Information) << int(Buttons::Ok) << int(Answer::Ok)
            << int(QMessageBox::Information) << int(QMessageBox::Ok) << int(QMessageBox::Ok)
            << int(Answer::Ok);
        // Here the default button is Cancel but Ok is pressed, so the result must follow the
        // pressed button, not the default.
        QTest::newRow("overwrite")
            << int(MessageKind::Warning) << int(Buttons::OkCancel) << int(Answer::Cancel)
            << int(QMessageBox::Warning) << int(QMessageBox::Ok | QMessageBox::Cancel)
            << int(QMessageBox::Ok) << int(Answer::Ok);
        QTest::newRow("save before closing")
            << int(MessageKind::Warning) << int(Buttons::YesNo) << int(Answer::Yes)
            << int(QMessageBox::Warning) << int(QMessageBox::Yes | QMessageBox::No)
            << int(QMessageBox::No) << int(Answer::No);
        QTest::newRow("save the changes")
            << int(MessageKind::Warning) << int(Buttons::YesNoCancel) << int(Answer::Yes)
            << int(QMessageBox::Warning)
            << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
            << int(QMessageBox::Cancel) << int(Answer::Cancel);
        QTest::newRow("error") << int(MessageKind::Error) << int(Buttons::Ok) << int(Answer::Ok)
                               << int(QMessageBox::Critical) << int(QMessageBox::Ok)
                               << int(QMessageBox::Ok) << int(Answer::Ok);
    }
    void realMessageBoxes() {
        QFETCH(int, kind);
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, icon);
        QFETCH(int, standardButtons);
        QFETCH(int, press);
        QFETCH(int, answer);
        QWidget parent;
        QtPrompter prompter(&parent);
        // The fetched values are captured by copy, because the handler runs later, while the box
        // is modal.
        OnNextModal<QMessageBox>([=](QMessageBox* box) {
            QCOMPARE(box->text(), QStringLiteral("A text"));
            QCOMPARE(int(box->icon()), icon);
            QCOMPARE(int(box->standardButtons()), standardButtons);
            // Answer::Cancel maps to QMessageBox::Cancel and Answer::Yes to QMessageBox::Yes. Any
            // other answer maps to QMessageBox::Ok.
            QCOMPARE(int(box->standardButton(box->defaultButton())),
                     int(defaultButton == int(Answer::Cancel) ? QMessageBox::Cancel
                         : defaultButton == int(Answer::Yes)  ? QMessageBox::Yes
                                                              : QMessageBox::Ok));
            QTest::mouseClick(box->button(QMessageBox::StandardButton(press)), Qt::LeftButton);
        });
        QCOMPARE(int(prompter.message(MessageKind(kind), QStringLiteral("A text"), Buttons(buttons),
                                      Answer(defaultButton))),
                 answer);
    }

    void realFileDialogs() {
        QTemporaryDir dir;
        QWidget parent;
        QtPrompter prompter(&parent);
        const QString chosen = dir.filePath(QStringLiteral("dry white.orv"));
        OnNextModal<QFileDialog>([&](QFileDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Save As"));
            QCOMPARE(d->nameFilters(), QStringList{"ORVA files (*.orv)"});
            // Both paths are compared in canonical form, so symbolic links in the temporary path
            // do not cause a false mismatch.
            QCOMPARE(QDir(d->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
            // The dialog must not ask about overwriting an existing file itself.
            QVERIFY(d->testOption(QFileDialog::DontConfirmOverwrite));
            d->selectFile(chosen);
            static_cast<QDialog*>(d)->accept(); // QFileDialog::accept, virtual
        });
        const auto saved = prompter.saveFileName(QStringLiteral("Save As"),
                                                 QStringLiteral("ORVA files (*.orv)"), dir.path());
        // Accepting the dialog fills the optional with the chosen path.
        QVERIFY(saved.has_value());
        QCOMPARE(*saved, chosen);

        OnNextModal<QFileDialog>([](QFileDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Open a wine file"));
            d->reject();
        });
        // Rejecting the dialog yields an empty optional, which tests false.
        QVERIFY(!prompter.openFileName(QStringLiteral("Open a wine file"),
                                       QStringLiteral("ORVA files (*.orv)"), dir.path()));
    }
};

// Creates the application object and runs every test slot of MainWindowTest. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
