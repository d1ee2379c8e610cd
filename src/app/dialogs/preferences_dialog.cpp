#include "app/dialogs/preferences_dialog.h"

#include "app/dialogs/language_page.h"

#include <QDialogButtonBox>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orva::app {

TPreferencesDlg::TPreferencesDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PreferencesDlg"));
    setWindowTitle(tr("Preferences"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    Pages = new QTabWidget(this);
    Language = new LanguagePage(Pages);
    Pages->addTab(Language, tr("Language"));
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pages);
    layout->addWidget(Buttons);
    setMinimumWidth(420);
}

void TPreferencesDlg::load(const QSettings& settings) {
    Language->load(settings);
}

void TPreferencesDlg::save(QSettings& settings) const {
    Language->save(settings);
}

bool PreferencesExecute(QWidget* parent, QSettings& settings) {
    TPreferencesDlg dialog(parent);
    dialog.load(settings);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.save(settings);
    settings.sync();
    return true;
}

} // namespace orva::app
