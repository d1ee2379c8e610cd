#pragma once
// The Wine Details dialog: batch volume and unit, lot or vessel, date of the
// analysis and notes. OK checks every field (CheckWineDetails) and stays open
// with a message naming the first bad one.

#include "app/shell/prompts.h"
#include "plan/wine_details.h"

#include <QDialog>

#include <string_view>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace orva::app {

// A message of the checks of the details in the user's language (the
// English text itself where no translation is installed).
QString WineDetailsMessage(std::string_view english);

class TWineDetailsDlg : public QDialog {
    Q_OBJECT

public:
    TWineDetailsDlg(Prompter& prompter, const plan::WineDetails& details,
                    plan::VolumeUnit defaultUnit, QWidget* parent = nullptr);

    // The checked details after OK.
    const plan::WineDetails& details() const { return details_; }

    QLineEdit* Volume = nullptr;
    QComboBox* VolumeUnit = nullptr;
    QLineEdit* Label = nullptr;
    QLineEdit* AnalysisDate = nullptr;
    QPlainTextEdit* Notes = nullptr;

    // The OK check: true when every field passed (details() then holds them).
    bool WineDetailsRangeCheck();

private:
    Prompter& prompter_;
    plan::WineDetails details_;
};

} // namespace orva::app
