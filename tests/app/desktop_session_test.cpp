// The program as a desktop program: files named on the command line or
// dropped on the window, recent files, the remembered layout, and wines kept
// against a crash (a real second process killed with SIGKILL).

#include "support/test_shell.h"

#include "app/shell/app_main.h"
#include "app/shell/desktop_commands.h"
#include "app/shell/recent_files.h"
#include "app/shell/recovery.h"
#include "forecast/calculate.h"
#include "wine/environment_file.h"
#include "wine/wine_file.h"

#include <QAction>
#include <QDialog>
#include <QDirIterator>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QUrl>

#include <csignal>

using namespace orva::app;
using namespace orva::app::test;

namespace {

using Record = std::array<std::uint8_t, orva::wine::kWineRecSize>;

Record RecordOf(const TMDIChild* w) {
    return orva::wine::BuildWineRec(w->WineClass).bytes;
}

orva::wine::TWineClass PlannedWine() {
    auto wine = TestShell::makeWine();
    wine.TreatmentType[1] = orva::wine::kTartaricAddition;
    wine.TreatmentName[1] = orva::wine::kTartaricName;
    wine.TargetNames[1] = "pH";
    wine.TargetValues[1] = "3.45";
    orva::forecast::Calculate(wine);
    return wine;
}

// A main window started as the program starts, with scripted prompts, its
// own environment file and the given options.
struct Program {
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    RecordingPauser pauser;
    std::unique_ptr<TMainForm> form;

    ShellOptions options(const QStringList& files = {}) {
        const QString env = dir.filePath(QStringLiteral("orva.dat"));
        orva::wine::WriteDataFile(QFile::encodeName(env).toStdString(),
                                  orva::wine::DefaultEnvironment());
        ShellOptions o;
        o.environmentFile = env;
        o.prompter = &prompter;
        o.pauser = &pauser;
        o.splash = false;
        o.welcome = false;
        o.files = files;
        return o;
    }
    void start(const ShellOptions& o) {
        form = std::make_unique<TMainForm>(o);
        QVERIFY(form->StartUp());
        StartOrva(*form);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    ~Program() {
        if (form)
            for (TMDIChild* w : form->wineWindows())
                w->WineClass.Modified = false;
    }
};

// The messages Wine -> Open gives for a path.
QStringList OpenMessages(const QString& path) {
    TestShell shell;
    shell.prompter.fileName(path);
    shell.form->FileOpenExecute();
    return shell.prompter.described();
}

QStringList KeptWineFiles(const QString& folder) {
    QStringList out;
    QDirIterator it(folder, {QStringLiteral("*.orv")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

} // namespace

class DesktopSessionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        settingsDir_ = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_->path());
    }
    void init() { OrvaSettings()->clear(); }

