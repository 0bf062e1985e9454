// SPDX-License-Identifier: GPL-3.0-or-later
// The four suit signs, drawn from one outline each at any size.
#pragma once

#include <QPainterPath>
#include <QRgb>

#include "tools/cardart/sprite.h"

namespace gridwell::cardart {

enum Suit : int { kClubs, kDiamonds, kHearts, kSpades };

// The outline of a suit sign in a 100 x 100 box.
QPainterPath SuitPath(int suit);

// The sign as a sprite of width x height ('#' ink), symmetric left to right.
Sprite SuitSprite(int suit, int width, int height);

bool IsRed(int suit);

}  // namespace gridwell::cardart
