// SPDX-License-Identifier: GPL-3.0-or-later
// The jacks, queens and kings: a framed, double-ended figure of each.
#pragma once

#include <QImage>

namespace gridwell::cardart {

// Paints the court panel of `rank` (11..13) and `suit` onto a blank card.
void DrawCourt(QImage& card, int rank, int suit);

}  // namespace gridwell::cardart
