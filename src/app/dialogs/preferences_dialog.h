#pragma once
// Preferences: tabs of the user's own settings; the Units tab chooses the
// rate, mass and default volume units of the cellar plan.

#include "plan/units.h"

#include <QDialog>

class QComboBox;
class QTabWidget;

namespace orva::app {

class TPreferencesDlg : public QDialog {
    Q_OBJECT

public:
    explicit TPreferencesDlg(const plan::PlanUnits& units, QWidget* parent = nullptr);

    plan::PlanUnits units() const;

    QTabWidget* Tabs = nullptr;
    QComboBox* RateUnitBox = nullptr;
    QComboBox* MassUnitBox = nullptr;
    QComboBox* VolumeUnitBox = nullptr;
};

} // namespace orva::app
