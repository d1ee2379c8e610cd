#pragma once
// A main window for tests: scripted prompts, a no-sleep pauser, a temporary
// folder with its own environment file, no splash box and no welcome box.

#include "scripted_prompts.h"

#include "app/shell/main_window.h"
#include "app/wine/wine_window.h"
#include "wine/wine_class.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace orva::app::test {

// The nine fields of the Initial Data dialog as typed.
struct InitialFields {
    QString WineName = QStringLiteral("Merlot 2023");
    QString Alcohol = QStringLiteral("13.5");
    QString Tartaric = QStringLiteral("2.50");
    QString IonicStrength = QStringLiteral("50");
    QString pH = QStringLiteral("3.65");
    QString TA = QStringLiteral("5.20");
    QString Malic = QStringLiteral("2.10");
    QString K = QStringLiteral("1.45");
    QString BufCpy = QStringLiteral("45.0");
};

class TestShell {
public:
    // Builds the window, runs its start-up and (when `show`) shows it; the
    // welcome box and the splash box only when asked for.
    explicit TestShell(bool show = true, bool welcome = false, bool splash = false);
    ~TestShell();

    QTemporaryDir dir;
    QString environmentFile;
    ScriptedPrompter prompter;
    RecordingPauser pauser;
    std::unique_ptr<TMainForm> form;

    // Makes the main window the active window again (the offscreen platform
    // does not give it back when a modal dialog closes).
    void activate();

    // A path inside the temporary folder.
    QString path(const QString& name) const;

    // Adds a wine window holding `wine`, as New would after its dialog; the
    // wine is marked modified when `modified`.
    TMDIChild* addWine(const wine::TWineClass& wine, const QString& caption = {},
                       bool modified = true);
    // A wine made from the fields (texts stored as given).
    static wine::TWineClass makeWine(const InitialFields& fields = {});
    // Writes a wine file into the temporary folder and returns its path.
    QString writeWineFile(const QString& name, const wine::TWineClass& wine);
    // Opens a wine file through the Open command (scripted file dialog).
    TMDIChild* openWine(const QString& path);
    // Runs New and fills the real Initial Data dialog with `fields`, pressing
    // OK; returns the new window (nullptr when none was created).
    TMDIChild* newWine(const InitialFields& fields = {});
};

// Fills the controls of an Initial Data dialog.
void FillInitialDataDialog(QWidget* dialog, const InitialFields& fields);

// Runs `act` on the next modal widget of type W as soon as it is shown
// (polled from the event loop, so it works for dialogs opened with exec()).
template <class W> void OnNextModal(std::function<void(W*)> act, int timeoutMs = 5000) {
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, act, timeoutMs]() {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            QPointer<W> watched(w);
            act(w);
            // A test that failed half-way must not leave the program waiting.
            QTimer::singleShot(15000, [watched]() {
                if (watched && watched->isVisible()) {
                    qWarning("OnNextModal: the dialog was left open; closing it");
                    watched->close();
                }
            });
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            qWarning("OnNextModal: no modal widget of the expected type appeared");
        }
    });
    timer->start();
}

} // namespace orva::app::test
