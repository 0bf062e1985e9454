// SPDX-License-Identifier: GPL-3.0-or-later
// A plain playing card in the game's own simple style (white face, black
// outline, corner indices, pips in the usual places), for the splash and the
// icon. The real card faces come from the card library at run time.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

#include "tools/uiart/suits.h"

namespace gridwell {

struct CardSketch {
    int rank;  // 1..13
    Suit suit;
};

// Draws the card filling rect (cards are about 71 : 96).
void DrawSketchCard(QPainter& painter, const QRectF& rect, const CardSketch& card);

// The ink of a suit: a deep red or near-black.
QColor SuitInk(Suit suit);

}  // namespace gridwell
