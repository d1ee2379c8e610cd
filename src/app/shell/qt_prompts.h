#pragma once
// The prompts of the running program: Qt message boxes and file dialogs, and
// pauses that block the user-interface thread.

#include "app/shell/prompts.h"

class QWidget;

namespace orva::app {

class QtPrompter : public Prompter {
public:
    explicit QtPrompter(QWidget* parent) : parent_(parent) {}

    Answer message(MessageKind kind, const QString& text, Buttons buttons,
                   Answer defaultButton) override;
    std::optional<QString> openFileName(const QString& title, const QString& filter,
                                        const QString& folder) override;
    std::optional<QString> saveFileName(const QString& title, const QString& filter,
                                        const QString& folder) override;

private:
    QWidget* parent_;
};

class SleepPauser : public Pauser {
public:
    void pause(int milliseconds) override;
};

} // namespace orva::app
