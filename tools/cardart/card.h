// SPDX-License-Identifier: GPL-3.0-or-later
// What every card shares: its size and its outline.
#pragma once

#include <QImage>
#include <QRgb>

#include "deckpix/card_numbers.h"

namespace gridwell::cardart {

// A white (or `paper`) card with its black outline. The outline's four corner
// pixels are black, and so is the pixel diagonally inside each, which rounds
// the corners once the game paints the four corner pixels in the table's
// colour.
QImage BlankCard(QRgb paper);

}  // namespace gridwell::cardart
