// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/gdi.h"

#include "platform/gdi/drawing.h"
#include "platform/gdi/raster.h"

using gridwell::gdi::detail::HandleTable;
using gridwell::gdi::detail::ToColour;
using gridwell::gdi::detail::ToQRgb;

namespace {

constexpr int32_t kLargestSide = 16384;
// Cannot be mistaken for a colour that gdiSetPixel returns, because the top byte of those is
// cleared.
constexpr uint32_t kNoPixel = 0xFFFFFFFFu;

// Every surface made here is RGB32, four bytes to a pixel, which DrawClipped relies on when it
// steps to a part's first pixel. Qt gives a null image when it cannot allocate the pixels, so the
// caller has to test for that.
QImage BlackImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    if (!image.isNull()) {
        image.fill(0xFF000000u);
    }
    return image;
}

// Expects the table's lock to be held.
bool ZeroOrLiveDc(HandleTable& table, uint32_t dc) {
    return dc == 0 || table.FindDeviceContext(dc) != nullptr;
}

}  // namespace

extern "C" {

uint32_t gdiCreateCompatibleDC(uint32_t dc) {
    HandleTable& table = HandleTable::Instance();
    auto lock = table.Lock();
    if (!ZeroOrLiveDc(table, dc)) {
        return 0;
    }
    return table.AddDeviceContext(BlackImage(1, 1), false);
}

uint32_t gdiCreateCompatibleBitmap(uint32_t dc, int32_t width, int32_t height) {
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
        return 0;
    }
    QImage image = BlackImage(width, height);  // outside the lock: it may be large
    if (image.isNull()) {
        return 0;
    }
    HandleTable& table = HandleTable::Instance();
    auto lock = table.Lock();
    // The handle can only be checked under the lock, so a stale `dc` is noticed after the image is
    // made; the image is then simply dropped.
    if (!ZeroOrLiveDc(table, dc)) {
        return 0;
    }
    return table.AddBitmap(std::move(image));
}

uint32_t gdiSelectObject(uint32_t dc, uint32_t bitmap) {
    HandleTable& table = HandleTable::Instance();
    auto lock = table.Lock();
    auto* context = table.FindDeviceContext(dc);
    auto* incoming = table.FindBitmap(bitmap);
    if (context == nullptr || incoming == nullptr || context->window) {
        return 0;
    }
    // A device context's own bitmap may go back only into that context, even while it is
    // deselected. Selected elsewhere, it would be erased with its owner and leave the other
    // context pointing at a dead id.
    const bool foreign = incoming->owner != 0 && incoming->owner != dc;
    const bool elsewhere = incoming->selectedInto != 0 && incoming->selectedInto != dc;
    if (foreign || elsewhere) {
        return 0;
    }
    const uint32_t previous = context->selected;
    // Clearing before setting matters when `bitmap` is already the selected one: the mark ends as
    // `dc`. The other way round it would end as 0, and gdiDeleteObject would accept a bitmap still
    // in use.
    table.FindBitmap(previous)->selectedInto = 0;
    incoming->selectedInto = dc;
    context->selected = bitmap;
    return previous;
}

int32_t gdiDeleteDC(uint32_t dc) {
    HandleTable& table = HandleTable::Instance();
    auto lock = table.Lock();
    auto* context = table.FindDeviceContext(dc);
    if (context == nullptr) {
        return 0;
    }
    // A caller's bitmap becomes deletable or selectable again here. `context` points into the
    // table, so the entry for `dc` is erased last, after both ids have been read from it.
    table.FindBitmap(context->selected)->selectedInto = 0;
    table.Erase(context->own);
    table.Erase(dc);
    return 1;
}

int32_t gdiDeleteObject(uint32_t bitmap) {
    HandleTable& table = HandleTable::Instance();
    auto lock = table.Lock();
    auto* object = table.FindBitmap(bitmap);
    if (object == nullptr || object->selectedInto != 0 || object->owner != 0) {
        return 0;
    }
    table.Erase(bitmap);
    return 1;
}

int32_t gdiBitBlt(uint32_t dst, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t src,
                  int32_t sx, int32_t sy) {
    return gridwell::gdi::detail::DrawFrom(dst, src,
                                           [&](QImage& to, QPoint at, const QImage& from) {
                                               // Only the destination moves into the part's
                                               // coordinates: with a part starting at (10, 20), x =
                                               // 15 becomes 5. The source position stays, since
                                               // `from` is the whole image.
                                               return gridwell::gdi::detail::CopyPixels(
                                                   to, x - at.x(), y - at.y(), w, h, from, sx, sy);
                                           });
}

int32_t gdiStretchBlt(uint32_t dst, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t src,
                      int32_t sx, int32_t sy, int32_t sw, int32_t sh) {
    return gridwell::gdi::detail::DrawFrom(
        dst, src, [&](QImage& to, QPoint at, const QImage& from) {
            // The full w and h go to each part, so the scale is the same however the clip cuts the
            // destination.
            return gridwell::gdi::detail::StretchPixels(to, x - at.x(), y - at.y(), w, h, from, sx,
                                                        sy, sw, sh);
        });
}

int32_t gdiInvertRect(uint32_t dc, int32_t x, int32_t y, int32_t w, int32_t h) {
    // The rectangles of a QRegion do not overlap, so no pixel is inverted twice, which would
    // restore it.
    return gridwell::gdi::detail::DrawOn(dc, [&](QImage& image, QPoint at) {
        return gridwell::gdi::detail::InvertPixels(image, x - at.x(), y - at.y(), w, h);
    });
}

uint32_t gdiSetPixel(uint32_t dc, int32_t x, int32_t y, uint32_t colour) {
    bool inside = false;
    const bool live = gridwell::gdi::detail::DrawOn(dc, [&](QImage& image, QPoint at) {
        const QRect changed =
            gridwell::gdi::detail::FillPixels(image, x - at.x(), y - at.y(), 1, 1, ToQRgb(colour));
        // Runs once per clip part, so a hit must survive later parts that miss. A pixel outside
        // the clip hits none and gives kNoPixel.
        inside = inside || !changed.isEmpty();
        return changed;
    });
    return live && inside ? (colour & 0x00FFFFFFu) : kNoPixel;
}

uint32_t gdiGetPixel(uint32_t dc, int32_t x, int32_t y) {
    HandleTable& table = HandleTable::Instance();
    auto lock = table.Lock();
    const QImage* image = table.SurfaceOf(dc);
    // Reading ignores the clip; only the surface's edges count.
    if (image == nullptr || x < 0 || y < 0 || x >= image->width() || y >= image->height()) {
        return kNoPixel;
    }
    return ToColour(image->pixel(x, y));
}

}  // extern "C"
