#pragma once
// The cellar plan under the report of a wine window, and the wine details
// that come with a wine file.

#include "plan/wine_details.h"
#include "wine/wine_class.h"

#include <QString>

#include <filesystem>
#include <string>

class QPlainTextEdit;
class QWidget;

namespace orva::app {

class TMainForm;
class TMDIChild;

// Puts the report view and, below it, a read-only fixed-pitch view of the
// cellar plan with a Wine Details button into the wine window. Returns the
// plan view.
QPlainTextEdit* MakePlanView(TMDIChild& window, QPlainTextEdit* memo, QWidget* top = nullptr);

// Shows the plan of the wine in the user's units (QSettings).
void ShowPlan(QPlainTextEdit& view, const wine::TWineClass& wine, const plan::WineDetails& details);

// Reads the details after the record of an opened wine file into its window;
// a damaged block leaves them empty and shows the warning in the status bar.
void OpenWineDetails(TMainForm& form, TMDIChild& window, const std::filesystem::path& file);

// That warning in the user's language (the English text where no
// translation is installed).
QString DetailsWarningText(const std::string& english);

} // namespace orva::app
