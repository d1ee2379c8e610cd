#pragma once
// The target dialogs of the treatment commands: an instruction, a choice of
// target (all but the malolactic dialog), the value field and OK / Cancel.
// OK runs the dialog's check; a passing value is rewritten with two decimals,
// shown for 200 ms, and the dialog closes.

#include "rules/treatment_checks.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orva::app {

class Prompter;
class Pauser;
class RadioGroupBox;

class TTargetDlg : public QDialog {
    Q_OBJECT
public:
    QLabel* Message = nullptr;
    RadioGroupBox* TargetType = nullptr; // none in the malolactic dialog
    QLabel* TargetLabel = nullptr;
    QLineEdit* Target = nullptr;
    QPushButton* btnOkay = nullptr;
    QPushButton* btnCancel = nullptr;

    TreatmentCommand command() const { return command_; }
    // The selected target item (0 for the first, 1 for the second); 0 where
    // the dialog offers no choice.
    int targetItem() const;
    // The text of the value field, in the wine's code page.
    std::string targetText() const;

protected:
    TTargetDlg(TreatmentCommand command, Prompter& prompter, Pauser& pauser, QWidget* parent);

    // The OK check shared by every target dialog.
    void RangeCheck();

private:
    TreatmentCommand command_;
    Prompter& prompter_;
    Pauser& pauser_;
};

class TAddTartaricDlg : public TTargetDlg {
    Q_OBJECT
public:
    TAddTartaricDlg(Prompter& prompter, Pauser& pauser, QWidget* parent = nullptr);
    void AddTaRangeCheck() { RangeCheck(); }
};

class TAddMalicDlg : public TTargetDlg {
    Q_OBJECT
public:
    TAddMalicDlg(Prompter& prompter, Pauser& pauser, QWidget* parent = nullptr);
    void AddMaRangeCheck() { RangeCheck(); }
};

class TAddLMalicDlg : public TTargetDlg {
    Q_OBJECT
public:
    TAddLMalicDlg(Prompter& prompter, Pauser& pauser, QWidget* parent = nullptr);
    void AddLMaRangeCheck() { RangeCheck(); }
};

class TMalolacticFermentDlg : public TTargetDlg {
    Q_OBJECT
public:
    TMalolacticFermentDlg(Prompter& prompter, Pauser& pauser, QWidget* parent = nullptr);
    void MLFRangeCheck() { RangeCheck(); }
};

class TKHTaDlg : public TTargetDlg {
    Q_OBJECT
public:
    TKHTaDlg(Prompter& prompter, Pauser& pauser, QWidget* parent = nullptr);
    void KHTaRangeCheck() { RangeCheck(); }
};

class TAddK2CO3DLG : public TTargetDlg {
    Q_OBJECT
public:
    TAddK2CO3DLG(Prompter& prompter, Pauser& pauser, QWidget* parent = nullptr);
    void AddK2CO3RangeCheck() { RangeCheck(); }
};

class TAddK2CO3H2ODlg : public TTargetDlg {
    Q_OBJECT
public:
    TAddK2CO3H2ODlg(Prompter& prompter, Pauser& pauser, QWidget* parent = nullptr);
    void AddK2CO3H2ORangeCheck() { RangeCheck(); }

protected:
    void showEvent(QShowEvent* event) override;
};

// The dialog of a command, with the command's own selection of target.
std::unique_ptr<TTargetDlg> MakeTargetDialog(TreatmentCommand command, Prompter& prompter,
                                             Pauser& pauser, QWidget* parent);

} // namespace orva::app
