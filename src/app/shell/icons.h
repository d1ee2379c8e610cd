#pragma once
// The pictures of the program, drawn here: the tool bar images and the
// product picture of the splash and About boxes.

#include <QIcon>
#include <QRectF>
#include <QString>

class QPainter;

namespace orva::app {

// The image of a command of the tool bar, or a null icon.
QIcon CommandIcon(const QString& actionName);

// The program's own icon: the product picture on a wine-red tile.
QIcon ProductIcon();

// Paints the product picture (a glass of red wine) into `frame`.
void PaintProductPicture(QPainter& painter, const QRectF& frame);

} // namespace orva::app
