#pragma once
// The Edit Treatment dialog: the choice of treatment number 0 to 6.

#include <QDialog>

class QLabel;
class QPushButton;

namespace orva::app {

class RadioGroupBox;

class TEditTreatmentDlg : public QDialog {
    Q_OBJECT
public:
    explicit TEditTreatmentDlg(QWidget* parent = nullptr);

    QLabel* Prompt = nullptr;
    RadioGroupBox* RadioGroup = nullptr;
    QPushButton* OkayButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

} // namespace orva::app
