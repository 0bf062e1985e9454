// SPDX-License-Identifier: GPL-3.0-or-later
// How every drawing call reaches its images (internal to the layer): under
// the table's lock, then the destination's change listener, outside it.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>

#include <optional>

#include "platform/gdi/handle_table.h"

namespace gridwell::gdi::detail {

inline void Notify(const std::shared_ptr<const Listener>& listener, const QRect& changed) {
    if (listener && !changed.isEmpty()) {
        (*listener)(changed);
    }
}

// Runs `draw(QImage& part, QPoint origin) -> QRect` on each part of `image`
// that `clip` lets drawing reach, or once on the whole image when there is no
// clip. A part shares the image's pixels and starts at `origin` of it; draw
// works in the part's coordinates (its own minus origin) and returns the
// rectangle it changed there. The union of the changes, in the image's
// coordinates, comes back.
//
// Parts rather than a mask let every drawing call clip for nothing: each
// already keeps to the image it is given.
template <typename Draw>
QRect DrawClipped(QImage& image, const std::optional<QRegion>& clip, Draw& draw) {
    if (!clip) {
        return draw(image, QPoint());
    }
    QRect changed;
    for (const QRect& wanted : *clip) {
        const QRect part = wanted.intersected(image.rect());
        if (part.isEmpty()) {
            continue;
        }
        // bits() detaches the image once; later calls return the same pixels.
        uchar* first = image.bits() + static_cast<qsizetype>(part.y()) * image.bytesPerLine() +
                       static_cast<qsizetype>(part.x()) * 4;
        QImage view(first, part.width(), part.height(), image.bytesPerLine(), image.format());
        changed |= draw(view, part.topLeft()).translated(part.topLeft());
    }
    return changed;
}

// Runs `draw(QImage& part, QPoint origin) -> QRect` (as for DrawClipped) on
// the image selected into `dc`, within its clip. False when `dc` is not a
// live device context.
template <typename Draw>
bool DrawOn(uint32_t dc, Draw&& draw) {
    HandleTable& table = HandleTable::Instance();
    std::shared_ptr<const Listener> listener;
    QRect changed;
    {
        auto lock = table.Lock();
        QImage* image = table.SurfaceOf(dc);
        if (image == nullptr) {
            return false;
        }
        const DeviceContext& context = *table.FindDeviceContext(dc);
        changed = DrawClipped(*image, context.clip, draw);
        listener = context.listener;
    }
    Notify(listener, changed);
    return true;
}

// Runs `draw(QImage& dst, QPoint origin, const QImage& src) -> QRect` from
// the image of `src` onto each part of that of `dst` within its clip (origin
// as for DrawClipped; `src` keeps its own coordinates). When both are one
// image, `src` is a copy taken first, so overlapping copies read what was
// there before.
template <typename Draw>
bool DrawFrom(uint32_t dst, uint32_t src, Draw&& draw) {
    HandleTable& table = HandleTable::Instance();
    std::shared_ptr<const Listener> listener;
    QRect changed;
    {
        auto lock = table.Lock();
        QImage* to = table.SurfaceOf(dst);
        const QImage* from = table.SurfaceOf(src);
        if (to == nullptr || from == nullptr) {
            return false;
        }
        const QImage before = to == from ? from->copy() : QImage();
        const QImage& source = to == from ? before : *from;
        auto onto = [&](QImage& part, QPoint origin) { return draw(part, origin, source); };
        const DeviceContext& context = *table.FindDeviceContext(dst);
        changed = DrawClipped(*to, context.clip, onto);
        listener = context.listener;
    }
    Notify(listener, changed);
    return true;
}

}  // namespace gridwell::gdi::detail
