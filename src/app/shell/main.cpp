// ORVA Professional: acidity forecasts for winemakers.

#include "app/shell/app_main.h"
#include "orva_config.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ORVA Professional"));
    QApplication::setApplicationVersion(QStringLiteral(ORVA_VERSION));
    return orva::app::RunOrva();
}
