#pragma once
// The small rules of the wine windows: file names, folders, placement and
// tiling. Plain functions, so tests call them directly; the parts that need no
// Qt live in rules/window_rules.h.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

namespace orva::app {

// The single filter of the wine file dialogs.
QString WineFileFilter();

// A wine file ends in ".orv" or ".ORV"; any other ending is replaced by
// ".orv", which is added to a name without one.
QString ApplyWineExtension(const QString& name);

// Whether a file (not a folder) exists at the path.
bool FileExists(const QString& path);

// The file name of a path without its folder (the caption of its window).
QString FileNameOf(const QString& path);
// The folder of a path.
QString FolderOf(const QString& path);

// Where a wine window goes when `windowsBefore` wine windows are open:
// both edges at 30 × (N mod 8).
QPoint WineWindowPlacement(int windowsBefore);

// Frames for `count` windows tiled in `area`: one above the other
// (horizontally) or side by side (vertically).
QList<QRect> TileFrames(int count, const QRect& area, bool horizontally);

} // namespace orva::app
