/*
 * Draws the program's icons with QPainter instead of loading image files. Each command picture is
 * a function that paints in a 24 × 24 box. DrawnIcon runs it once per icon size, scaled, and
 * gathers the pixmaps into one QIcon, from which Qt picks a size. CommandIcon maps action names to
 * these pictures, and ProductIcon puts the glass of PaintProductPicture on a gradient tile through
 * the same path.
 */
#include "app/shell/icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

#include <functional>

namespace orva::app {

namespace {

using Painting = std::function<void(QPainter&)>;

// kOutline draws the page and frame outlines. kWine fills the frames' title bars and the New
// badge. kWineLight tops the gradient of the wine in the glass.
const QColor kOutline(0x4a, 0x4f, 0x57);
const QColor kWine(0x8e, 0x1b, 0x3a);
const QColor kWineLight(0xc2, 0x3b, 0x5f);

// Draws a picture given in a 24 × 24 box at the usual icon sizes.
QIcon DrawnIcon(const Painting& paint) {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48}) {
        // Filled transparent so that only the painted shapes show; a new QPixmap's contents are
        // undefined.
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // Maps the 24 box onto the pixmap: at size 16 each unit is 16/24 ≈ 0.67 pixels, at size 48
        // it is 2.
        p.scale(size / 24.0, size / 24.0);
        paint(p);
        // The painter is ended before the pixmap is added, so all drawing is finished by then.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// A sheet with its top-right corner cut from (14.5, 2.5) to (19.5, 7.5), a shaded fold in that
// corner and three grey text lines; only the New picture uses it.
void Page(QPainter& p) {
    QPainterPath page;
    page.moveTo(5.5, 2.5);
    page.lineTo(14.5, 2.5);
    page.lineTo(19.5, 7.5);
    page.lineTo(19.5, 21.5);
    page.lineTo(5.5, 21.5);
    page.closeSubpath();
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(14.5, 2.5);
    fold.lineTo(14.5, 7.5);
    fold.lineTo(19.5, 7.5);
    p.setBrush(QColor(0xdd, 0xe1, 0xe6));
    p.drawPath(fold);
    p.setPen(QPen(QColor(0xb0, 0xb6, 0xbe), 1.0));
    for (double y : {11.0, 14.0, 17.0})
        p.drawLine(QPointF(8, y), QPointF(17, y));
}

// The red disc of radius 5.5 about (17.5, 17.5) reaches 23, just inside the 24 box, and covers the
// page's lower-right corner.
void NewPicture(QPainter& p) {
    Page(p);
    p.setPen(Qt::NoPen);
    p.setBrush(kWine);
    p.drawEllipse(QPointF(17.5, 17.5), 5.5, 5.5);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17.5, 14.8), QPointF(17.5, 20.2));
    p.drawLine(QPointF(14.8, 17.5), QPointF(20.2, 17.5));
}

// A folder: the back with its tab first, then the front flap leaning out to x 23, filled with a
// vertical gradient from y 11.5 to 19.5.
void OpenPicture(QPainter& p) {
    QPainterPath back;
    back.moveTo(2.5, 6.5);
    back.lineTo(9.0, 6.5);
    back.lineTo(11.0, 8.5);
    back.lineTo(20.5, 8.5);
    back.lineTo(20.5, 19.5);
    back.lineTo(2.5, 19.5);
    back.closeSubpath();
    p.setPen(QPen(QColor(0x9a, 0x6b, 0x10), 1.2));
    p.setBrush(QColor(0xe0, 0xa8, 0x30));
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(2.5, 19.5);
    front.lineTo(5.5, 11.5);
    front.lineTo(23.0, 11.5);
    front.lineTo(20.5, 19.5);
    front.closeSubpath();
    QLinearGradient g(0, 11.5, 0, 19.5);
    g.setColorAt(0, QColor(0xff, 0xd5, 0x6a));
    g.setColorAt(1, QColor(0xf2, 0xb8, 0x3c));
    p.setBrush(g);
    p.drawPath(front);
}

// A disk with a cut corner, a light shutter holding a dark slot, and a white label below.
void SavePicture(QPainter& p) {
    QPainterPath disk;
    disk.moveTo(3.5, 3.5);
    disk.lineTo(17.5, 3.5);
    disk.lineTo(20.5, 6.5);
    disk.lineTo(20.5, 20.5);
    disk.lineTo(3.5, 20.5);
    disk.closeSubpath();
    p.setPen(QPen(QColor(0x23, 0x3a, 0x5e), 1.2));
    p.setBrush(QColor(0x3d, 0x6a, 0xa8));
    p.drawPath(disk);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe8, 0xee, 0xf5));
    p.drawRect(QRectF(6.5, 4.2, 10, 6));
    p.setBrush(QColor(0x23, 0x3a, 0x5e));
    p.drawRect(QRectF(13.0, 5.0, 2.2, 4.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(6, 13, 12, 7), 1, 1);
}

