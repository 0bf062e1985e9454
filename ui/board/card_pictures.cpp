// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/card_pictures.h"

#include "deckpix/card_picture.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"

namespace gridwell {

// Keeps card pictures so that repeated requests need no new drawing. Picture holds faces and backs
// by card and mode, while ShrunkFace scales down what Face returns and holds small pictures for
// one height and size at a time. Both return references into this object's own storage.
const QImage& CardPictures::Picture(int32_t card, int32_t mode) {
    const auto key = std::make_pair(card, mode);
    auto found = drawn_.find(key);
    if (found == drawn_.end() && !deckpix_.Loaded()) {
        // One member serves every picture asked for without the library, so the next such call
        // overwrites what an earlier reference shows.
        unloaded_ = CardPicture(deckpix_, card, mode);
        return unloaded_;
    }
    if (found == drawn_.end()) {
        found = drawn_.emplace(key, CardPicture(deckpix_, card, mode)).first;
    }
    return found->second;
}

const QImage& CardPictures::ShrunkFace(int32_t card, int height, QSize size) {
    // Another height or size empties the set, so references returned earlier end here.
    if (height != shrunkHeight_ || size != shrunkSize_) {
        shrunk_.clear();
        shrunkHeight_ = height;
        shrunkSize_ = size;
    }
    auto found = shrunk_.find(card);
    if (found != shrunk_.end()) {
        return found->second;
    }
    const uint32_t source = gdiCreateCompatibleDC(0);
    const uint32_t face = gdi::CreateBitmapFromImage(Face(card));
    const uint32_t sourceStock = gdiSelectObject(source, face);
    const uint32_t target = gdiCreateCompatibleDC(0);
    const uint32_t small = gdiCreateCompatibleBitmap(target, size.width(), size.height());
    const uint32_t targetStock = gdiSelectObject(target, small);
    gdiStretchBlt(target, 0, 0, size.width(), size.height(), source, 0, 0, kCardWidth, height);
    QImage shrunk = gdi::SurfaceImage(target).copy();
    // The former bitmaps are selected back before the deletes, since GDI does not delete a bitmap
    // that is still selected.
    gdiSelectObject(target, targetStock);
    gdiSelectObject(source, sourceStock);
    gdiDeleteObject(small);
    gdiDeleteObject(face);
    gdiDeleteDC(target);
    gdiDeleteDC(source);
    return shrunk_.emplace(card, std::move(shrunk)).first->second;
}

}  // namespace gridwell
