#pragma once
// The Edit Default Values dialog: the alcohol, tartaric acid and ionic
// strength a new wine starts with, and which of them the report header shows.

#include "calculators/field_checks.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace orva::app {

class Prompter;
class Pauser;

// The three boxes of the dialog, in the order of the check.
struct DefaultDataTexts {
    std::string Alcohol;
    std::string Tartaric;
    std::string IonicStrength;
};

extern const std::array<calculators::FieldRule, 3> kDefaultDataFieldRules;

// The OK check: Format on each box in order; the boxes that pass are
// rewritten, the first failure is returned and the rest stay as typed.
std::optional<calculators::FieldFailure> DefaultDataRangeCheck(DefaultDataTexts& texts);

// The display choice of the three check boxes as a DisplayFlags value, and
// back (a value above 7 leaves every box clear).
struct DisplayChoice {
    bool Alcohol = false;
    bool Tartaric = false;
    bool IonicStrength = false;
};
std::uint16_t DisplayFlagsOf(const DisplayChoice& choice);
DisplayChoice DisplayChoiceOf(std::uint16_t flags);

class TDefaultDataDlg : public QDialog {
    Q_OBJECT
public:
    TDefaultDataDlg(Prompter& prompter, Pauser& pauser, QWidget* parent = nullptr);

    QLineEdit* Alcohol = nullptr;
    QLineEdit* Tartaric = nullptr;
    QLineEdit* IonicStrength = nullptr;
    QCheckBox* DisplayAlc = nullptr;
    QCheckBox* DisplayTartaric = nullptr;
    QCheckBox* DisplayIonicStrength = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void setDisplayChoice(const DisplayChoice& choice);
    DisplayChoice displayChoice() const;

    // The click handler of OKBtn.
    void DefaultDataRangeCheck();

private:
    Prompter& prompter_;
    Pauser& pauser_;
};

} // namespace orva::app
