// SPDX-License-Identifier: GPL-3.0-or-later
// The plaques behind the score texts around the grid.
#include <QLinearGradient>
#include <QPainter>

#include "tools/uiart/art.h"

namespace gridwell {

// An ivory plaque with a dark rim and a soft bevel. The rim is one pixel so
// that boxes laid one pixel over each other share a single dividing line; the
// middle is kept light and even so black text stays easy to read anywhere.
QImage MakeScoreBox(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient ivory(0, 0, 0, height);
    ivory.setColorAt(0.0, QColor(253, 250, 238));
    ivory.setColorAt(1.0, QColor(238, 229, 204));
    painter.fillRect(image.rect(), ivory);

    const int right = width - 1;
    const int bottom = height - 1;
    painter.setPen(QColor(255, 255, 250));
    painter.drawLine(1, 1, right - 1, 1);
    painter.drawLine(1, 1, 1, bottom - 1);
    painter.setPen(QColor(206, 192, 156));
    painter.drawLine(2, bottom - 1, right - 1, bottom - 1);
    painter.drawLine(right - 1, 2, right - 1, bottom - 1);
    // A fine inlaid line three pixels in: the plaque's frame.
    painter.setPen(QColor(222, 208, 172));
    painter.drawRect(3, 3, width - 7, height - 7);
    painter.setPen(QColor(0, 72, 72));
    painter.drawRect(0, 0, width - 1, height - 1);
    return image;
}

}  // namespace gridwell
