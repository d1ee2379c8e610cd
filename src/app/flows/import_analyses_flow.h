#pragma once
// Wine -> Import Analyses…: a laboratory CSV file chosen through the file
// dialog, its wines and refused rows shown in the Import Analyses dialog, and
// the chosen wines opened as new, unsaved wines, each exactly as if its values
// had been typed into the Initial Data dialog.

#include "lab/analyses.h"

#include <QList>

#include <vector>

namespace orva::app {

class TMainForm;
class TMDIChild;

// Adds the command to the Wine menu, after the work order's entries.
void InstallImportAnalysesCommand(TMainForm& form);

// The command's handler, also called by the tests.
void ImportAnalysesExecute(TMainForm& form);

// Opens each wine in a window of its own, titled and marked as New does.
QList<TMDIChild*> OpenImportedWines(TMainForm& form, const std::vector<lab::LabWine>& wines);

} // namespace orva::app
