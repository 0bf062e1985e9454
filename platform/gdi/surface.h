// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing layer's C++ side for windows and for code that brings its own
// pictures. Handles are the same as those of the C interface (gdi.h).
//
// A window gets a surface: a device context that owns an image the size of
// its client area. Everything the game draws "on the window" (card library
// calls, copies, text) goes into that image through the handle; the widget
// paints from SurfaceImage() in its paint event and learns through its change
// listener which rectangle to repaint:
//
//     surface_ = gdi::CreateWindowSurface(641, 474, kTableColour);
//     gdi::SetChangeListener(surface_, [this](const QRect& r) { update(r); });
//     ...
//     void paintEvent(QPaintEvent* e) override {
//         QPainter(this).drawImage(e->rect(), gdi::SurfaceImage(surface_), e->rect());
//     }
//     ~Window() { gdiDeleteDC(surface_); }
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/gdi/export.h"
#include "platform/gdi/gdi.h"

namespace gridwell::gdi {

// A colour of the layer (0x00BBGGRR, as the card library takes the table's)
// as Qt's.
inline QColor ToQColor(uint32_t colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// A window's device context, width x height pixels filled with `colour`
// (0x00BBGGRR). Its image stays selected: gdiSelectObject refuses it. Delete
// it with gdiDeleteDC. 0 for a size below 1 or above 16384.
GRIDWELL_GDI_API uint32_t CreateWindowSurface(int width, int height, uint32_t colour);

// Resizes a window's surface, keeping what overlaps the old image and filling
// the rest with `colour`. False when `dc` is not a window's surface.
GRIDWELL_GDI_API bool ResizeWindowSurface(uint32_t dc, int width, int height, uint32_t colour);

// The image selected into `dc` (a window's surface or a memory device
// context), shared, not copied: later drawing does not change what was
// returned. A null image when `dc` is not live.
GRIDWELL_GDI_API QImage SurfaceImage(uint32_t dc);

// Called on the drawing thread, after the layer's lock is released, with the
// rectangle each drawing call through `dc` changed. An empty function removes
// the listener. False when `dc` is not live.
using ChangeListener = std::function<void(const QRect& changed)>;
GRIDWELL_GDI_API bool SetChangeListener(uint32_t dc, ChangeListener listener);

// Limits every later drawing call through `dc` (copies onto it, fills, text,
// painters) to `region`, in the coordinates of its image, until RemoveClip:
// as a window's paint handler is kept to the area it was asked to repaint.
// An empty region lets nothing through. Reading (SurfaceImage, gdiGetPixel)
// and copies from `dc` are not limited. False when `dc` is not live.
GRIDWELL_GDI_API bool SetClip(uint32_t dc, const QRegion& region);
GRIDWELL_GDI_API bool RemoveClip(uint32_t dc);

GRIDWELL_GDI_API bool FillRect(uint32_t dc, const QRect& rect, uint32_t colour);

// Free drawing with a QPainter on the image selected into `dc` (pictures,
// lines, frames). `paint` must not call back into the layer. The listener
// hears of the whole surface. False when `dc` is not live.
GRIDWELL_GDI_API bool PaintWith(uint32_t dc, const std::function<void(QPainter&)>& paint);

// A new bitmap holding a copy of `image` (converted to RGB32); 0 for a null
// image.
GRIDWELL_GDI_API uint32_t CreateBitmapFromImage(const QImage& image);

// A new bitmap decoded from the bytes of a picture file (BMP or PNG), as a
// program's bitmap resources are; 0 when they do not decode.
GRIDWELL_GDI_API uint32_t LoadBitmapResource(const uint8_t* data, size_t size);

// Live device contexts and bitmaps, each device context's own bitmap
// included: what a leak check compares before and after.
GRIDWELL_GDI_API size_t LiveHandleCount();

}  // namespace gridwell::gdi
