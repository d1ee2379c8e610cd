/*
 * Carries out the Treatments menu commands on the active window's wine. TreatmentCommandExecute
 * picks the treatment number: the next free one in Add mode, or the wine's EditTreatmentNumber in
 * Edit mode. It then reopens the target dialog until the starting value check passes or the user
 * cancels, and finally writes the inputs, recalculates and refills the report.
 * EditTreatmentExecute must set EditTreatmentNumber before it dispatches in Edit mode, either to
 * the initial data edit or to the command for the stored type code. Delete clears only the
 * highest-numbered treatment.
 */
#include "app/flows/treatment_flows.h"

#include "app/dialogs/edit_treatment_dialog.h"
#include "app/dialogs/radio_group_box.h"
#include "app/dialogs/target_dialogs.h"
#include "app/shell/command_host.h"
#include "app/shell/core_texts.h"
#include "app/wine/wine_window.h"

namespace orva::app {

namespace {

// Unlike the explorer's messages, these texts are translated through CoreText.
void Inform(CommandHost& host, std::string_view text) {
    host.prompter().message(MessageKind::Information, CoreText(text), Buttons::Ok, Answer::Ok);
}

} // namespace

void TreatmentCommandExecute(CommandHost& host, TreatmentCommand command, CommandMode mode) {
    TMDIChild* window = host.activeWineWindow();
    if (window == nullptr)
        return;
    wine::TWineClass& wine = window->WineClass;

    int a = 0;
    if (mode == CommandMode::Add) {
        a = wine::NextFreeTreatmentNumber(wine);
        // When all kMaxUserTreatments slots are taken, the next free number is past the limit, so
        // the treatment is refused before any dialog opens.
        if (a > wine::kMaxUserTreatments) {
            Inform(host, kMaximumTreatmentsMessage);
            return;
        }
    } else {
        a = wine.EditTreatmentNumber;
        // Only a treatment can be edited this way; number 0 is the initial data.
        if (a < 1 || a >= wine::kTreatmentNumbers)
            return;
    }

    // The dialog is made once and reopened on each pass of the loop, so the user's entries are
    // still there after a refusal.
    const std::unique_ptr<TTargetDlg> dialog =
        MakeTargetDialog(command, host.prompter(), host.pauser(), host.dialogParent());
    for (;;) {
        if (dialog->exec() != QDialog::Accepted)
            return;
        // The check uses the wine as treatment a - 1 leaves it, which is the state the new or
        // edited treatment starts from.
        const std::optional<std::string_view> refusal =
            StartingValueCheck(command, dialog->targetItem(), dialog->targetText(), wine, a - 1);
        if (!refusal)
            break;
        Inform(host, *refusal);
    }

    WriteTreatmentInputs(wine, a, command, dialog->targetItem(), dialog->targetText());
    window->Calculate();
    window->FillLinesPro(true);
}

void TartaricAddnExecute(CommandHost& host, CommandMode mode) {
    TreatmentCommandExecute(host, TreatmentCommand::Tartaric, mode);
}
void MalicAddnExecute(CommandHost& host, CommandMode mode) {
    TreatmentCommandExecute(host, TreatmentCommand::Malic, mode);
}
void LMalicAddnExecute(CommandHost& host, CommandMode mode) {
    TreatmentCommandExecute(host, TreatmentCommand::LMalic, mode);
}
void MLFExecute(CommandHost& host, CommandMode mode) {
    TreatmentCommandExecute(host, TreatmentCommand::Malolactic, mode);
}
void KHTaExecute(CommandHost& host, CommandMode mode) {
    TreatmentCommandExecute(host, TreatmentCommand::Bitartrate, mode);
}
void K2CO3AddnExecute(CommandHost& host, CommandMode mode) {
    TreatmentCommandExecute(host, TreatmentCommand::K2CO3, mode);
}
void K2CO3H2OAddnExecute(CommandHost& host, CommandMode mode) {
    TreatmentCommandExecute(host, TreatmentCommand::K2CO3Hydrated, mode);
}

void EditTreatmentExecute(CommandHost& host) {
    TMDIChild* window = host.activeWineWindow();
    if (window == nullptr)
        return;
    // The count is taken once, before the dialog opens.
    const int count = wine::TreatmentCount(window->WineClass);

    TEditTreatmentDlg dialog(host.dialogParent());
    int k = 0;
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return;
        k = dialog.RadioGroup->itemIndex();
        // Any number from 0 (the initial data) up to the last treatment is accepted. With count 3,
        // choosing 5 shows the message and reopens the dialog.
        if (k <= count)
            break;
        Inform(host, NoSuchTreatmentMessage(k, count));
    }

    window->WineClass.EditTreatmentNumber = k;
    const std::uint8_t code = window->WineClass.TreatmentType[k];
    if (code == wine::kInitialData)
        host.InitialDataEdit();
    else if (const std::optional<TreatmentCommand> command = CommandForTypeCode(code))
        TreatmentCommandExecute(host, *command, CommandMode::Edit);
    // The wine is marked modified even when the dispatched dialog was cancelled.
    window->WineClass.Modified = true;
}

void DeleteTreatmentExecute(CommandHost& host) {
    TMDIChild* window = host.activeWineWindow();
    if (window == nullptr)
        return;
    wine::TWineClass& wine = window->WineClass;
    const int count = wine::TreatmentCount(wine);
    // With count 0 only the initial data remains, so nothing is cleared. The wine is still marked
    // modified and its report refilled.
    if (count == 0)
        Inform(host, kNothingToDeleteMessage);
    else
        wine::ClearTreatment(wine, count);
    wine.Modified = true;
    window->FillLinesPro(true);
}

} // namespace orva::app
