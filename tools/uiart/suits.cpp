#include "tools/uiart/suits.h"

#include <QTransform>

namespace gridwell {
namespace {

// Each sign is drawn in a unit square, y pointing down, then mapped to its box.
QPainterPath UnitHeart() {
    QPainterPath p;
    p.moveTo(0.5, 0.98);
    p.cubicTo(0.40, 0.82, 0.0, 0.60, 0.0, 0.30);
    p.cubicTo(0.0, 0.10, 0.13, 0.01, 0.27, 0.01);
    p.cubicTo(0.39, 0.01, 0.47, 0.08, 0.5, 0.19);
    p.cubicTo(0.53, 0.08, 0.61, 0.01, 0.73, 0.01);
    p.cubicTo(0.87, 0.01, 1.0, 0.10, 1.0, 0.30);
    p.cubicTo(1.0, 0.60, 0.60, 0.82, 0.5, 0.98);
    p.closeSubpath();
    return p;
}

QPainterPath UnitDiamond() {
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.quadTo(0.64, 0.27, 0.88, 0.5);
    p.quadTo(0.64, 0.73, 0.5, 1.0);
    p.quadTo(0.36, 0.73, 0.12, 0.5);
    p.quadTo(0.36, 0.27, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

// The flared foot shared by spades and clubs.
QPainterPath UnitStem() {
    QPainterPath p;
    p.moveTo(0.46, 0.62);
    p.lineTo(0.54, 0.62);
    p.quadTo(0.56, 0.90, 0.74, 1.0);
    p.lineTo(0.26, 1.0);
    p.quadTo(0.44, 0.90, 0.46, 0.62);
    p.closeSubpath();
    return p;
}

QPainterPath UnitSpade() {
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.cubicTo(0.62, 0.17, 1.0, 0.36, 1.0, 0.60);
    p.cubicTo(1.0, 0.76, 0.88, 0.84, 0.75, 0.84);
    p.cubicTo(0.64, 0.84, 0.55, 0.78, 0.5, 0.70);
    p.cubicTo(0.45, 0.78, 0.36, 0.84, 0.25, 0.84);
    p.cubicTo(0.12, 0.84, 0.0, 0.76, 0.0, 0.60);
    p.cubicTo(0.0, 0.36, 0.38, 0.17, 0.5, 0.0);
    p.closeSubpath();
    return p.united(UnitStem());
}

QPainterPath UnitClub() {
    constexpr double r = 0.225;
    QPainterPath p;
    p.addEllipse(QPointF(0.5, 0.245), r, r);
    QPainterPath left;
    left.addEllipse(QPointF(0.235, 0.575), r, r);
    QPainterPath right;
    right.addEllipse(QPointF(0.765, 0.575), r, r);
    QPainterPath middle;
    middle.addEllipse(QPointF(0.5, 0.52), 0.12, 0.12);
    return p.united(left).united(right).united(middle).united(UnitStem());
}

}  // namespace

QPainterPath SuitPath(Suit suit, const QRectF& box) {
    QPainterPath unit;
    switch (suit) {
        case Suit::Clubs:
            unit = UnitClub();
            break;
        case Suit::Diamonds:
            unit = UnitDiamond();
            break;
        case Suit::Hearts:
            unit = UnitHeart();
            break;
        case Suit::Spades:
            unit = UnitSpade();
            break;
    }
    QTransform toBox;
    toBox.translate(box.left(), box.top());
    toBox.scale(box.width(), box.height());
    return toBox.map(unit);
}

bool IsRed(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts;
}

}  // namespace gridwell
