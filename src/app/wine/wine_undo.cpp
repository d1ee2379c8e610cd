#include "app/wine/wine_undo.h"

#include "app/wine/wine_window.h"
#include "wine/wine_file.h"

#include <QPlainTextEdit>
#include <QUndoStack>

namespace orva::app {

WineState WineState::of(const TMDIChild& window) {
    return {window.WineClass};
}

void WineState::applyTo(TMDIChild& window) const {
    const bool modified = window.WineClass.Modified; // the stack decides the mark
    window.WineClass = wine;
    window.WineClass.Modified = modified;
}

bool WineState::sameAs(const WineState& other) const {
    return wine::BuildWineRec(wine).bytes == wine::BuildWineRec(other.wine).bytes;
}

WineChangeCommand::WineChangeCommand(TMDIChild& window, WineState before, WineState after,
                                     const QString& text)
    : QUndoCommand(text), window_(window), before_(before), after_(after) {}

void WineChangeCommand::undo() {
    before_.applyTo(window_);
    done_ = false;
}

void WineChangeCommand::redo() {
    if (done_)
        return; // pushed after the command made the change
    after_.applyTo(window_);
    done_ = true;
}

void RecordWineChange(TMDIChild& window, const WineState& before, const QString& text) {
    WineState after = WineState::of(window);
    if (!after.sameAs(before))
        UndoStackOf(window)->push(new WineChangeCommand(window, before, after, text));
}

QUndoStack* UndoStackOf(TMDIChild& window) {
    if (auto* stack =
            window.findChild<QUndoStack*>(QStringLiteral("UndoStack"), Qt::FindDirectChildrenOnly))
        return stack;
    auto* stack = new QUndoStack(&window);
    stack->setObjectName(QStringLiteral("UndoStack"));
    if (window.WineClass.Modified)
        stack->resetClean();
    TMDIChild* w = &window;
    // After every undo and redo (and a push) the mark and the report follow
    // the stack. Set to clean by a save, the mark is already clear.
    // The report view is the context: a stack cleared while the window is
    // being destroyed has nothing left to redraw.
    QObject::connect(stack, &QUndoStack::indexChanged, w->Memo, [w, stack]() {
        w->WineClass.Modified = !stack->isClean();
        w->FillLinesPro(w->WineClass.Modified);
    });
    return stack;
}

} // namespace orva::app
