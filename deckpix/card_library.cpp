// SPDX-License-Identifier: GPL-3.0-or-later
#include "deckpix/card_library.h"

#include "deckpix/card_images.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"

namespace gridwell::deckpix {
namespace {

// Draws cards by copying cells out of two sheet images, faces and backs, which are loaded at
// construction and deleted at destruction. Init and Term only switch a flag; sizing, choosing a
// default back and drawing return 0 while it is off. CardDraw passes back mode on to BackDraw, and
// both turn a number into a sheet cell for DrawCell to copy.
bool IsBack(int32_t back) {
    return back >= kFirstCardBack && back <= kLastCardBack;
}

}  // namespace

CardLibrary::CardLibrary() {
    const auto faces = FacesBitmapFile();
    const auto backs = BacksBitmapFile();
    faces_ = gdi::LoadBitmapResource(faces.data(), faces.size());
    backs_ = gdi::LoadBitmapResource(backs.data(), backs.size());
}

CardLibrary::~CardLibrary() {
    gdiDeleteObject(faces_);
    gdiDeleteObject(backs_);
}

int32_t CardLibrary::Init() {
    initialised_ = true;
    return 1;
}

int32_t CardLibrary::Term() {
    initialised_ = false;
    return 1;
}

int32_t CardLibrary::Size(int32_t* width, int32_t* height) const {
    if (!initialised_) {
        return 0;
    }
    if (width != nullptr) {
        *width = kCardWidth;
    }
    if (height != nullptr) {
        *height = kCardHeight;
    }
    return 1;
}

int32_t CardLibrary::SetDefBack(int32_t back) {
    if (!initialised_ || !IsBack(back)) {
        return 0;
    }
    defaultBack_ = back;
    return 1;
}

int32_t CardLibrary::BackDraw(uint32_t dc, int32_t x, int32_t y, int32_t back,
                              uint32_t colour) const {
    if (!initialised_) {
        return 0;
    }
    // SetDefBack keeps the default in range, so the cell is within 0..15. Back 62 gives cell 9:
    // column 1, row 1, copied from (71, 96).
    const int32_t cell = (IsBack(back) ? back : defaultBack_) - kFirstCardBack;
    DrawCell(dc, x, y, backs_, (cell % 8) * kCardWidth, (cell / 8) * kCardHeight, false, colour);
    return 1;
}

int32_t CardLibrary::CardDraw(uint32_t dc, int32_t x, int32_t y, int32_t card, int32_t mode,
                              uint32_t colour) const {
    if (!initialised_) {
        return 0;
    }
    // Must come before the clamp below, which would turn every back number into 51.
    if (mode == kBackMode) {
        return BackDraw(dc, x, y, card, colour);
    }
    // No caller passes a negative code; the ace of clubs is as good as any.
    const int32_t face = card > kLastCard ? kLastCard : (card < 0 ? 0 : card);
    // Codes run through four suits before the next rank: 51 is column 12, row 3, copied from (852,
    // 288).
    DrawCell(dc, x, y, faces_, (face / 4) * kCardWidth, (face % 4) * kCardHeight,
             mode == kInvertedMode, colour);
    return 1;
}

void CardLibrary::DrawCell(uint32_t dc, int32_t x, int32_t y, uint32_t image, int32_t sx,
                           int32_t sy, bool invert, uint32_t colour) const {
    const uint32_t memory = gdiCreateCompatibleDC(dc);
    const uint32_t previous = gdiSelectObject(memory, image);
    gdiBitBlt(dc, x, y, kCardWidth, kCardHeight, memory, sx, sy);
    // Inverting comes before the corners, which would otherwise lose the table's colour.
    if (invert) {
        gdiInvertRect(dc, x, y, kCardWidth, kCardHeight);
    }
    if (colour != 0) {
        // The outline's black corners take the table's colour, so the card
        // looks rounded on it.
        const uint32_t table = colour & 0x00FFFFFFu;
        gdiSetPixel(dc, x, y, table);
        gdiSetPixel(dc, x + kCardWidth - 1, y, table);
        gdiSetPixel(dc, x + kCardWidth - 1, y + kCardHeight - 1, table);
        gdiSetPixel(dc, x, y + kCardHeight - 1, table);
    }
    // Deselects the shared sheet before its temporary context goes, since later draws select it
    // again.
    gdiSelectObject(memory, previous);
    gdiDeleteDC(memory);
}

}  // namespace gridwell::deckpix
