#pragma once
// Prompts for tests: every message box and file dialog is recorded and
// answered from a script; pauses are recorded and return at once.

#include "app/shell/prompts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace orva::app::test {

struct RecordedMessage {
    MessageKind kind;
    QString text;
    Buttons buttons;
    Answer defaultButton;
};

struct RecordedFileDialog {
    bool save; // false: open dialog
    QString title;
    QString filter;
    QString folder;
};

// A message as one comparable text: "Warning|OkCancel|Cancel|the text".
QString Describe(MessageKind kind, const QString& text, Buttons buttons, Answer defaultButton);
QString Describe(const RecordedMessage& m);

class ScriptedPrompter : public Prompter {
public:
    // Answers given to the next message boxes that offer a choice, in order.
    // A box with a single OK button is answered OK without using the script;
    // when the script is empty a box is answered with its default button.
    void answer(Answer a) { answers_.push_back(a); }
    // File names given to the next file dialogs (open and save share the
    // queue), or a cancelled dialog. An empty queue cancels.
    void fileName(const QString& name) { fileNames_.push_back({false, name}); }
    void cancelFileDialog() { fileNames_.push_back({true, QString()}); }

    // Called for every message box before it is answered (to look at the
    // program's state while the box is up).
    std::function<void(const RecordedMessage&)> onMessage;

    std::vector<RecordedMessage> messages;
    std::vector<RecordedFileDialog> fileDialogs;

    // The texts of the recorded messages, in order.
    QStringList texts() const;
    // Every recorded message described, in order.
    QStringList described() const;
    void clear();
    bool scriptUsedUp() const { return answers_.empty() && fileNames_.empty(); }

    Answer message(MessageKind kind, const QString& text, Buttons buttons,
                   Answer defaultButton) override;
    std::optional<QString> openFileName(const QString& title, const QString& filter,
                                        const QString& folder) override;
    std::optional<QString> saveFileName(const QString& title, const QString& filter,
                                        const QString& folder) override;

private:
    std::optional<QString> nextFileName();

    std::deque<Answer> answers_;
    struct ScriptedName {
        bool cancel;
        QString name;
    };
    std::deque<ScriptedName> fileNames_;
};

class RecordingPauser : public Pauser {
public:
    std::vector<int> pauses;
    // Called during every pause (to look at the screen while it waits).
    std::function<void(int)> onPause;

    void pause(int milliseconds) override;
};

} // namespace orva::app::test
