/*
 * Builds a main window for tests around a temporary folder that holds a newly written default
 * environment file. The scripted prompter and recording pauser are passed in through ShellOptions.
 * A wine reaches the window in one of three ways. addWine adds it directly. openWine queues the
 * file name and then runs Open. newWine arms a polled hook that fills the real Initial Data
 * dialog, then runs New. Both command helpers detect success by comparing the wine window count
 * before and after.
 */
#include "test_shell.h"

#include "app/dialogs/initial_data_dialog.h"
#include "text/codepage.h"
#include "wine/environment_file.h"
#include "wine/wine_file.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace orva::app::test {

namespace {
// Converts to the single-byte code page the wine functions take: first to UTF-8, then through
// Utf8ToCp1252.
std::string Bytes(const QString& s) {
    return wine::Utf8ToCp1252(s.toStdString());
}
} // namespace

TestShell::TestShell(bool show, bool welcome, bool splash) {
    environmentFile = dir.filePath(QStringLiteral("orva.dat"));
    // A nonzero error ends the whole test run through qFatal, as does a failed start-up below.
    const int error = wine::WriteDataFile(QFile::encodeName(environmentFile).toStdString(),
                                          wine::DefaultEnvironment());
    if (error != 0)
        qFatal("TestShell: cannot write the environment file (error %d)", error);
    ShellOptions options;
    options.environmentFile = environmentFile;
    options.prompter = &prompter;
    options.pauser = &pauser;
    options.splash = splash;
    options.welcome = welcome;
    // The form keeps the addresses of the prompter and the pauser, so both members must outlive
    // it. The destructor resets the form first.
    form = std::make_unique<TMainForm>(options);
    if (!form->StartUp())
        qFatal("TestShell: start-up failed");
    if (show) {
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qWarning("TestShell: the main window was not exposed");
        // Showing alone does not make the window active on every platform, so activate is called
        // after the exposure wait.
        activate();
    }
}

void TestShell::activate() {
    // A shell built with show false is never visible, and then nothing is done.
    if (!form->isVisible())
        return;
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("TestShell: the main window did not become active");
}

TestShell::~TestShell() {
    // Changed wines would ask at destruction time otherwise; tests that care
    // about closing do it themselves.
    form.reset();
}

QString TestShell::path(const QString& name) const {
    return dir.filePath(name);
}

wine::TWineClass TestShell::makeWine(const InitialFields& f) {
    const auto name = Bytes(f.WineName), alcohol = Bytes(f.Alcohol), tartaric = Bytes(f.Tartaric),
               ionic = Bytes(f.IonicStrength), pH = Bytes(f.pH), ta = Bytes(f.TA),
               malic = Bytes(f.Malic), k = Bytes(f.K), bc = Bytes(f.BufCpy);
    return wine::MakeWine({name, alcohol, tartaric, ionic, pH, ta, malic, k, bc});
}

TMDIChild* TestShell::addWine(const wine::TWineClass& wine, const QString& caption, bool modified) {
    // The default caption is numbered from the current count. With two wine windows open, it is
    // "Unsaved Wine 3".
    const QString title = caption.isEmpty()
                              ? QStringLiteral("Unsaved Wine %1").arg(form->WineWindowCount() + 1)
                              : caption;
    return form->AddWineWindow(title, QString::fromUtf16(kUnsavedFileName),
                               wine::BuildWineRec(wine), modified);
}

QString TestShell::writeWineFile(const QString& name, const wine::TWineClass& wine) {
    QString p = path(name);
    const int error = wine::WriteWineFile(QFile::encodeName(p).toStdString(), wine);
    if (error != 0)
        qWarning("TestShell: cannot write %s (error %d)", qPrintable(p), error);
    return p;
}

TMDIChild* TestShell::openWine(const QString& p) {
    // The open counts as failed when the window count is unchanged, for example when the file was
    // refused. nullptr is then returned, and any message box shown stays recorded in the prompter.
    const int before = form->WineWindowCount();
    prompter.fileName(p);
    form->FileOpenExecute();
    if (form->WineWindowCount() == before)
        return nullptr;
    return form->activeWineWindow();
}

void FillInitialDataDialog(QWidget* w, const InitialFields& f) {
    // A null widget, or one of any other type, is ignored.
    auto* d = qobject_cast<TInitialDataDlg*>(w);
    if (d == nullptr)
        return;
    // Pairs each of the nine line edits with its field, so a single loop sets them all.
    const std::pair<QLineEdit*, const QString*> pairs[] = {{d->WineName, &f.WineName},
                                                           {d->Alcohol, &f.Alcohol},
                                                           {d->Tartaric, &f.Tartaric},
                                                           {d->IonicStrength, &f.IonicStrength},
                                                           {d->pH, &f.pH},
                                                           {d->TA, &f.TA},
                                                           {d->Malic, &f.Malic},
                                                           {d->K, &f.K},
                                                           {d->BufCpy, &f.BufCpy}};
    for (const auto& [edit, text] : pairs)
        edit->setText(*text);
}

TMDIChild* TestShell::newWine(const InitialFields& fields) {
    const int before = form->WineWindowCount();
    // The hook must be armed before FileNewExecute, which opens the dialog modally and returns
    // only once it closes. The fields are captured by value because the lambda runs later, inside
    // that modal loop.
    OnNextModal<TInitialDataDlg>([fields](TInitialDataDlg* d) {
        FillInitialDataDialog(d, fields);
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
        // A dialog still visible after OK has refused the input. Rejecting it ends the modal loop,
        // so New returns with no new window and nullptr follows.
        if (d->isVisible()) // the check failed: give up
            d->reject();
    });
    form->FileNewExecute();
    // The window may not regain activity when the modal dialog closes, so it is made active again.
    activate();
    if (form->WineWindowCount() == before)
        return nullptr;
    return form->activeWineWindow();
}

} // namespace orva::app::test
