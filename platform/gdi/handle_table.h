// SPDX-License-Identifier: GPL-3.0-or-later
// The one table of live device contexts and bitmaps (internal to the layer).
//
// Every public call locks the table for as long as it touches an image, so the
// layer can be used from any thread. Change listeners are returned to the
// caller to run after the lock is released, so a listener may call back in.
#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <variant>

namespace gridwell::gdi::detail {

using Listener = std::function<void(const QRect&)>;

struct Bitmap {
    QImage image;               // Format_RGB32
    uint32_t selectedInto = 0;  // the device context it is selected into, if any
    uint32_t owner = 0;         // the device context it belongs to, if any
};

struct DeviceContext {
    uint32_t selected = 0;        // always a live bitmap
    uint32_t own = 0;             // the bitmap it was born with; dies with it
    bool window = false;          // a window's surface: its own bitmap stays selected
    std::optional<QRegion> clip;  // where drawing may reach; everywhere when empty
    std::shared_ptr<const Listener> listener;
};

class HandleTable {
  public:
    // The process's table. It is never destroyed, so libraries that release
    // their bitmaps while the process exits still find it.
    static HandleTable& Instance();

    std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex_); }

    // Everything below expects the lock to be held.
    uint32_t AddBitmap(QImage image, uint32_t owner = 0);
    // A device context born with `surface` as its own, selected bitmap.
    uint32_t AddDeviceContext(QImage surface, bool window);
    Bitmap* FindBitmap(uint32_t handle);
    DeviceContext* FindDeviceContext(uint32_t handle);
    // The image selected into a device context; null when `dc` is not one.
    QImage* SurfaceOf(uint32_t dc);
    void Erase(uint32_t handle) { objects_.erase(handle); }
    size_t Size() const { return objects_.size(); }

  private:
    HandleTable() = default;
    uint32_t NextId();

    std::mutex mutex_;
    std::unordered_map<uint32_t, std::variant<Bitmap, DeviceContext>> objects_;
    uint32_t lastId_ = 0;
};

}  // namespace gridwell::gdi::detail