void Frame(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kOutline, 1.1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(kWine);
    // The 3-unit title bar is inset by 0.55, half the 1.1 pen width, so it fills the frame just
    // inside its outline.
    p.drawRect(QRectF(r.left() + 0.55, r.top() + 0.55, r.width() - 1.1, 3.0));
}

// Three 13 × 10 frames, each moved 3 across and 4 down, with later frames drawn over earlier ones;
// the last ends at (21.5, 20.5).
void CascadePicture(QPainter& p) {
    Frame(p, QRectF(2.5, 2.5, 13, 10));
    Frame(p, QRectF(5.5, 6.5, 13, 10));
    Frame(p, QRectF(8.5, 10.5, 13, 10));
}

// Two 19-wide frames, from y 2.5 to 11 and from 12.5 to 21, leaving a 1.5 gap.
void TileHorizontalPicture(QPainter& p) {
    Frame(p, QRectF(2.5, 2.5, 19, 8.5));
    Frame(p, QRectF(2.5, 12.5, 19, 8.5));
}

void TileVerticalPicture(QPainter& p) {
    Frame(p, QRectF(2.5, 2.5, 8.5, 19));
    Frame(p, QRectF(12.5, 2.5, 8.5, 19));
}

} // namespace

// Each call draws the pixmaps anew; any name not listed gives a null QIcon.
QIcon CommandIcon(const QString& name) {
    if (name == QLatin1String("FileNew"))
        return DrawnIcon(NewPicture);
    if (name == QLatin1String("FileOpen"))
        return DrawnIcon(OpenPicture);
    if (name == QLatin1String("FileSave"))
        return DrawnIcon(SavePicture);
    if (name == QLatin1String("WindowCascade"))
        return DrawnIcon(CascadePicture);
    if (name == QLatin1String("WindowTileHorizontal"))
        return DrawnIcon(TileHorizontalPicture);
    if (name == QLatin1String("WindowTileVertical"))
        return DrawnIcon(TileVerticalPicture);
    return {};
}

QIcon ProductIcon() {
    return DrawnIcon([](QPainter& p) {
        QLinearGradient g(0, 0, 24, 24);
        g.setColorAt(0, QColor(0x7a, 0x14, 0x3c));
        g.setColorAt(1, QColor(0x3a, 0x0c, 0x3a));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 5, 5);
        // The glass is fitted into an 18 × 20 area of the tile, leaving margins of 3 across and 2
        // down.
        PaintProductPicture(p, QRectF(3, 2, 18, 20));
    });
}

void PaintProductPicture(QPainter& p, const QRectF& frame) {
    // The picture is laid out in a 100 × 140 box, centred in the frame.
    const double scale = std::min(frame.width() / 100.0, frame.height() / 140.0);
    // save and restore return the caller's painter state, transform and render hint included.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(frame.center().x() - 50 * scale, frame.center().y() - 70 * scale);
    p.scale(scale, scale);

    // Shadow of the foot.
    QRadialGradient shadow(QPointF(50, 134), 34);
    shadow.setColorAt(0, QColor(0, 0, 0, 90));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(50, 134), 34, 6);

    // The bowl and the wine in it.
    QPainterPath bowl;
    bowl.moveTo(20, 8);
    bowl.cubicTo(14, 40, 18, 70, 50, 78);
    bowl.cubicTo(82, 70, 86, 40, 80, 8);
    bowl.closeSubpath();
    // The wine's surface is a gentle curve at about y 38 between x 17.2 and 82.8. The bowl is
    // drawn after it with a translucent fill, so the glass lies over the wine.
    QPainterPath wine;
    wine.moveTo(17.2, 38);
    wine.cubicTo(17.5, 58, 26, 73, 50, 78);
    wine.cubicTo(74, 73, 82.5, 58, 82.8, 38);
    wine.cubicTo(62, 42, 38, 34, 17.2, 38);
    QLinearGradient red(0, 38, 0, 78);
    red.setColorAt(0, kWineLight);
    red.setColorAt(1, QColor(0x5a, 0x0c, 0x24));
    p.setBrush(red);
    p.drawPath(wine);
    p.setPen(QPen(QColor(255, 255, 255, 210), 2.2));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawPath(bowl);

    // Stem and foot.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRect(QRectF(48, 78, 4, 48));
    p.drawEllipse(QPointF(50, 128), 24, 5);

    // A highlight on the glass.
    p.setPen(QPen(QColor(255, 255, 255, 150), 3, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree: the arc starts at 150° and spans 50°.
    p.drawArc(QRectF(24, 10, 30, 58), 150 * 16, 50 * 16);
    p.restore();
}

} // namespace orva::app
