/*
 * Runs Set Default Values. The dialog is filled from the environment: the texts are converted from
 * their stored bytes, and the display flags become a display choice. On OK the values are written
 * back, the environment file is rewritten, and the report of every open wine window is refilled so
 * the new display choice takes effect.
 */
#include "app/flows/default_values_flow.h"

#include "app/shell/command_host.h"
#include "app/dialogs/default_data_dialog.h"
#include "wine/codepage.h"
#include "app/wine/wine_window.h"

#include <QLineEdit>

namespace orva::app {

namespace {

QString FromBytes(const std::string& text) {
    return QString::fromStdString(wine::Cp1252ToUtf8(text));
}
std::string ToBytes(const QString& text) {
    return wine::Utf8ToCp1252(text.toStdString());
}

} // namespace

void RewriteDataFile(CommandHost& host) {
    wine::TEnvironmentRec& env = host.environment();
    TDefaultDataDlg dialog(host.prompter(), host.pauser(), host.dialogParent());
    dialog.Alcohol->setText(FromBytes(env.DefaultAlcohol()));
    dialog.Tartaric->setText(FromBytes(env.DefaultTartaric()));
    dialog.IonicStrength->setText(FromBytes(env.DefaultIonicStrength()));
    // DisplayChoiceOf and DisplayFlagsOf convert between the stored flags and the dialog's choice,
    // one in each direction.
    dialog.setDisplayChoice(DisplayChoiceOf(env.DisplayFlags()));
    if (dialog.exec() != QDialog::Accepted)
        return;

    // The setters keep the first four, four and three characters.
    env.SetDefaultAlcohol(ToBytes(dialog.Alcohol->text()));
    env.SetDefaultTartaric(ToBytes(dialog.Tartaric->text()));
    env.SetDefaultIonicStrength(ToBytes(dialog.IonicStrength->text()));
    env.SetDisplayFlags(DisplayFlagsOf(dialog.displayChoice()));
    host.WriteDataFile();

    // Only the reports are rebuilt here; no wine is recalculated.
    for (TMDIChild* window : host.wineWindows())
        window->FillLinesPro(false);
}

} // namespace orva::app
