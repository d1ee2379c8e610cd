/*
 * Records every message box and file dialog request, and answers each from queues the test fills
 * beforehand, one entry per request from the front. Open and save dialogs share one queue of
 * names. Pauses are recorded and return at once. Describe turns a message into one pipe-separated
 * text, so a test can compare whole lists of messages in one comparison.
 */
#include "scripted_prompts.h"

namespace orva::app::test {

namespace {

// The "?" after the switch covers a value that is none of the named enumerators.
const char* Name(MessageKind k) {
    switch (k) {
    case MessageKind::Information:
        return "Information";
    case MessageKind::Warning:
        return "Warning";
    case MessageKind::Error:
        return "Error";
    }
    return "?";
}

const char* Name(Buttons b) {
    switch (b) {
    case Buttons::Ok:
        return "Ok";
    case Buttons::OkCancel:
        return "OkCancel";
    case Buttons::YesNo:
        return "YesNo";
    case Buttons::YesNoCancel:
        return "YesNoCancel";
    }
    return "?";
}

const char* Name(Answer a) {
    switch (a) {
    case Answer::None:
        return "None";
    case Answer::Ok:
        return "Ok";
    case Answer::Cancel:
        return "Cancel";
    case Answer::Yes:
        return "Yes";
    case Answer::No:
        return "No";
    }
    return "?";
}

} // namespace

// The text goes last, so a pipe inside it does not move the other fields. For example, Warning,
// OkCancel, default Cancel and "Discard?" give "Warning|OkCancel|Cancel|Discard?".
QString Describe(MessageKind kind, const QString& text, Buttons buttons, Answer defaultButton) {
    return QStringLiteral("%1|%2|%3|%4")
        .arg(QLatin1String(Name(kind)), QLatin1String(Name(buttons)),
             QLatin1String(Name(defaultButton)), text);
}

QString Describe(const RecordedMessage& m) {
    return Describe(m.kind, m.text, m.buttons, m.defaultButton);
}

QStringList ScriptedPrompter::described() const {
    QStringList out;
    for (const auto& m : messages)
        out << Describe(m);
    return out;
}

QStringList ScriptedPrompter::texts() const {
    QStringList out;
    for (const auto& m : messages)
        out << m.text;
    return out;
}

void ScriptedPrompter::clear() {
    messages.clear();
    fileDialogs.clear();
}

Answer ScriptedPrompter::message(MessageKind kind, const QString& text, Buttons buttons,
                                 Answer defaultButton) {
    // The message is recorded and the hook is called before an answer is chosen. A hook therefore
    // sees every box, including those answered Ok at once.
    RecordedMessage m{kind, text, buttons, defaultButton};
    messages.push_back(m);
    if (onMessage)
        onMessage(m);
    // A box with only OK uses up no scripted answer, so the script stays in step with the boxes
    // that offer a choice.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (!answers_.empty()) {
        const Answer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    return defaultButton;
}

// An empty queue and a scripted cancel both give nullopt, the same result as a user cancelling the
// dialog.
std::optional<QString> ScriptedPrompter::nextFileName() {
    if (fileNames_.empty())
        return std::nullopt;
    const ScriptedName next = fileNames_.front();
    fileNames_.pop_front();
    if (next.cancel)
        return std::nullopt;
    return next.name;
}

std::optional<QString> ScriptedPrompter::openFileName(const QString& title, const QString& filter,
                                                      const QString& folder) {
    // The leading false marks an open dialog and true a save dialog. The request is recorded even
    // when the answer is a cancel.
    fileDialogs.push_back({false, title, filter, folder});
    return nextFileName();
}

std::optional<QString> ScriptedPrompter::saveFileName(const QString& title, const QString& filter,
                                                      const QString& folder) {
    fileDialogs.push_back({true, title, filter, folder});
    return nextFileName();
}

// Only records the requested time and calls the hook; it never waits.
void RecordingPauser::pause(int milliseconds) {
    pauses.push_back(milliseconds);
    if (onPause)
        onPause(milliseconds);
}

} // namespace orva::app::test
