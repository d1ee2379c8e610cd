// Opening wine files named from outside the Open dialog: on the command
// line, dropped on the window, or picked from the recent files.

#include "app/shell/desktop_commands.h"
#include "app/shell/main_window.h"
#include "app/shell/shell_rules.h"

#include <QAction>
#include <QFileInfo>

namespace orva::app {

void TMainForm::OpenFiles(const QStringList& paths) {
    for (const QString& given : paths) {
        // The same path as the Open dialog would give: absolute, so that a
        // file already open is recognised.
        const QString path = QFileInfo(given).absoluteFilePath();
        CreateWineWindow(path, action(QStringLiteral("FileOpen")));
        openFolder_ = FolderOf(path);
    }
    DesktopOf(*this).afterCommand();
}

} // namespace orva::app
