// SPDX-License-Identifier: GPL-3.0-or-later
// Raster operations on RGB32 images (internal to the layer). Each clips to
// the images it is given and returns the destination rectangle it changed.
#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>

namespace gridwell::gdi::detail {

// 0x00BBGGRR <-> the image's 0xFFRRGGBB.
constexpr QRgb ToQRgb(uint32_t colour) {
    return 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}
constexpr uint32_t ToColour(QRgb rgb) {
    return ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
}

// A plain copy of a w x h rectangle from (sx, sy) of `src` to (x, y) of `dst`.
// `src` must not share pixels with `dst`.
QRect CopyPixels(QImage& dst, int64_t x, int64_t y, int64_t w, int64_t h, const QImage& src,
                 int64_t sx, int64_t sy);

// Nearest-pixel resampling of the rectangle `from` of `src` onto `to` of `dst`.
QRect StretchPixels(QImage& dst, int64_t x, int64_t y, int64_t w, int64_t h, const QImage& src,
                    int64_t sx, int64_t sy, int64_t sw, int64_t sh);

QRect InvertPixels(QImage& dst, int64_t x, int64_t y, int64_t w, int64_t h);

QRect FillPixels(QImage& dst, int64_t x, int64_t y, int64_t w, int64_t h, QRgb rgb);

}  // namespace gridwell::gdi::detail
