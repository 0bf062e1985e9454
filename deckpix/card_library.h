// SPDX-License-Identifier: GPL-3.0-or-later
// The state and drawing of the card library, behind its C exports.
#pragma once

#include <cstdint>

#include "deckpix/card_numbers.h"

namespace gridwell::deckpix {

inline constexpr int32_t kLastCard = 51;  // the king of spades

class CardLibrary {
  public:
    // Loads both images into the drawing layer; releases them on destruction.
    CardLibrary();
    ~CardLibrary();
    CardLibrary(const CardLibrary&) = delete;
    CardLibrary& operator=(const CardLibrary&) = delete;

    int32_t Init();
    int32_t Term();
    int32_t Size(int32_t* width, int32_t* height) const;
    int32_t SetDefBack(int32_t back);
    int32_t BackDraw(uint32_t dc, int32_t x, int32_t y, int32_t back, uint32_t colour) const;
    int32_t CardDraw(uint32_t dc, int32_t x, int32_t y, int32_t card, int32_t mode,
                     uint32_t colour) const;

  private:
    // Copies the cell at (sx, sy) of `image` to (x, y), inverts it when asked,
    // then paints the corners.
    void DrawCell(uint32_t dc, int32_t x, int32_t y, uint32_t image, int32_t sx, int32_t sy,
                  bool invert, uint32_t colour) const;

    bool initialised_ = false;
    int32_t defaultBack_ = 54;
    uint32_t faces_ = 0;
    uint32_t backs_ = 0;
};

}  // namespace gridwell::deckpix
