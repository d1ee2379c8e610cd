#pragma once
// The two dialogs of the buffer capacity titration: its constants, and the
// titration points of one regression. Neither refuses its fields; the
// constants dialog warns beside a constant that is not a positive number.

#include <QDialog>

#include <array>

class QLabel;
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
    // Beside each box (wine volume, water volume, molarity): shown while its
    // text is not a positive number (the water volume may be 0). OK still
    // stores the text as typed.
    std::array<QWidget*, 3> Warning{};
    std::array<QLabel*, 3> WarningText{};

private:
    void checkConstant(int row);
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
