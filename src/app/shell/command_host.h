#pragma once
// What the main window offers to the command families that live outside it
// (treatments, default values, calculators).

#include "app/shell/prompts.h"
#include "wine/environment_file.h"

#include <QList>
#include <QString>

class QAction;
class QWidget;

namespace orva::app {

class TMDIChild;

class CommandHost {
public:
    virtual ~CommandHost() = default;

    // The active wine window, or nullptr when no wine window is open.
    virtual TMDIChild* activeWineWindow() = 0;
    // Every open wine window.
    virtual QList<TMDIChild*> wineWindows() = 0;

    virtual Prompter& prompter() = 0;
    virtual Pauser& pauser() = 0;

    // The environment record in memory, and its write-back (which shows the
    // warning itself when the file cannot be written).
    virtual wine::TEnvironmentRec& environment() = 0;
    virtual void WriteDataFile() = 0;

    // Edits the initial data of the active wine window (the Initial Data
    // dialog, recalculation and redraw).
    virtual void InitialDataEdit() = 0;

    // The parent for modal dialogs.
    virtual QWidget* dialogParent() = 0;

    // The action of the command table with this name (for example
    // "TartaricAddn"), or nullptr.
    virtual QAction* action(const QString& name) = 0;
};

} // namespace orva::app
