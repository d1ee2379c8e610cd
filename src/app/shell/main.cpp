// ORVA Professional: acidity forecasts for winemakers.

#include "app/shell/app_main.h"
#include "app/shell/language.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ORVA Professional"));
    QApplication::setApplicationVersion(QStringLiteral(ORVA_VERSION));
    QApplication::setOrganizationName(QStringLiteral("QRM"));
    // The language chosen in the preferences, or the system's.
    orva::app::Translations translations;
    translations.install(orva::app::ResolveLanguage(orva::app::StoredLanguageChoice(QSettings())));
    return orva::app::RunOrva();
}
