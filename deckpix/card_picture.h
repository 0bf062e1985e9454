// SPDX-License-Identifier: GPL-3.0-or-later
// A card as the library draws it, taken as a picture: for windows that show
// cards as Qt images (the card backs to choose from, the thinking window's
// thumbnails) and for tests and benchmarks that compare with what a window
// shows.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

#include <cstdint>

#include "deckpix/deckpix_binding.h"
#include "platform/gdi/surface.h"

namespace gridwell {

// The table the cards lie on, whose colour their corners are drawn in.
inline const QColor kTableQColor = gdi::ToQColor(kTableColour);

// `card` drawn in `mode` (kFaceMode or kBackMode) on the table colour, into
// a picture of `size` from the card's top left corner: a smaller size cuts
// the card off. A card the library does not draw (it is not loaded) leaves
// the picture black.
QImage CardPicture(const DeckpixBinding& deckpix, int32_t card, int32_t mode = kFaceMode,
                   QSize size = QSize(kCardWidth, kCardHeight));

}  // namespace gridwell
