// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardart/suits.h"

namespace gridwell::cardart {
namespace {

// Describes each suit sign as a path in a 100 x 100 box with y growing downwards, and turns it
// into a sprite of the wanted size. SuitPath chooses the shape and SuitSprite passes it to
// Rasterise, whose defaults ask for half coverage and copy the left half onto the right.
QPainterPath Heart() {
    QPainterPath p;
    p.moveTo(50, 100);
    p.cubicTo(34, 80, 0, 60, 0, 30);
    p.cubicTo(0, 10, 14, 0, 27, 0);
    p.cubicTo(39, 0, 47, 8, 50, 18);
    p.cubicTo(53, 8, 61, 0, 73, 0);
    p.cubicTo(86, 0, 100, 10, 100, 30);
    p.cubicTo(100, 60, 66, 80, 50, 100);
    p.closeSubpath();
    return p;
}

QPainterPath Diamond() {
    QPainterPath p;
    p.moveTo(50, 0);
    // The control point lies slightly inside the straight side, whose midpoint is (73, 25), so the
    // sides bend inwards.
    p.quadTo(72, 30, 96, 50);
    p.quadTo(72, 70, 50, 100);
    p.quadTo(28, 70, 4, 50);
    p.quadTo(28, 30, 50, 0);
    p.closeSubpath();
    return p;
}

QPainterPath Spade() {
    QPainterPath p;
    p.moveTo(50, 0);
    p.cubicTo(62, 18, 100, 36, 100, 60);
    p.cubicTo(100, 76, 88, 84, 76, 84);
    p.cubicTo(66, 84, 58, 79, 54, 72);
    // From the 8-wide neck at y = 72 the stem flares to 44 units at the base, x from 28 to 72.
    p.cubicTo(55, 86, 62, 95, 72, 100);
    p.lineTo(28, 100);
    p.cubicTo(38, 95, 45, 86, 46, 72);
    p.cubicTo(42, 79, 34, 84, 24, 84);
    p.cubicTo(12, 84, 0, 76, 0, 60);
    p.cubicTo(0, 36, 38, 18, 50, 0);
    p.closeSubpath();
    return p;
}

QPainterPath Club() {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.addEllipse(QPointF(50, 25), 25, 25);
    p.addEllipse(QPointF(24, 60), 24, 24);
    p.addEllipse(QPointF(76, 60), 24, 24);
    p.addRect(40, 40, 20, 22);
    QPainterPath stem;
    stem.moveTo(46, 55);
    stem.cubicTo(46, 80, 40, 94, 28, 100);
    stem.lineTo(72, 100);
    stem.cubicTo(60, 94, 54, 80, 54, 55);
    stem.closeSubpath();
    p.addPath(stem);
    return p;
}

}  // namespace

QPainterPath SuitPath(int suit) {
    switch (suit) {
        case kClubs:
            return Club();
        case kDiamonds:
            return Diamond();
        case kHearts:
            return Heart();
        // Any value other than the three above draws a spade, not just kSpades.
        default:
            return Spade();
    }
}

Sprite SuitSprite(int suit, int width, int height) {
    return Rasterise(SuitPath(suit), width, height);
}

bool IsRed(int suit) {
    return suit == kDiamonds || suit == kHearts;
}

}  // namespace gridwell::cardart
