// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shipped/pictures.h"

#include <QPixmap>

#include "platform/shipped/shipped_files.h"

namespace gridwell {

// Loads pictures and cursors, with a fallback for each so that a bad file never stops the game.
// Bytes that cannot be read or decoded give a null image, which LoadCursorPicture turns into the
// plain arrow.
QImage LoadPicture(const std::string& path) {
    const std::optional<QByteArray> bytes = ReadShippedFile(path, kMaxPictureBytes);
    if (!bytes) {
        return QImage();
    }
    QImage image;
    if (!image.loadFromData(*bytes)) {
        qCWarning(lcShippedFiles, "%s is not a picture; going on without it", path.c_str());
    }
    return image;
}

QCursor LoadCursorPicture(const std::string& path) {
    const QImage image = LoadPicture(path);
    if (image.isNull()) {
        return QCursor(Qt::ArrowCursor);
    }
    // The hotspot comes from text entries stored in the picture. A missing or non-numeric entry
    // converts to 0, the left or top edge.
    const int x = image.text(QStringLiteral("HotspotX")).toInt();
    const int y = image.text(QStringLiteral("HotspotY")).toInt();
    return QCursor(QPixmap::fromImage(image), x, y);
}

}  // namespace gridwell
