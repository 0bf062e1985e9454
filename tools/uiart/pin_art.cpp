// SPDX-License-Identifier: GPL-3.0-or-later
// The push pin that holds the breakdown note to the table.
#include <QPainter>
#include <QRadialGradient>

#include "tools/uiart/art.h"

namespace gridwell {

QImage MakePin() {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF head(12.0, 11.0);

    // A soft shadow falling down and to the right onto the note.
    for (int i = 0; i < 6; ++i) {
        const double r = 8.5 - i * 0.9;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(60, 50, 0, 22));
        painter.drawEllipse(head + QPointF(2.6, 3.0), r, r * 0.92);
    }

    // The rim of the cap, then its dome, lit from the top left.
    painter.setBrush(QColor(120, 16, 20));
    painter.drawEllipse(head, 7.6, 7.6);
    QRadialGradient dome(head + QPointF(-2.2, -2.4), 8.5);
    dome.setColorAt(0.0, QColor(255, 120, 112));
    dome.setColorAt(0.45, QColor(214, 38, 40));
    dome.setColorAt(1.0, QColor(140, 18, 22));
    painter.setBrush(dome);
    painter.drawEllipse(head, 6.6, 6.6);

    // The knob on top and its shine.
    QRadialGradient knob(head + QPointF(-1.0, -1.2), 3.6);
    knob.setColorAt(0.0, QColor(255, 150, 140));
    knob.setColorAt(1.0, QColor(178, 26, 30));
    painter.setBrush(knob);
    painter.drawEllipse(head, 3.0, 3.0);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawEllipse(head + QPointF(-3.0, -3.2), 1.7, 1.2);
    return image;
}

}  // namespace gridwell
