// ORVA Professional: acidity forecasts for winemakers.
//
//     orva [FILE.orv ...]
//
// opens the wine files given after start-up, as Wine -> Open does.

#include "app/shell/app_main.h"
#include "app/shell/language.h"
#include "orva_config.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ORVA Professional"));
    QApplication::setApplicationVersion(QStringLiteral(ORVA_VERSION));
    QApplication::setOrganizationName(QStringLiteral("QRM"));
    // The language chosen in the preferences, or the system's.
    orva::app::Translations translations;
    translations.install(orva::app::ResolveLanguage(orva::app::StoredLanguageChoice(QSettings())));
    orva::app::ShellOptions options;
    options.files = QApplication::arguments().mid(1);
    options.keepSettings = true;
    options.recoveryFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                 .filePath(QStringLiteral("recovery"));
    return orva::app::RunOrva(options);
}
