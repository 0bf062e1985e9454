// SPDX-License-Identifier: GPL-3.0-or-later
// The pointing hand shown over everything the player can click.
#include <QPainter>
#include <QPainterPath>

#include "tools/uiart/art.h"

namespace gridwell {
namespace {

// The hand's outline on half-pixel lines so the one-pixel border stays sharp.
// The index finger points straight up; its tip is the hotspot.
QPainterPath HandOutline() {
    QPainterPath hand;
    hand.moveTo(8.5, 3.5);
    hand.quadTo(8.5, 1.5, 10.5, 1.5);
    hand.quadTo(12.5, 1.5, 12.5, 3.5);
    hand.lineTo(12.5, 11.5);  // the index finger
    hand.quadTo(12.5, 10.0, 14.5, 10.0);
    hand.quadTo(16.5, 10.0, 16.5, 12.0);  // middle knuckle
    hand.quadTo(16.5, 10.5, 18.5, 10.5);
    hand.quadTo(20.5, 10.5, 20.5, 12.5);  // ring knuckle
    hand.quadTo(20.5, 11.5, 22.5, 11.5);
    hand.quadTo(24.5, 11.5, 24.5, 13.5);  // little finger
    hand.lineTo(24.5, 20.5);
    hand.quadTo(24.5, 24.5, 21.5, 27.5);
    hand.lineTo(21.5, 30.5);  // wrist
    hand.lineTo(10.5, 30.5);
    hand.lineTo(10.5, 27.5);
    hand.quadTo(7.5, 25.0, 4.0, 19.0);  // heel of the thumb
    hand.quadTo(3.0, 17.0, 4.5, 16.0);
    hand.quadTo(6.0, 15.0, 8.5, 17.5);  // thumb tip resting on the palm
    hand.closeSubpath();
    return hand;
}

}  // namespace

QImage MakeCursor() {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath hand = HandOutline();
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(hand);

    // Creases between the folded fingers and the cuff line.
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1.0));
    painter.drawLine(QPointF(16.5, 12.0), QPointF(16.5, 16.0));
    painter.drawLine(QPointF(20.5, 12.5), QPointF(20.5, 16.0));
    painter.drawLine(QPointF(11.0, 27.5), QPointF(21.0, 27.5));
    return image;
}

}  // namespace gridwell
