#pragma once
// The data dialogs of the BC/TA and Tartaric/K+ calculators: one row per
// value (label, box, unit), checked on OK with the calculator's own check.

#include "calculators/bc_ta_estimate.h"
#include "calculators/tartaric_k_estimate.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QPushButton;

namespace orva::app {

class Prompter;
class Pauser;

// The common part of the two dialogs: the rows and the OK check around a
// plain check of the box texts.
class TCalcDataDlg : public QDialog {
    Q_OBJECT
public:
    struct Row {
        const char* Label;
        const char* Box; // object name of the edit box
        const char* Unit;
    };
    // The texts of the boxes in the wine's code page, in the order of the rows.
    std::vector<std::string> texts() const;

protected:
    using Check =
        std::function<std::optional<calculators::FieldFailure>(std::vector<std::string>& texts)>;

    TCalcDataDlg(const QString& caption, const std::vector<Row>& rows, Prompter& prompter,
                 Pauser& pauser, QWidget* parent);

    // Builds the button row under the boxes (OK the default button).
    void addButtons(QPushButton* ok, QPushButton* cancel);
    // Runs the check; the boxes that passed show their rewritten texts; the
    // first failure is shown and the dialog stays open, else it closes with OK
    // after 200 ms.
    void RangeCheck(const Check& check);

    std::vector<QLineEdit*> boxes_;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Prompter& prompter_;
    Pauser& pauser_;
};

class TBCTACalcDlg : public TCalcDataDlg {
    Q_OBJECT
public:
    TBCTACalcDlg(Prompter& prompter, Pauser& pauser, QWidget* parent = nullptr);

    QLineEdit* pH = nullptr;
    QLineEdit* TA = nullptr;
    QLineEdit* Tartaric = nullptr;
    QLineEdit* Malic = nullptr;
    QLineEdit* Alcohol = nullptr;
    QLineEdit* IonicStrength = nullptr;
    QPushButton* OkayButton = nullptr;
    QPushButton* CancelButton = nullptr;

    calculators::BCTAData data() const;
    void BCTACalcRangeCheck();
};

class TTartaricKCalcDlg : public TCalcDataDlg {
    Q_OBJECT
public:
    TTartaricKCalcDlg(Prompter& prompter, Pauser& pauser, QWidget* parent = nullptr);

    QLineEdit* pH = nullptr;
    QLineEdit* TA = nullptr;
    QLineEdit* Malic = nullptr;
    QLineEdit* Alcohol = nullptr;
    QLineEdit* IonicStrength = nullptr;
    QPushButton* BitBtn1 = nullptr; // OK
    QPushButton* BitBtn2 = nullptr; // Cancel

    calculators::TartaricKData data() const;
    void TartaricKCalcRangeCheck();
};

} // namespace orva::app
