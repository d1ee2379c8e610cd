#pragma once
// How the command flows talk to the user and wait: message boxes, file
// dialogs and fixed pauses go through these two small interfaces, so that the
// flows can be driven by scripted answers in tests.

#include <QString>

#include <optional>

namespace orva::app {

enum class MessageKind { Information, Warning, Error };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { None, Ok, Cancel, Yes, No };

class Prompter {
public:
    virtual ~Prompter() = default;

    // Shows a modal message box and returns the button pressed (None when the
    // box was closed another way).
    virtual Answer message(MessageKind kind, const QString& text, Buttons buttons,
                           Answer defaultButton) = 0;

    // File dialogs: the chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> openFileName(const QString& title, const QString& filter,
                                                const QString& folder) = 0;
    virtual std::optional<QString> saveFileName(const QString& title, const QString& filter,
                                                const QString& folder) = 0;
};

class Pauser {
public:
    virtual ~Pauser() = default;
    // Blocks the user-interface thread for the given time.
    virtual void pause(int milliseconds) = 0;
};

} // namespace orva::app
