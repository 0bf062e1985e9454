// SPDX-License-Identifier: GPL-3.0-or-later
// What every card shares: its size and its outline.
#pragma once

#include <QImage>
#include <QRgb>

namespace gridwell::cardart {

inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;

// A white (or `paper`) card with its black outline. The outline's four corner
// pixels are black, and so is the pixel diagonally inside each, which rounds
// the corners once the game paints the four corner pixels in the table's
// colour.
QImage BlankCard(QRgb paper);

}  // namespace gridwell::cardart
