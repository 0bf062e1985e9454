// SPDX-License-Identifier: GPL-3.0-or-later
// A memory device context with a bitmap of its own selected, both released
// when it goes: a picture drawn in steps (a card shrunk, a corner cut out)
// leaves nothing behind.
#pragma once

#include <cstdint>

#include "platform/gdi/gdi.h"

namespace gridwell::gdi {

class MemoryBitmap {
  public:
    MemoryBitmap(uint32_t compatibleWith, int width, int height)
        : dc_(gdiCreateCompatibleDC(compatibleWith)),
          bitmap_(gdiCreateCompatibleBitmap(compatibleWith, width, height)),
          previous_(gdiSelectObject(dc_, bitmap_)) {}
    ~MemoryBitmap() {
        gdiSelectObject(dc_, previous_);
        gdiDeleteObject(bitmap_);
        gdiDeleteDC(dc_);
    }
    MemoryBitmap(const MemoryBitmap&) = delete;
    MemoryBitmap& operator=(const MemoryBitmap&) = delete;

    uint32_t Dc() const { return dc_; }

  private:
    uint32_t dc_;
    uint32_t bitmap_;
    uint32_t previous_;
};

}  // namespace gridwell::gdi
