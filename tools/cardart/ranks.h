// SPDX-License-Identifier: GPL-3.0-or-later
// The rank letters of the card corners, drawn pixel by pixel: bold strokes
// two pixels wide, so they stay readable when a card is shown at 70 %.
#pragma once

#include "tools/cardart/sprite.h"

namespace gridwell::cardart {

// Rank 1..13 (ace .. king) as a '#' sprite, 10 pixels tall.
const Sprite& RankSprite(int rank);

}  // namespace gridwell::cardart
