/*
 * Keeps a process-wide list of the live scripts, each filtering every event of the application.
 * When a modal QDialog is shown, only the newest script queues runNext through a zero timer. The
 * step therefore runs once the dialog's modal loop has started. runNext records the class name,
 * runs the front step and rejects the dialog when a step is missing, refuses the type or leaves it
 * open.
 */
#include "treat_modal_script.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace orva::app::test {

namespace {
// The scripts alive, oldest first; only the newest answers.
QList<ModalScript*>& LiveScripts() {
    static QList<ModalScript*> live;
    return live;
}
} // namespace

ModalScript::ModalScript() {
    LiveScripts().append(this);
    qApp->installEventFilter(this);
}

ModalScript::~ModalScript() {
    qApp->removeEventFilter(this);
    LiveScripts().removeOne(this);
}

bool ModalScript::eventFilter(QObject* watched, QEvent* event) {
    // Comparing with the last live script makes nested scripts not both answer the same dialog.
    if (event->type() == QEvent::Show && LiveScripts().last() == this) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog != nullptr && dialog->isModal()) {
            // The guard drops the step when the dialog is deleted before the timer fires.
            QPointer<QDialog> guard(dialog);
            QTimer::singleShot(0, this, [this, guard] {
                if (guard)
                    runNext(guard);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void ModalScript::runNext(QDialog* dialog) {
    const QString name = QString::fromLatin1(dialog->metaObject()->className());
    shown << name;
    if (steps_.empty()) {
        failures << QStringLiteral("unexpected dialog ") + name;
        dialog->reject();
        return;
    }
    auto step = std::move(steps_.front());
    steps_.pop_front();
    // A step may close or delete the dialog, so the guard is checked before each reject.
    QPointer<QDialog> guard(dialog);
    if (!step(dialog)) {
        failures << QStringLiteral("dialog of the wrong type: ") + name;
        if (guard)
            guard->reject();
        return;
    }
    if (guard && guard->isVisible()) {
        failures << QStringLiteral("dialog left open: ") + name;
        guard->reject();
    }
}

} // namespace orva::app::test
