#pragma once
// The commands of the cellar work order: Wine Details, Print, Print Preview
// and Export PDF in the Wine menu (after a separator), Copy in the Edit menu,
// Preferences in the Tools menu, and a Print button on a tool bar of its own.

#include "plan/wine_details.h"

#include <QString>

namespace orva::app {

class TMainForm;
class TMDIChild;
struct WorkOrder;

void InstallWorkOrderCommands(TMainForm& form);

// The work order of a wine window, printed today.
WorkOrder WorkOrderOf(TMainForm& form, const TMDIChild& window);

// The handlers, also called by the tests.
void WineDetailsExecute(TMainForm& form);
void PreferencesExecute(TMainForm& form);
void PrintExecute(TMainForm& form);
void PrintPreviewExecute(TMainForm& form);
void ExportPdfExecute(TMainForm& form);
void CopyExecute(TMainForm& form);

// Stores new details into a wine window: a change marks the wine modified and
// redraws the plan. Returns whether anything changed.
bool SetWineDetails(TMDIChild& window, const plan::WineDetails& details);

} // namespace orva::app
