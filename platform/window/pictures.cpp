/*
 * Reads picture files through Qt and builds mouse cursors from them, taking the hotspot from text
 * entries stored in the image.
 */
#include "platform/window/pictures.h"

#include <QPixmap>

namespace gridwell::win {

QImage LoadPicture(const std::string& path) {
    QImage image;
    image.load(QString::fromStdString(path));
    return image;
}

QCursor LoadCursorPicture(const std::string& path) {
    const QImage image = LoadPicture(path);
    // An unreadable file gives a null image, so the plain arrow stands in for it.
    if (image.isNull()) {
        return QCursor(Qt::ArrowCursor);
    }
    // A missing or non-numeric entry converts to 0, which puts the hotspot at the left or top
    // edge.
    const int x = image.text(QStringLiteral("HotspotX")).toInt();
    const int y = image.text(QStringLiteral("HotspotY")).toInt();
    return QCursor(QPixmap::fromImage(image), x, y);
}

}  // namespace gridwell::win
