// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/uiart/suits.h"

#include <QTransform>

#include "tools/cardart/suits.h"

namespace gridwell {

namespace {

// The deck's outlines are drawn in a 100 x 100 box.
constexpr double kOutlineBox = 100.0;

}  // namespace

QPainterPath SuitPath(Suit suit, const QRectF& box) {
    QTransform toBox;
    toBox.translate(box.left(), box.top());
    toBox.scale(box.width() / kOutlineBox, box.height() / kOutlineBox);
    return toBox.map(cardart::SuitPath(static_cast<int>(suit)));
}

bool IsRed(Suit suit) {
    return cardart::IsRed(static_cast<int>(suit));
}

}  // namespace gridwell
