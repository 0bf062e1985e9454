// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/raster.h"

#include <algorithm>
#include <vector>

namespace gridwell::gdi::detail {
namespace {

// One axis of a clipped span: [begin, end) in destination coordinates.
struct Span {
    int64_t begin;
    int64_t end;
    bool Empty() const { return begin >= end; }
};

// Never an inverted span: callers loop from begin to end.
Span Clip(int64_t at, int64_t length, int64_t limit) {
    const int64_t begin = std::max<int64_t>(at, 0);
    const int64_t end = std::min<int64_t>(at + std::max<int64_t>(length, 0), limit);
    return {begin, std::max(begin, end)};
}

QRect ToRect(Span xs, Span ys) {
    if (xs.Empty() || ys.Empty()) {
        return {};
    }
    return QRect(static_cast<int>(xs.begin), static_cast<int>(ys.begin),
                 static_cast<int>(xs.end - xs.begin), static_cast<int>(ys.end - ys.begin));
}

QRgb* Row(QImage& image, int64_t y) {
    return reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
}
const QRgb* Row(const QImage& image, int64_t y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(static_cast<int>(y)));
}

// The source coordinate whose pixel is nearest the centre of destination
// pixel i of n, mapping n pixels onto m starting at `from`.
int64_t NearestSource(int64_t i, int64_t n, int64_t from, int64_t m) {
    return from + ((2 * i + 1) * m) / (2 * n);
}

}  // namespace

QRect CopyPixels(QImage& dst, int64_t x, int64_t y, int64_t w, int64_t h, const QImage& src,
                 int64_t sx, int64_t sy) {
    // Clip to the destination, then to where the source exists.
    Span xs = Clip(x, w, dst.width());
    Span ys = Clip(y, h, dst.height());
    const Span srcXs = Clip(sx, w, src.width());
    const Span srcYs = Clip(sy, h, src.height());
    xs = {std::max(xs.begin, srcXs.begin + x - sx), std::min(xs.end, srcXs.end + x - sx)};
    ys = {std::max(ys.begin, srcYs.begin + y - sy), std::min(ys.end, srcYs.end + y - sy)};
    const QRect changed = ToRect(xs, ys);
    if (changed.isEmpty()) {
        return {};
    }
    for (int64_t row = ys.begin; row < ys.end; ++row) {
        std::copy_n(Row(src, row - y + sy) + (xs.begin - x + sx), xs.end - xs.begin,
                    Row(dst, row) + xs.begin);
    }
    return changed;
}

QRect StretchPixels(QImage& dst, int64_t x, int64_t y, int64_t w, int64_t h, const QImage& src,
                    int64_t sx, int64_t sy, int64_t sw, int64_t sh) {
    if (w < 1 || h < 1 || sw < 1 || sh < 1) {
        return {};
    }
    // The mapping only grows along each axis, so the pixels whose source
    // exists form one span per axis: narrow the clipped spans to it.
    auto narrow = [](Span span, int64_t at, int64_t n, int64_t from, int64_t m, int64_t limit) {
        while (!span.Empty() && NearestSource(span.begin - at, n, from, m) < 0) {
            ++span.begin;
        }
        while (!span.Empty() && NearestSource(span.end - 1 - at, n, from, m) >= limit) {
            --span.end;
        }
        return span;
    };
    const Span xs = narrow(Clip(x, w, dst.width()), x, w, sx, sw, src.width());
    const Span ys = narrow(Clip(y, h, dst.height()), y, h, sy, sh, src.height());
    const QRect changed = ToRect(xs, ys);
    if (changed.isEmpty()) {
        return {};
    }
    std::vector<int64_t> sourceColumn(static_cast<size_t>(xs.end - xs.begin));
    for (int64_t col = xs.begin; col < xs.end; ++col) {
        sourceColumn[col - xs.begin] = NearestSource(col - x, w, sx, sw);
    }
    for (int64_t row = ys.begin; row < ys.end; ++row) {
        const QRgb* in = Row(src, NearestSource(row - y, h, sy, sh));
        QRgb* out = Row(dst, row);
        for (int64_t col = xs.begin; col < xs.end; ++col) {
            out[col] = in[sourceColumn[col - xs.begin]];
        }
    }
    return changed;
}

QRect InvertPixels(QImage& dst, int64_t x, int64_t y, int64_t w, int64_t h) {
    const Span xs = Clip(x, w, dst.width());
    const Span ys = Clip(y, h, dst.height());
    for (int64_t row = ys.begin; row < ys.end; ++row) {
        QRgb* out = Row(dst, row);
        for (int64_t col = xs.begin; col < xs.end; ++col) {
            out[col] ^= 0x00FFFFFFu;
        }
    }
    return ToRect(xs, ys);
}

QRect FillPixels(QImage& dst, int64_t x, int64_t y, int64_t w, int64_t h, QRgb rgb) {
    const Span xs = Clip(x, w, dst.width());
    const Span ys = Clip(y, h, dst.height());
    for (int64_t row = ys.begin; row < ys.end; ++row) {
        std::fill(Row(dst, row) + xs.begin, Row(dst, row) + xs.end, rgb);
    }
    return ToRect(xs, ys);
}

}  // namespace gridwell::gdi::detail
