/*
 * Qt side of the prompt interfaces: QtPrompter maps MessageKind and Buttons onto a modal
 * QMessageBox parented to the widget given at construction, then maps the clicked button back onto
 * Answer. Its file dialogs wrap the static QFileDialog calls and turn an empty name into no
 * answer, and SleepPauser blocks the calling thread. A box of Yes and No is a ChoiceBox that can
 * be dismissed without answering, which callers read as Answer::None.
 */
#include "app/shell/qt_prompts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

namespace orva::app {

namespace {

// Answer::None falls out of the switch to NoButton, so only the four real answers name a default
// button.
QMessageBox::StandardButton StandardButtonOf(Answer a) {
    switch (a) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::None:
        break;
    }
    return QMessageBox::NoButton;
}

QMessageBox::StandardButtons ButtonSet(Buttons b) {
    switch (b) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only for a value outside the enum, and falls back to a single Ok button.
    return QMessageBox::Ok;
}

// A message box whose Escape key and close button answer nothing at all. A
// box of Yes and No would otherwise take either for No, and a question like
// "Save ... before closing?" would throw the wine away on Escape.
class ChoiceBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    bool escapeAnswersNothing = false;

protected:
    // QDialog's own handler turns Escape into reject(), so exec() returns with no clicked button
    // and message() maps that to Answer::None.
    void keyPressEvent(QKeyEvent* event) override {
        if (escapeAnswersNothing && event->matches(QKeySequence::Cancel)) {
            // Past the message box, whose Escape would press a button.
            QDialog::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call)
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    // QMessageBox's handler is skipped, so the close button ends the box with no clicked button
    // instead of standing for one of the answers.
    void closeEvent(QCloseEvent* event) override {
        if (escapeAnswersNothing) {
            QDialog::closeEvent(event); // NOLINT(bugprone-parent-virtual-call)
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

} // namespace

Answer QtPrompter::message(MessageKind kind, const QString& text, Buttons buttons,
                           Answer defaultButton) {
    QMessageBox::Icon icon = QMessageBox::Information;
    QString title = QCoreApplication::translate("orva::app::QtPrompter", "Information");
    if (kind == MessageKind::Warning) {
        icon = QMessageBox::Warning;
        title = QCoreApplication::translate("orva::app::QtPrompter", "Warning");
    } else if (kind == MessageKind::Error) {
        icon = QMessageBox::Critical;
        title = QCoreApplication::translate("orva::app::QtPrompter", "Error");
    }
    ChoiceBox box(icon, title, text, ButtonSet(buttons), parent_);
    // Only Yes/No boxes can be dismissed without an answer; OkCancel and YesNoCancel keep Qt's
    // usual Escape handling.
    box.escapeAnswersNothing = buttons == Buttons::YesNo;
    // Plain text, so a path or name holding '<' or '&' is shown as typed rather than read as
    // markup.
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != Answer::None)
        box.setDefaultButton(StandardButtonOf(defaultButton));
    box.exec();
    // clickedButton() is null when the box was dismissed, and that, like any button outside the
    // four, gives Answer::None.
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::None;
    }
}

std::optional<QString> QtPrompter::openFileName(const QString& title, const QString& filter,
                                                const QString& folder) {
    // An empty name is how the static dialog reports a cancel.
    const QString name = QFileDialog::getOpenFileName(parent_, title, folder, filter);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> QtPrompter::saveFileName(const QString& title, const QString& filter,
                                                const QString& folder) {
    // The program asks before overwriting, with its own question.
    const QString name = QFileDialog::getSaveFileName(parent_, title, folder, filter, nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

void SleepPauser::pause(int milliseconds) {
    // Zero or negative times return at once.
    if (milliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(milliseconds));
}

} // namespace orva::app
