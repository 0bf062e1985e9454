// SPDX-License-Identifier: GPL-3.0-or-later
#include "deckpix/card_picture.h"

#include "platform/gdi/memory_bitmap.h"
#include "platform/gdi/surface.h"

namespace gridwell {

// Draws into a temporary bitmap and returns a deep copy, since the bitmap is destroyed on return
// and the picture must outlive it.
QImage CardPicture(const DeckpixBinding& deckpix, int32_t card, int32_t mode, QSize size) {
    const gdi::MemoryBitmap bitmap(0, size.width(), size.height());
    deckpix.ckCardDraw(bitmap.Dc(), 0, 0, card, mode, kTableColour);
    return gdi::SurfaceImage(bitmap.Dc()).copy();
}

}  // namespace gridwell