    // orva FILE: the file opens after start-up with no welcome box; a
    // missing or damaged file gives the same message as Wine -> Open.
    void commandLineFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("good") << QStringLiteral("good");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("damaged") << QStringLiteral("damaged");
    }
    void commandLineFiles() {
        QFETCH(QString, kind);
        Program program;
        const QString path = program.dir.filePath(QStringLiteral("cellar.orv"));
        if (kind == QLatin1String("good")) {
            QVERIFY(orva::wine::WriteWineFile(QFile::encodeName(path).toStdString(),
                                              PlannedWine()) == 0);
        } else if (kind == QLatin1String("damaged")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(100, 'x')); // no whole record of either layout
        }
        const QStringList expected = OpenMessages(path);
        ShellOptions options = program.options({path});
        options.welcome = true;
        program.start(options);
        QTest::qWait(50);
        QVERIFY(QApplication::activeModalWidget() == nullptr); // no welcome box
        QCOMPARE(program.prompter.described(), expected);
        if (kind == QLatin1String("good")) {
            QCOMPARE(program.form->WineWindowCount(), 1);
            TMDIChild* w = program.form->activeWineWindow();
            QCOMPARE(w->windowTitle(), QStringLiteral("cellar.orv"));
            QCOMPARE(w->FileName, path);
            QVERIFY(!w->WineClass.Modified);
            QVERIFY(RecordOf(w) == orva::wine::BuildWineRec(PlannedWine()).bytes);
            QCOMPARE(program.form->openFolder(), program.dir.path());
        } else {
            QVERIFY(!expected.isEmpty());
            QCOMPARE(program.form->WineWindowCount(), 0);
        }
    }

    // A relative name is taken from the current folder, and a file already
    // open is refused as Open refuses it.
    void relativeAndRepeatedNames() {
        Program program;
        const QString path = program.dir.filePath(QStringLiteral("a.orv"));
        QVERIFY(orva::wine::WriteWineFile(QFile::encodeName(path).toStdString(), PlannedWine()) ==
                0);
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(program.dir.path());
        program.start(program.options({QStringLiteral("a.orv"), path}));
        QDir::setCurrent(cwd);
        QCOMPARE(program.form->WineWindowCount(), 1);
        QCOMPARE(program.prompter.texts(),
                 QStringList{QStringLiteral("A file with that name is already open. It must be "
                                            "closed or saved under another name before opening "
                                            "again.  ") +
                             path});
    }

    // Without files the welcome box is still offered.
    void noFilesStillWelcomes() {
        Program program;
        ShellOptions options = program.options();
        options.welcome = true;
        bool welcomed = false;
        OnNextModal<QDialog>([&](QDialog* d) {
            welcomed = d->windowTitle() == QLatin1String("How would you like to begin?");
            d->reject();
            // Closed that way it begins a new wine: the Initial Data dialog.
            OnNextModal<QDialog>([](QDialog* next) { next->reject(); });
        });
        program.start(options);
        QTRY_VERIFY(welcomed);
    }

    // Dropping .orv files on the window opens them; other files are not taken.
    void droppedFiles() {
        Program program;
        program.start(program.options());
        const QString a = program.dir.filePath(QStringLiteral("a.orv"));
        const QString b = program.dir.filePath(QStringLiteral("B.ORV"));
        for (const QString& p : {a, b})
            orva::wine::WriteWineFile(QFile::encodeName(p).toStdString(), PlannedWine());
        QMimeData text;
        text.setUrls({QUrl::fromLocalFile(program.dir.filePath(QStringLiteral("notes.txt")))});
        QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton,
                                Qt::NoModifier);
        QApplication::sendEvent(program.form.get(), &refused);
        QVERIFY(!refused.isAccepted());

        QMimeData wines;
        wines.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &wines, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(program.form.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &wines, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(program.form.get(), &drop);
        QCOMPARE(program.form->WineWindowCount(), 2);
        QCOMPARE(program.form->wineWindows()[1]->windowTitle(), QStringLiteral("B.ORV"));
        // A drop on a wine's report view is taken the same way; the file
        // already open is refused as Open refuses it.
        program.form->wineWindows()[0]->WineClass.Modified = false;
        program.form->wineWindows()[0]->CloseWithoutQuery();
        QDropEvent again(QPointF(10, 10), Qt::CopyAction, &wines, Qt::LeftButton, Qt::NoModifier);
        // (The window system gives a drop to the first widget up from the
        // pointer that takes drops.)
        QWidget* target = program.form->wineWindows()[0]->Memo->viewport();
        while (!target->acceptDrops())
            target = target->parentWidget();
        QDragEnterEvent enterAgain(QPoint(10, 10), Qt::CopyAction, &wines, Qt::LeftButton,
                                   Qt::NoModifier);
        QApplication::sendEvent(target, &enterAgain);
        QVERIFY(enterAgain.isAccepted());
        QApplication::sendEvent(target, &again);
        QCOMPARE(program.form->WineWindowCount(), 2);
    }

    // Files opened and saved go first on the list, at most ten, kept in the
    // settings for the next start; a file that has gone is removed with a
    // message when it is chosen.
    void recentFiles() {
        QStringList paths;
        {
            Program program;
            ShellOptions options = program.options();
            options.keepSettings = true;
            program.start(options);
            for (int i = 1; i <= 12; ++i) {
                const QString p = program.dir.filePath(QStringLiteral("w%1.orv").arg(i));
                orva::wine::WriteWineFile(QFile::encodeName(p).toStdString(), PlannedWine());
                paths << p;
                program.form->OpenFiles({p});
            }
            program.form->OpenFiles({paths[2]}); // already open: moves nothing
            QStringList expected;
            for (int i = 11; i >= 2; --i)
                expected << paths[i];
            QCOMPARE(DesktopOf(*program.form).recentFiles().files(), expected);

            // Saved under a new name: that name goes first.
            program.form->mdiArea()->setActiveSubWindow(program.form->wineWindows()[0]);
            const QString copy = program.dir.filePath(QStringLiteral("copy.orv"));
            program.prompter.fileName(copy);
            program.form->action(QStringLiteral("FileSaveAs"))->trigger();
            QCOMPARE(DesktopOf(*program.form).recentFiles().files().first(), copy);

            // The next start finds the list; choosing an entry opens it.
            Program next;
            ShellOptions o = next.options();
            o.keepSettings = true;
            next.start(o);
            RecentFiles& recent = DesktopOf(*next.form).recentFiles();
            QCOMPARE(recent.files().size(), 10);
            QCOMPARE(recent.files().first(), copy);
            auto* menu = next.form->findChild<QMenu*>(QStringLiteral("RecentFilesMenu"));
            emit menu->aboutToShow();
            QCOMPARE(menu->actions().size(), 10);
            QCOMPARE(menu->actions()[0]->text(), QStringLiteral("&1 ") + copy);
            menu->actions()[1]->trigger();
            QCOMPARE(next.form->WineWindowCount(), 1);
            QCOMPARE(next.form->activeWineWindow()->FileName, recent.files().first());

            const QString gone = recent.files()[2];
            QVERIFY(QFile::remove(gone));
            next.prompter.clear();
            recent.choose(2);
            QCOMPARE(next.prompter.described(),
                     QStringList{Describe(MessageKind::Information, RecentFiles::goneMessage(gone),
                                          Buttons::Ok, Answer::Ok)});
            QVERIFY(!recent.files().contains(gone));
            QCOMPARE(next.form->WineWindowCount(), 1);
            QVERIFY(!OrvaSettings()
                         ->value(QStringLiteral("RecentFiles"))
                         .toStringList()
                         .contains(gone));
        }
    }

    // Geometry, tool bar and status bar come back at the next start.
    void layoutIsRemembered() {
        {
            Program program;
            ShellOptions options = program.options();
            options.keepSettings = true;
            program.start(options);
            program.form->setGeometry(40, 50, 700, 420);
            program.form->findChild<QAction*>(QStringLiteral("ViewToolBar"))->trigger();
            program.form->findChild<QAction*>(QStringLiteral("ViewStatusBar"))->trigger();
            QVERIFY(program.form->findChild<QToolBar*>(QStringLiteral("ToolBar"))->isHidden());
            DesktopOf(*program.form).saveLayout();
        }
        Program program;
        ShellOptions options = program.options();
        options.keepSettings = true;
        program.start(options);
        QCOMPARE(program.form->size(), QSize(700, 420));
        QVERIFY(program.form->findChild<QToolBar*>(QStringLiteral("ToolBar"))->isHidden());
        QVERIFY(program.form->statusBar()->isHidden());
        QVERIFY(!program.form->findChild<QAction*>(QStringLiteral("ViewStatusBar"))->isChecked());

        // Without kept settings (as in the other tests) the frame keeps its size.
        Program plain;
        plain.start(plain.options());
        QCOMPARE(plain.form->width(), 925);
    }

    // The record and its path survive the file format of the kept wines.
    void keptWineFormat() {
        const auto rec = orva::wine::BuildWineRec(PlannedWine());
        const QString path = QStringLiteral("/tmp/caves/Łódź & co.orv");
        const auto back = DecodeRecoveredWine(EncodeRecoveredWine(rec, path));
        QVERIFY(back.has_value());
        QVERIFY(back->rec.bytes == rec.bytes);
        QCOMPARE(back->path, path);
        QVERIFY(!DecodeRecoveredWine(QByteArray(993, 'x')).has_value());
    }

    // A running program keeps every changed wine within two seconds; killed
    // with SIGKILL, the next start offers them, and restored they are the
    // same records, modified, under their names. A declined restore leaves
    // no files; the wines of a program still running are not offered.
    void recoveryAfterSigkill_data() {
        QTest::addColumn<bool>("restore");
        QTest::newRow("restored") << true;
        QTest::newRow("declined") << false;
    }
    void recoveryAfterSigkill() {
        QFETCH(bool, restore);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("recovery"));
        const QString wineFile = dir.filePath(QStringLiteral("plan.orv"));
        QVERIFY(orva::wine::WriteWineFile(QFile::encodeName(wineFile).toStdString(),
                                          PlannedWine()) == 0);
        const QString expectedFile = dir.filePath(QStringLiteral("expected.bin"));

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVA_RECOVERY_CHILD"), folder);
        env.insert(QStringLiteral("ORVA_RECOVERY_WINE"), wineFile);
        env.insert(QStringLiteral("ORVA_RECOVERY_EXPECTED"), expectedFile);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(expectedFile), 10000);
        QTest::qWait(3000);
        QCOMPARE(KeptWineFiles(folder).size(), 2);

        // While the first program runs, a second one leaves its wines alone.
        {
            Program second;
            ShellOptions o = second.options();
            o.recoveryFolder = folder;
            second.start(o);
            QVERIFY(second.prompter.messages.empty());
        }
        child.kill(); // SIGKILL
        QVERIFY(child.waitForFinished());

        QFile expected(expectedFile);
        QVERIFY(expected.open(QIODevice::ReadOnly));
        const QByteArray changedRecord = expected.read(993);
        const QByteArray newRecord = expected.read(993);

        Program program;
        ShellOptions o = program.options();
        o.recoveryFolder = folder;
        o.welcome = false;
        program.prompter.answer(restore ? Answer::Yes : Answer::No);
        program.start(o);
        QCOMPARE(program.prompter.described().first(),
                 Describe(MessageKind::Warning, QStringLiteral("Restore 2 unsaved wines?"),
                          Buttons::YesNo, Answer::Yes));
        if (!restore) {
            QCOMPARE(program.form->WineWindowCount(), 0);
            QVERIFY(KeptWineFiles(folder).isEmpty());
            QCOMPARE(QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
            return;
        }
        QCOMPARE(program.form->WineWindowCount(), 2);
        TMDIChild* changed = program.form->wineWindows()[0];
        TMDIChild* unsaved = program.form->wineWindows()[1];
        QCOMPARE(changed->windowTitle(), QStringLiteral("plan.orv"));
        QCOMPARE(changed->FileName, wineFile);
        QVERIFY(changed->WineClass.Modified);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(RecordOf(changed).data()), 993),
                 changedRecord);
        QCOMPARE(unsaved->windowTitle(), QStringLiteral("Unsaved Wine 2"));
        QVERIFY(unsaved->isUnsaved());
        QVERIFY(unsaved->WineClass.Modified);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(RecordOf(unsaved).data()), 993),
                 newRecord);
        // The old run's folder is gone; this run keeps the wines now.
        const QString session = DesktopOf(*program.form).recovery()->sessionFolder();
        for (const QString& f : KeptWineFiles(folder))
            QVERIFY(f.startsWith(session));
        QCOMPARE(KeptWineFiles(folder).size(), 2);

        // Saving one and closing the other unsaved takes their copies away.
        program.form->mdiArea()->setActiveSubWindow(changed);
        program.form->action(QStringLiteral("FileSave"))->trigger();
        program.form->mdiArea()->setActiveSubWindow(unsaved);
        program.prompter.answer(Answer::No);
        program.form->action(QStringLiteral("FileClose"))->trigger();
        QVERIFY(KeptWineFiles(folder).isEmpty());
    }

