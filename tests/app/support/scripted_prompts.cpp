#include "scripted_prompts.h"

namespace orva::app::test {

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
    RecordedMessage m{kind, text, buttons, defaultButton};
    messages.push_back(m);
    if (onMessage)
        onMessage(m);
    if (!answers_.empty()) {
        const Answer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return defaultButton;
}

std::optional<QString> ScriptedPrompter::nextFileName() {
    if (fileNames_.empty())
        return std::nullopt;
    auto name = fileNames_.front();
    fileNames_.pop_front();
    return name;
}

std::optional<QString> ScriptedPrompter::openFileName(const QString& title, const QString& filter,
                                                      const QString& folder) {
    fileDialogs.push_back({false, title, filter, folder});
    return nextFileName();
}

std::optional<QString> ScriptedPrompter::saveFileName(const QString& title, const QString& filter,
                                                      const QString& folder) {
    fileDialogs.push_back({true, title, filter, folder});
    return nextFileName();
}

void RecordingPauser::pause(int milliseconds) {
    pauses.push_back(milliseconds);
    if (onPause)
        onPause(milliseconds);
}

} // namespace orva::app::test
