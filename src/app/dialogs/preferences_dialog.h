#pragma once
// The preferences of the desktop program, one tab per subject, kept in the
// settings (QSettings) rather than in the environment file: the units of the
// cellar plan and the language.

#include "plan/units.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QSettings;
class QTabWidget;

namespace orva::app {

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
    QDialogButtonBox* Buttons = nullptr;

    // The language page's settings (the units travel through units()).
    void load(const QSettings& settings);
    void save(QSettings& settings) const;
};

// Shows the preferences filled from `settings` and stores the language on OK.
// Returns whether OK was pressed.
bool PreferencesExecute(QWidget* parent, QSettings& settings);

} // namespace orva::app
