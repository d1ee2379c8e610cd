/*
 * Builds the Language preferences page: a combo box whose item data is the stored choice, with
 * "system" first and then each code from AvailableLanguages() captioned by its autonym, plus a
 * wrapped note on when the change takes effect. load() and save() pass the selected data through
 * StoredLanguageChoice and StoreLanguageChoice, so the page holds no state beyond the combo box.
 */
#include "app/dialogs/language_page.h"

#include "app/shell/language.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

namespace orva::app {

namespace {

// The name of a language in that language, as language lists show it.
QString Autonym(const QString& code) {
    if (code == QLatin1String("de"))
        return QStringLiteral("Deutsch");
    if (code == QLatin1String("fr"))
        return QStringLiteral("Fran\u00e7ais");
    if (code == QLatin1String("it"))
        return QStringLiteral("Italiano");
    if (code == QLatin1String("es"))
        return QStringLiteral("Espa\u00f1ol");
    // Any code not matched above, "en" included, is shown as English.
    return QStringLiteral("English");
}

} // namespace

LanguagePage::LanguagePage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LanguagePage"));
    Language = new QComboBox(this);
    Language->setObjectName(QStringLiteral("Language"));
    // Item 0 is the system entry, the one setChoice falls back to.
    Language->addItem(tr("System language"), QString::fromLatin1(kSystemLanguage));
    for (const QString& code : AvailableLanguages())
        Language->addItem(Autonym(code), code);

    Note = new QLabel(tr("The language changes at the next start of ORVA. Numbers are always "
                         "written with a point as the decimal separator, for example 3.50."),
                      this);
    Note->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(tr("&Language:"), Language);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Note);
    layout->addStretch();
}

QString LanguagePage::choice() const {
    return Language->currentData().toString();
}

void LanguagePage::setChoice(const QString& choice) {
    const int index = Language->findData(choice);
    // A choice matching no item data, such as an unknown code, selects item 0, the system
    // language.
    Language->setCurrentIndex(index < 0 ? 0 : index);
}

void LanguagePage::load(const QSettings& settings) {
    setChoice(StoredLanguageChoice(settings));
}

void LanguagePage::save(QSettings& settings) const {
    StoreLanguageChoice(settings, choice());
}

} // namespace orva::app
