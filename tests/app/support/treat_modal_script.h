#pragma once
// Answers the modal dialogs a command opens, one step per showing, in order.
// Each step receives the dialog inside its own modal loop and must close it.
// A dialog that shows up with no step left, of the wrong type, or that a
// step leaves open is recorded and rejected, so a faulty test fails instead
// of hanging. Only the newest script alive answers.

#include <QDialog>
#include <QObject>
#include <QStringList>

#include <deque>
#include <functional>

namespace orva::app::test {

class ModalScript : public QObject {
public:
    ModalScript();
    ~ModalScript() override;

    // Adds a step for the next dialog shown, which must be a D.
    template <class D> ModalScript& then(std::function<void(D*)> step) {
        steps_.push_back([step](QDialog* shown) {
            auto* d = qobject_cast<D*>(shown);
            if (d == nullptr)
                return false;
            step(d);
            return true;
        });
        return *this;
    }

    // True when every step has run and nothing went wrong.
    bool done() const { return steps_.empty() && failures.isEmpty(); }
    // The class names of the dialogs shown, in order.
    QStringList shown;
    QStringList failures;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runNext(QDialog* dialog);

    std::deque<std::function<bool(QDialog*)>> steps_;
};

} // namespace orva::app::test
