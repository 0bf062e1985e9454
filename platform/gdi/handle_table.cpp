// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/handle_table.h"

namespace gridwell::gdi::detail {

// A local static is initialised once even if two threads make the first call together, so all
// callers share one mutex.
HandleTable& HandleTable::Instance() {
    static HandleTable* table = new HandleTable();
    return *table;
}

uint32_t HandleTable::NextId() {
    // Ids count up and wrap, skipping 0 and any still in use, so a released
    // id comes back only after four billion others.
    do {
        // After 0xFFFFFFFF the increment wraps to 0, which is skipped, so 1 is tried next.
        ++lastId_;
    } while (lastId_ == 0 || objects_.count(lastId_) != 0);
    return lastId_;
}

uint32_t HandleTable::AddBitmap(QImage image, uint32_t owner) {
    const uint32_t id = NextId();
    objects_.emplace(id, Bitmap{std::move(image), 0, owner});
    return id;
}

uint32_t HandleTable::AddDeviceContext(QImage surface, bool window) {
    const uint32_t dc = NextId();
    // Takes two ids: in a fresh table the context gets 1 and its bitmap 2, with owner and
    // selectedInto both 1.
    objects_.emplace(dc, DeviceContext{});
    const uint32_t bitmap = AddBitmap(std::move(surface), dc);
    std::get<Bitmap>(objects_.at(bitmap)).selectedInto = dc;
    auto& context = std::get<DeviceContext>(objects_.at(dc));
    context.selected = bitmap;
    context.own = bitmap;
    context.window = window;
    return dc;
}

Bitmap* HandleTable::FindBitmap(uint32_t handle) {
    auto it = objects_.find(handle);
    // An id of the other kind gives null as well. The pointer survives later insertions, but not
    // the erasing of its own entry.
    return it == objects_.end() ? nullptr : std::get_if<Bitmap>(&it->second);
}

DeviceContext* HandleTable::FindDeviceContext(uint32_t handle) {
    auto it = objects_.find(handle);
    return it == objects_.end() ? nullptr : std::get_if<DeviceContext>(&it->second);
}

QImage* HandleTable::SurfaceOf(uint32_t dc) {
    DeviceContext* context = FindDeviceContext(dc);
    if (context == nullptr) {
        return nullptr;
    }
    // Needs no null check, because a selected bitmap cannot be deleted on its own.
    return &FindBitmap(context->selected)->image;
}

}  // namespace gridwell::gdi::detail
