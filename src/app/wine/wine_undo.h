#pragma once
// Undo and redo of the changes of a wine: each change is one command on the
// wine window's own undo stack, holding the whole wine before and after it.

#include "wine/wine_class.h"

#include <QString>
#include <QUndoCommand>

class QUndoStack;

namespace orva::app {

class TMDIChild;

// What a change of a wine may touch. Undo puts the state before back and redo
// the state after, each exactly as it was: the cells are those the command
// left (calculated by it), so nothing is worked out again.
struct WineState {
    wine::TWineClass wine;

    static WineState of(const TMDIChild& window);
    void applyTo(TMDIChild& window) const;
    // Whether two states differ in anything a wine file or the report shows.
    bool sameAs(const WineState& other) const;
};

// A change already made by a command of the program; pushing it onto the
// stack records it without doing it again.
class WineChangeCommand : public QUndoCommand {
public:
    WineChangeCommand(TMDIChild& window, WineState before, WineState after, const QString& text);

    void undo() override;
    void redo() override;

private:
    TMDIChild& window_;
    WineState before_;
    WineState after_;
    bool done_ = true; // the change is in the wine when the command is pushed
};

// Records a change a command outside the command table (the explorer, the
// calibration) has just made to the wine of `window`, from the state
// `before`: one step of its undo stack, pushed only when something changed.
void RecordWineChange(TMDIChild& window, const WineState& before, const QString& text);

// The undo stack of a wine window, made on first use. A wine that starts as
// modified (a new or a restored wine) has no clean state to undo back to.
// The wine's modified mark follows the stack: clean means not modified.
QUndoStack* UndoStackOf(TMDIChild& window);

} // namespace orva::app
