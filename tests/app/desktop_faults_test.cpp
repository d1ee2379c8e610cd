// Two faults that cost a user's work, mended: Escape on the close question
// keeps the wine, and a wine name that a wine file cannot hold is refused.

#include "support/test_shell.h"

#include "app/dialogs/initial_data_dialog.h"
#include "app/shell/qt_prompts.h"
#include "rules/initial_data_check.h"
#include "wine/storable_text.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace orva::app;
using namespace orva::app::test;

namespace {

QString NameMessage(const QString& characters) {
    return Describe(MessageKind::Information,
                    QStringLiteral("Wine Name contains characters that can not be stored in a "
                                   "wine file: ") +
                        characters + QStringLiteral(". Please enter the name without them."),
                    Buttons::Ok, Answer::Ok);
}

} // namespace

class DesktopFaultsTest : public QObject {
    Q_OBJECT

private slots:
    // Only No closes a changed wine unsaved; a box closed any other way
    // (Escape, its close button) keeps the window and asks nothing more.
    void closeQuestionAnsweredOtherwiseKeepsTheWine() {
        TestShell shell;
        TMDIChild* w = shell.newWine();
        QVERIFY(w != nullptr);
        const auto before = orva::wine::BuildWineRec(w->WineClass).bytes;
        shell.prompter.clear();
        shell.prompter.answer(Answer::None);
        shell.form->action(QStringLiteral("FileClose"))->trigger();
        QCOMPARE(shell.prompter.described(),
                 QStringList{Describe(MessageKind::Warning,
                                      QStringLiteral("Save Unsaved Wine 1 before closing?"),
                                      Buttons::YesNo, Answer::Yes)});
        QVERIFY(shell.prompter.fileDialogs.empty());
        QCOMPARE(shell.form->WineWindowCount(), 1);
        QVERIFY(w->WineClass.Modified);
        QVERIFY(orva::wine::BuildWineRec(w->WineClass).bytes == before);
    }

    // The real box: Escape and the close button give no answer, while Yes
    // and No still give theirs.
    void realYesNoBoxEscapeAnswersNothing_data() {
        QTest::addColumn<int>("how"); // 0 Escape, 1 close button, 2 No, 3 Yes
        QTest::addColumn<int>("answer");
        QTest::newRow("Escape") << 0 << int(Answer::None);
        QTest::newRow("close button") << 1 << int(Answer::None);
        QTest::newRow("No") << 2 << int(Answer::No);
        QTest::newRow("Yes") << 3 << int(Answer::Yes);
    }
    void realYesNoBoxEscapeAnswersNothing() {
        QFETCH(int, how);
        QFETCH(int, answer);
        QWidget parent;
        QtPrompter prompter(&parent);
        OnNextModal<QMessageBox>([how](QMessageBox* box) {
            if (how == 0)
                QTest::keyClick(box, Qt::Key_Escape);
            else if (how == 1)
                box->close();
            else
                box->button(how == 2 ? QMessageBox::No : QMessageBox::Yes)->click();
        });
        const Answer got =
            prompter.message(MessageKind::Warning, QStringLiteral("Save x before closing?"),
                             Buttons::YesNo, Answer::Yes);
        QCOMPARE(int(got), answer);
    }

    // Escape on the close question of the real program keeps the window.
    void escapeOnTheRealCloseQuestion() {
        TestShell shell;
        QtPrompter real(shell.form.get());
        // The main window's prompts are scripted; the close command is run
        // here with a real box standing in for the scripted one.
        struct Forward : Prompter {
            Prompter* real;
            ScriptedPrompter* scripted;
            Answer message(MessageKind k, const QString& t, Buttons b, Answer d) override {
                scripted->message(k, t, b, d);
                return real->message(k, t, b, d);
            }
            std::optional<QString> openFileName(const QString&, const QString&,
                                                const QString&) override {
                return std::nullopt;
            }
            std::optional<QString> saveFileName(const QString&, const QString&,
                                                const QString&) override {
                return std::nullopt;
            }
        };
        Forward forward;
        forward.real = &real;
        forward.scripted = &shell.prompter;
        ShellOptions options;
        options.environmentFile = shell.environmentFile;
        options.prompter = &forward;
        options.pauser = &shell.pauser;
        options.splash = false;
        options.welcome = false;
        TMainForm form(options);
        QVERIFY(form.StartUp());
        form.show();
        form.AddWineWindow(QStringLiteral("Unsaved Wine 1"), QStringLiteral("unsaved"),
                           orva::wine::BuildWineRec(TestShell::makeWine()), true);
        OnNextModal<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        form.action(QStringLiteral("FileClose"))->trigger();
        QCOMPARE(form.WineWindowCount(), 1);
        QCOMPARE(shell.prompter.texts().last(),
                 QStringLiteral("Save Unsaved Wine 1 before closing?"));
        form.activeWineWindow()->WineClass.Modified = false; // let it close quietly
    }

