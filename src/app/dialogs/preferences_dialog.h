#pragma once
// The preferences of the desktop program, one tab per subject, kept in the
// settings (QSettings) rather than in the environment file: the units of the
// cellar plan, the language and the legal profile of the findings.

#include "plan/units.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QSettings;
class QTabWidget;

namespace orva::app {

class FindingsPage;
class LanguagePage;

class TPreferencesDlg : public QDialog {
    Q_OBJECT

public:
    explicit TPreferencesDlg(const plan::PlanUnits& units, QWidget* parent = nullptr);
    explicit TPreferencesDlg(QWidget* parent = nullptr);

    plan::PlanUnits units() const;

    QTabWidget* Tabs = nullptr;
    QTabWidget* Pages = nullptr; // the same tabs
    QComboBox* RateUnitBox = nullptr;
    QComboBox* MassUnitBox = nullptr;
    QComboBox* VolumeUnitBox = nullptr;
    LanguagePage* Language = nullptr;
    FindingsPage* Findings = nullptr;
    QDialogButtonBox* Buttons = nullptr;

    // The settings of the language and findings pages (the units travel
    // through units()).
    void load(const QSettings& settings);
    void save(QSettings& settings) const;

    // OK closes the dialog only when the pages' fields are sound; else the
    // page with the fault is shown.
    void accept() override;
};

// Shows the preferences filled from `settings` and stores the language and
// the findings profile on OK.
// Returns whether OK was pressed.
bool PreferencesExecute(QWidget* parent, QSettings& settings);

} // namespace orva::app
