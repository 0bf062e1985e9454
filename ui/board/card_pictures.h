// SPDX-License-Identifier: GPL-3.0-or-later
// The cards as the card library draws them, each drawn once and kept: the
// table paints from these pictures, so a repaint asks nothing of the library.
#pragma once

#include <QImage>

#include <cstdint>
#include <map>
#include <utility>

#include "deckpix/deckpix_binding.h"

namespace gridwell {

class CardPictures {
  public:
    // `deckpix` must outlive this object.
    explicit CardPictures(const DeckpixBinding& deckpix) : deckpix_(deckpix) {}

    // Card `card` (0..51) face up, or back `back` (53..68), at the library's
    // size, its corners on the table colour. A card not drawn before the
    // library was released is black (and not kept).
    const QImage& Face(int32_t card) { return Picture(card, kFaceMode); }
    const QImage& Back(int32_t back) { return Picture(back, kBackMode); }
    // The top `height` rows of card `card`'s face shrunk to `size`, as the
    // library's stretched copy shrinks them (the Show Starter Card preview).
    const QImage& ShrunkFace(int32_t card, int height, QSize size);

  private:
    const QImage& Picture(int32_t card, int32_t mode);

    const DeckpixBinding& deckpix_;
    std::map<std::pair<int32_t, int32_t>, QImage> drawn_;
    std::map<int32_t, QImage> shrunk_;
    int shrunkHeight_ = 0;
    QSize shrunkSize_;
    QImage unloaded_;
};

}  // namespace gridwell
