/*
 * Runs the Calculations menu commands. Each opens its dialog and ends with nothing changed if the
 * user cancels. On OK, the constants command stores its texts in the environment and writes the
 * data file. Each of the other three computes a result and shows its lines and findings in the
 * result window. Texts pass through Cp1252ToUtf8 and Utf8ToCp1252 wherever they cross between the
 * environment's byte strings and Qt's widgets.
 */
#include "app/flows/calculator_flows.h"

#include "app/dialogs/bc_dialogs.h"
#include "app/dialogs/calculator_dialogs.h"
#include "app/dialogs/radio_group_box.h"
#include "app/dialogs/result_window.h"
#include "app/flows/calculator_findings.h"
#include "app/shell/command_host.h"
#include "app/shell/core_texts.h"
#include "calculators/bc_regression.h"
#include "text/codepage.h"

#include <QLineEdit>

namespace orva::app {

namespace {

// FromBytes and ToBytes are the two directions of one conversion: environment bytes to widget
// text, and back.
QString FromBytes(const std::string& text) {
    return QString::fromStdString(wine::Cp1252ToUtf8(text));
}
std::string ToBytes(const QString& text) {
    return wine::Utf8ToCp1252(text.toStdString());
}

} // namespace

void SetBCConstantsExecute(CommandHost& host) {
    wine::TEnvironmentRec& env = host.environment();
    TBCConstantDlg dialog(host.dialogParent());
    dialog.WineVolume->setText(FromBytes(env.BCWineVolume()));
    dialog.WaterVolume->setText(FromBytes(env.BCWaterVolume()));
    dialog.Molarity->setText(FromBytes(env.BCMolarity()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The setters keep the first six characters of each text.
    env.SetBCWineVolume(ToBytes(dialog.WineVolume->text()));
    env.SetBCWaterVolume(ToBytes(dialog.WaterVolume->text()));
    env.SetBCMolarity(ToBytes(dialog.Molarity->text()));
    // The file is written at once, so the constants are kept even though no calculation runs here.
    host.WriteDataFile();
}

void BCRegressionExecute(CommandHost& host) {
    const wine::TEnvironmentRec& env = host.environment();
    calculators::BCRegressionData data;
    // The constants come from the environment, not from this dialog; they are set beforehand
    // through SetBCConstantsExecute.
    data.WineVolume = env.BCWineVolume();
    data.WaterVolume = env.BCWaterVolume();
    data.Molarity = env.BCMolarity();

    TBCTitrationDlg dialog(host.dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // An item index of -1 (no choice) is clamped to 0, which gives the minimum number of points;
    // index 2 gives kMinTitrationPoints + 2.
    data.n = calculators::kMinTitrationPoints + std::max(0, dialog.n->itemIndex());
    // All kMaxTitrationPoints boxes are copied, whatever the chosen count.
    for (int i = 0; i < calculators::kMaxTitrationPoints; ++i) {
        data.pH[i] = ToBytes(dialog.pH[i]->text());
        data.Buret[i] = ToBytes(dialog.Buret[i]->text());
    }
    const calculators::CalculationResult result = calculators::BCRegression(data);
    // A non-empty Error means no result: only the message is shown, translated through CoreText,
    // and no result window opens.
    if (!result.Error.empty()) {
        host.prompter().message(MessageKind::Error, CoreText(result.Error), Buttons::Ok,
                                Answer::Ok);
        return;
    }
    // The findings are worked out from the input data, not from the result lines.
    ShowCalculationResults(result.Lines, RegressionFindings(data), host.dialogParent());
}

void BCTACalcExecute(CommandHost& host) {
    TBCTACalcDlg dialog(host.prompter(), host.pauser(), host.dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The boxes have passed the dialog's check and hold their rewritten texts.
    const calculators::BCTAData checked = dialog.data();
    // No error path here: the estimate always runs on data that has passed the dialog's check.
    const calculators::BCTAValues values = calculators::EstimateBCTA(checked);
    ShowCalculationResults(calculators::BCTAResultLines(checked, values), BCTAFindings(values),
                           host.dialogParent());
}

void TartaricKCalcExecute(CommandHost& host) {
    TTartaricKCalcDlg dialog(host.prompter(), host.pauser(), host.dialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const calculators::TartaricKData checked = dialog.data();
    const calculators::TartaricKValues values = calculators::EstimateTartaricK(checked);
    ShowCalculationResults(calculators::TartaricKResultLines(checked, values),
                           TartaricKFindings(values), host.dialogParent());
}

} // namespace orva::app
