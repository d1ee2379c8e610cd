/*
 * Thin Qt wrappers over the plain rules in rules/window_rules.h and QFileInfo: strings are
 * converted to and from UTF-16 views, and tile spans become rectangles.
 */
#include "app/shell/shell_rules.h"

#include "rules/window_rules.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace orva::app {

QString WineFileFilter() {
    return QCoreApplication::translate("orva::app::ShellRules", "ORVA files (*.orv)");
}

QString ApplyWineExtension(const QString& name) {
    // A view over the QString's UTF-16 buffer with no copy, used only during the call.
    const std::u16string_view text(reinterpret_cast<const char16_t*>(name.utf16()),
                                   static_cast<std::size_t>(name.size()));
    const std::u16string result = WithWineExtension(text);
    return QString::fromUtf16(result.data(), static_cast<qsizetype>(result.size()));
}

bool FileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

QString FileNameOf(const QString& path) {
    return QFileInfo(path).fileName();
}

QString FolderOf(const QString& path) {
    // absolutePath resolves a relative path against the current folder.
    return QFileInfo(path).absolutePath();
}

QPoint WineWindowPlacement(int windowsBefore) {
    const int offset = WineWindowOffset(windowsBefore);
    return {offset, offset};
}

QList<QRect> TileFrames(int count, const QRect& area, bool horizontally) {
    QList<QRect> frames;
    // Spans divide the height when tiling horizontally and the width otherwise; From is an offset
    // from the area's top or left edge.
    for (const TileSpan& span : TileSpans(count, horizontally ? area.height() : area.width())) {
        if (horizontally)
            frames << QRect(area.left(), area.top() + span.From, area.width(), span.Length);
        else
            frames << QRect(area.left() + span.From, area.top(), span.Length, area.height());
    }
    return frames;
}

} // namespace orva::app
