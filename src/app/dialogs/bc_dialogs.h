#pragma once
// The two dialogs of the buffer capacity titration: its constants, and the
// titration points of one regression. Neither checks its fields.

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

namespace orva::app {

class RadioGroupBox;

class TBCConstantDlg : public QDialog {
    Q_OBJECT
public:
    explicit TBCConstantDlg(QWidget* parent = nullptr);

    QLineEdit* WineVolume = nullptr;
    QLineEdit* WaterVolume = nullptr;
    QLineEdit* Molarity = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

class TBCTitrationDlg : public QDialog {
    Q_OBJECT
public:
    explicit TBCTitrationDlg(QWidget* parent = nullptr);

    RadioGroupBox* n = nullptr; // "4" to "8"
    std::array<QLineEdit*, 8> pH{};
    std::array<QLineEdit*, 8> Buret{};
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

} // namespace orva::app