private:
    std::unique_ptr<QTemporaryDir> settingsDir_;
};

// The program that is killed: it opens a wine file and deletes its last
// treatment, begins a new wine, writes both records where the test finds
// them, and runs until it is killed.
static int RecoveryChild() {
    Program program;
    ShellOptions o = program.options();
    o.recoveryFolder = qEnvironmentVariable("ORVA_RECOVERY_CHILD");
    o.files = {qEnvironmentVariable("ORVA_RECOVERY_WINE")};
    program.form = std::make_unique<TMainForm>(o);
    if (!program.form->StartUp())
        return 1;
    StartOrva(*program.form);
    program.form->action(QStringLiteral("DeleteTreatment"))->trigger();
    TMDIChild* changed = program.form->activeWineWindow();
    TMDIChild* fresh =
        program.form->AddWineWindow(QStringLiteral("Unsaved Wine 2"), QStringLiteral("unsaved"),
                                    orva::wine::BuildWineRec(TestShell::makeWine()), true);
    QFile out(qEnvironmentVariable("ORVA_RECOVERY_EXPECTED") + QStringLiteral(".part"));
    if (!out.open(QIODevice::WriteOnly))
        return 1;
    for (TMDIChild* w : {changed, fresh}) {
        const Record r = RecordOf(w);
        out.write(reinterpret_cast<const char*>(r.data()), 993);
    }
    out.close();
    QFile::rename(out.fileName(), qEnvironmentVariable("ORVA_RECOVERY_EXPECTED"));
    return QApplication::exec();
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("ORVA_RECOVERY_CHILD"))
        return RecoveryChild();
    DesktopSessionTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_session_test.moc"
