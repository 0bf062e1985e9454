// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardart/card.h"

#include "tools/cardart/palette.h"

namespace gridwell::cardart {

// Fills the card with the paper colour, then draws the one-pixel outline and the four pixels
// inside its corners. The fill has to come first: a new QImage holds undefined pixels, and filling
// later would wipe out the outline.
QImage BlankCard(QRgb paper) {
    QImage card(kCardWidth, kCardHeight, QImage::Format_RGB32);
    card.fill(paper);
    const QRgb black = Face(kBlack);
    for (int x = 0; x < kCardWidth; ++x) {
        card.setPixel(x, 0, black);
        card.setPixel(x, kCardHeight - 1, black);
    }
    for (int y = 0; y < kCardHeight; ++y) {
        card.setPixel(0, y, black);
        card.setPixel(kCardWidth - 1, y, black);
    }
    card.setPixel(1, 1, black);
    card.setPixel(kCardWidth - 2, 1, black);
    card.setPixel(1, kCardHeight - 2, black);
    card.setPixel(kCardWidth - 2, kCardHeight - 2, black);
    return card;
}

}  // namespace gridwell::cardart
