#include "app/shell/shell_rules.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace orva::app {

QString WineFileFilter() {
    return QCoreApplication::translate("orva::app::ShellRules", "ORVA files (*.orv)");
}

QString ApplyWineExtension(const QString& name) {
    // The extension is the part from the last point of the file name on; a
    // point in a folder name does not count.
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const bool hasExtension = dot > slash;
    const QString extension = hasExtension ? name.mid(dot) : QString();
    if (extension == QLatin1String(".orv") || extension == QLatin1String(".ORV"))
        return name;
    return (hasExtension ? name.left(dot) : name) + QLatin1String(".orv");
}

bool FileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QString FileNameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

QString FolderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

QPoint WineWindowPlacement(int windowsBefore) {
    const int step = ((windowsBefore % 8) + 8) % 8;
    return {30 * step, 30 * step};
}

QList<QRect> TileFrames(int count, const QRect& area, bool horizontally) {
    QList<QRect> frames;
    if (count <= 0)
        return frames;
    const int total = horizontally ? area.height() : area.width();
    for (int i = 0; i < count; ++i) {
        const int from = total * i / count;
        const int to = total * (i + 1) / count;
        if (horizontally)
            frames << QRect(area.left(), area.top() + from, area.width(), to - from);
        else
            frames << QRect(area.left() + from, area.top(), to - from, area.height());
    }
    return frames;
}

} // namespace orva::app
