// Draws the product icon as PNG files for the desktop's icon theme:
//     orva-render-icon OUTPUT_FOLDER SIZE...
// writes OUTPUT_FOLDER/SIZE/orva.png for every size.

#include "app/shell/icons.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: orva-render-icon OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0)
            return 2;
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // The window icon's drawing, in vector form at every size: a rounded
        // wine-red square with the glass in it, laid out in a 24 x 24 box.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 24.0, size / 24.0);
        QLinearGradient g(0, 0, 24, 24);
        g.setColorAt(0, QColor(0x7a, 0x14, 0x3c));
        g.setColorAt(1, QColor(0x3a, 0x0c, 0x3a));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 5, 5);
        orva::app::PaintProductPicture(p, QRectF(3, 2, 18, 20));
        p.end();
        const QString folder = QDir(out).filePath(QString::number(size));
        if (!QDir().mkpath(folder) ||
            !image.save(QDir(folder).filePath(QStringLiteral("orva.png"))))
            return 1;
    }
    return 0;
}