    // Yes on the close question of a wine that has its file: Save As starts
    // with that file's name filled in; the Save As command itself offers the
    // folder only.
    void closeQuestionYesOffersTheFilesName() {
        TestShell shell;
        const QString path =
            shell.writeWineFile(QStringLiteral("merlot.orv"), TestShell::makeWine());
        TMDIChild* w = shell.openWine(path);
        QVERIFY(w != nullptr);
        w->WineClass.Modified = true;
        shell.prompter.clear();
        shell.prompter.cancelFileDialog();
        shell.form->action(QStringLiteral("FileSaveAs"))->trigger();
        QCOMPARE(shell.prompter.fileDialogs.at(0).folder, shell.dir.path());

        shell.prompter.answer(Answer::Yes);
        shell.prompter.fileName(path);
        shell.prompter.answer(Answer::Ok); // overwrite
        shell.form->action(QStringLiteral("FileClose"))->trigger();
        QCOMPARE(shell.prompter.fileDialogs.at(1).folder, path);
        QVERIFY(shell.prompter.fileDialogs.at(1).save);
        QCOMPARE(shell.form->WineWindowCount(), 0);
    }

    // Characters Windows-1252 cannot hold, each named once; € and é can be stored.
    void unstorableCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("bad");
        QTest::newRow("plain") << QStringLiteral("Merlot 2023") << QString();
        QTest::newRow("Windows-1252 letters") << QStringLiteral("Rosé € Œuvre") << QString();
        QTest::newRow("Polish L") << QStringLiteral("Łódź") << QStringLiteral("Łź");
        QTest::newRow("repeated") << QStringLiteral("ŁŁa Ł") << QStringLiteral("Ł");
        QTest::newRow("Greek and emoji") << QStringLiteral("αβ 🍷") << QStringLiteral("αβ🍷");
        QTest::newRow("question mark stays") << QStringLiteral("Why?") << QString();
    }
    void unstorableCharacters() {
        QFETCH(QString, text);
        QFETCH(QString, bad);
        QCOMPARE(QString::fromStdString(orva::wine::UnstorableCharacters(text.toStdString())), bad);
    }

    // The Initial Data dialog refuses the name with the message naming the
    // characters, stays open, and the wine is not made; the fields keep the
    // text as typed. A blank name still gets only its own message.
    void newWineWithPolishNameIsRefused() {
        TestShell shell;
        InitialFields fields;
        fields.WineName = QStringLiteral("Łącko 2023");
        fields.Alcohol = QStringLiteral("99"); // the name is looked at before the numbers
        bool stayedOpen = false;
        QString nameAfter;
        OnNextModal<TInitialDataDlg>([&](TInitialDataDlg* d) {
            FillInitialDataDialog(d, fields);
            QTest::mouseClick(d->OKBtn, Qt::LeftButton);
            stayedOpen = d->isVisible();
            nameAfter = d->WineName->text();
            d->reject();
        });
        shell.form->FileNewExecute();
        QVERIFY(stayedOpen);
        QCOMPARE(nameAfter, fields.WineName);
        QCOMPARE(shell.prompter.described(), QStringList{NameMessage(QStringLiteral("Łą"))});
        QCOMPARE(shell.form->WineWindowCount(), 0);

        InitialDataFields f{"", "13.5", "2.50", "50", "3.65", "5.20", "2.10", "1.45", "45.0"};
        QCOMPARE(QString::fromStdString(InitialDataRangeCheck(f, "")),
                 QStringLiteral("Wine Name field is blank; please enter a name for this wine."));
    }

    // The same through Edit of the initial data: the wine keeps its name.
    void editedNameWithPolishLIsRefused() {
        TestShell shell;
        TMDIChild* w = shell.addWine(TestShell::makeWine(), QString(), false);
        const auto before = orva::wine::BuildWineRec(w->WineClass).bytes;
        OnNextModal<TInitialDataDlg>([](TInitialDataDlg* d) {
            d->WineName->setText(QStringLiteral("Ł"));
            QTest::mouseClick(d->OKBtn, Qt::LeftButton);
            if (d->isVisible())
                d->reject();
        });
        shell.form->InitialDataEdit();
        QCOMPARE(shell.prompter.described(), QStringList{NameMessage(QStringLiteral("Ł"))});
        QVERIFY(orva::wine::BuildWineRec(w->WineClass).bytes == before);
        QVERIFY(!w->WineClass.Modified);
    }
};

QTEST_MAIN(DesktopFaultsTest)
#include "desktop_faults_test.moc"
