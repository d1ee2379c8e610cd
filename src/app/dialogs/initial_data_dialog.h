#pragma once
// The Initial Data dialog: the name and initial analysis of a wine.

#include "rules/initial_data_check.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace orva::app {

class Prompter;
class Pauser;

class TInitialDataDlg : public QDialog {
    Q_OBJECT

public:
    TInitialDataDlg(Prompter& prompter, Pauser& pauser, QWidget* parent = nullptr);

    QLineEdit* WineName = nullptr;
    QLineEdit* Alcohol = nullptr;
    QLineEdit* Tartaric = nullptr;
    QLineEdit* IonicStrength = nullptr;
    QLineEdit* pH = nullptr;
    QLineEdit* TA = nullptr;
    QLineEdit* Malic = nullptr;
    QLineEdit* K = nullptr;
    QLineEdit* BufCpy = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // The controls' texts as Windows-1252 bytes, and back.
    InitialDataFields fields() const;
    void setFields(const InitialDataFields& fields);

    // The OK button: checks the fields; closes with OK when all passed.
    void InitialDataRangeCheck();

private:
    Prompter& prompter_;
    Pauser& pauser_;
};

} // namespace orva::app
