// SPDX-License-Identifier: GPL-3.0-or-later
// Suit signs as vector outlines, so they stay crisp at every size without
// depending on which fonts the machine has. They are the deck's own outlines,
// so a sign in a window picture looks like the one on the cards.
#pragma once

#include <QPainterPath>
#include <QRectF>

namespace gridwell {

enum class Suit { Clubs, Diamonds, Hearts, Spades };

// The outline of a suit sign fitted into box (the sign takes the box's size;
// callers pass a box of a sensible aspect, about 1 : 1.05).
QPainterPath SuitPath(Suit suit, const QRectF& box);

bool IsRed(Suit suit);

}  // namespace gridwell
