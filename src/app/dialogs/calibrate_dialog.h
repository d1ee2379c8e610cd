#pragma once
// Calibrate from Bench Trial: the acid and dose added to a sample of the wine
// and the pH measured after it; shows the current and the calibrated buffer
// capacity with the residual, and offers to write the calibrated value into
// the initial data.

#include "explore/calibration.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace orva::app {

class CommandHost;
class TMDIChild;

class CalibrateDialog : public QDialog {
    Q_OBJECT

public:
    CalibrateDialog(CommandHost& host, TMDIChild& window, QWidget* parent = nullptr);

    // Checks the fields and calibrates; false (with the field's message) when
    // a field is refused.
    bool calibrate();
    // Offers to write the calibrated value (the question, then the
    // initial-data path). True when the wine was changed.
    bool writeCalibrated();
    const std::optional<explore::CalibrationResult>& result() const { return result_; }

    QRadioButton *Tartaric = nullptr, *Malic = nullptr;
    QLineEdit *Dose = nullptr, *MeasuredpH = nullptr;
    QPushButton *CalibrateButton = nullptr, *WriteButton = nullptr;
    QPlainTextEdit* Result = nullptr;

private:
    CommandHost& host_;
    TMDIChild& window_;
    std::optional<explore::CalibrationResult> result_;
};

} // namespace orva::app
