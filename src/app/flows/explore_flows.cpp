/*
 * Applies a change that comes from the explorer or the calibration to an open wine. Each function
 * first runs the same checks the usual dialog would. If a check fails, it shows the refusal as
 * information and returns false. Otherwise it takes a WineState snapshot, edits the wine,
 * recalculates it, refills its report and records the change together with the snapshot under an
 * undo caption. The snapshot must be taken before the edit, so that the recorded change holds the
 * wine as it was.
 */
#include "app/flows/explore_flows.h"

#include "app/shell/command_host.h"
#include "app/wine/wine_undo.h"
#include "app/wine/wine_window.h"
#include "rules/initial_data_check.h"

#include <QCoreApplication>

namespace orva::app {

namespace {

// The text is shown in English as it is; it is not passed through a translation.
void Inform(CommandHost& host, std::string_view text) {
    host.prompter().message(MessageKind::Information, QString::fromStdString(std::string(text)),
                            Buttons::Ok, Answer::Ok);
}

} // namespace

bool ApplySweptTarget(CommandHost& host, TMDIChild& window, const explore::SweepPlan& plan,
                      const std::string& typed) {
    wine::TWineClass& wine = window.WineClass;
    const int n = plan.treatment;
    const TreatmentCommandSpec& spec = SpecOf(plan.command);
    // The plan is stale if its treatment no longer exists, has another type code or has another
    // target name. For example, a plan for treatment 3 is refused once the wine has only 2
    // treatments.
    if (n > wine::TreatmentCount(wine) || wine.TreatmentType[n] != spec.TypeCode ||
        wine.TargetNames[n].view() != plan.targetName) {
        Inform(host, kTreatmentChangedMessage);
        return false;
    }
    // The typed text is range checked against the command's bounds; the checked text is what gets
    // stored.
    const std::optional<std::string> checked = TargetRangeCheck(typed, spec.Bounds);
    if (!checked) {
        Inform(host, spec.Bounds.Refusal);
        return false;
    }
    // The starting value is judged on the wine as treatment n - 1 leaves it, which is the state
    // treatment n starts from.
    if (const auto refusal = StartingValueCheck(plan.command, plan.item, *checked, wine, n - 1)) {
        Inform(host, *refusal);
        return false;
    }
    const WineState before = WineState::of(window);
    // Marks n as the treatment being edited, as EditTreatmentExecute does before the treatment's
    // dialog opens.
    wine.EditTreatmentNumber = n;
    WriteTreatmentInputs(wine, n, plan.command, plan.item, *checked);
    window.Calculate();
    window.FillLinesPro(true);
    RecordWineChange(
        window, before,
        QCoreApplication::translate("orva::app::ExploreFlows", "Target from Explorer"));
    return true;
}

bool ApplyCalibratedBufferCapacity(CommandHost& host, TMDIChild& window,
                                   const std::string& bufferCapacity) {
    wine::TWineClass& wine = window.WineClass;
    // Every field except the buffer capacity is taken from the wine's stored initial data at index
    // 0, so only the capacity can differ from what the wine already holds.
    InitialDataFields f{wine.WineName.str(),  wine.EtOH.str(),  wine.Tartaric[0].str(),
                        wine.IonStr[0].str(), wine.pH[0].str(), wine.TA[0].str(),
                        wine.MA[0].str(),     wine.K[0].str(),  bufferCapacity};
    if (const std::string message = InitialDataRangeCheck(f); !message.empty()) {
        Inform(host, message);
        return false;
    }
    // Only the buffer capacity changes; the other fields are stored as the
    // dialog would store them, which leaves them as they were.
    const WineState before = WineState::of(window);
    wine.BC[0] = f.BufCpy;
    wine.Modified = true;
    window.Calculate();
    window.FillLinesPro(true);
    RecordWineChange(
        window, before,
        QCoreApplication::translate("orva::app::ExploreFlows", "Calibrated Buffer Capacity"));
    return true;
}

} // namespace orva::app
