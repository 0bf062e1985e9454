// SPDX-License-Identifier: GPL-3.0-or-later
// How every drawing call reaches its images (internal to the layer): under
// the table's lock, then the destination's change listener, outside it.
#pragma once

#include "platform/gdi/handle_table.h"

namespace gridwell::gdi::detail {

inline void Notify(const std::shared_ptr<const Listener>& listener, const QRect& changed) {
    if (listener && !changed.isEmpty()) {
        (*listener)(changed);
    }
}

// Runs `draw(QImage&) -> QRect` on the image selected into `dc`. False when
// `dc` is not a live device context.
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
        changed = draw(*image);
        listener = table.FindDeviceContext(dc)->listener;
    }
    Notify(listener, changed);
    return true;
}

// Runs `draw(QImage& dst, const QImage& src) -> QRect` from the image of
// `src` onto that of `dst`. When both are one image, `src` is a copy taken
// first, so overlapping copies read what was there before.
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
        if (to == from) {
            const QImage before = from->copy();
            changed = draw(*to, before);
        } else {
            changed = draw(*to, *from);
        }
        listener = table.FindDeviceContext(dst)->listener;
    }
    Notify(listener, changed);
    return true;
}

}  // namespace gridwell::gdi::detail
