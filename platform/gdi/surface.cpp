// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gdi/surface.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>

#include "platform/gdi/drawing.h"
#include "platform/gdi/raster.h"

namespace gridwell::gdi {
namespace {

// Makes and changes the device contexts and bitmaps behind integer handles, which live in one
// shared HandleTable. Functions that use the table directly hold its lock from lookup to last use,
// while fills and painters go through detail::DrawOn. New images are built before the lock is
// taken, and a failure on the way returns 0 or false with the table unchanged.
constexpr int kLargestSide = 16384;

using detail::HandleTable;
using detail::ToQRgb;

// Both limits are inclusive: 1 and 16384 pass, 0 and 16385 do not.
bool ValidSize(int width, int height) {
    return width >= 1 && height >= 1 && width <= kLargestSide && height <= kLargestSide;
}

// Null when Qt cannot allocate the pixels, so callers test the result before using it.
QImage FilledImage(int width, int height, uint32_t colour) {
    QImage image(width, height, QImage::Format_RGB32);
    if (!image.isNull()) {
        image.fill(ToQRgb(colour));
    }
    return image;
}

// Runs `change(DeviceContext&)` under the table's lock. False when `dc` is
// not a live device context.
template <typename Change>
bool ChangeDeviceContext(uint32_t dc, Change&& change) {
    HandleTable& table = HandleTable::Instance();
    auto lock = table.Lock();
    detail::DeviceContext* context = table.FindDeviceContext(dc);
    if (context == nullptr) {
        return false;
    }
    // Runs with the lock still held, so the entry cannot be removed under the pointer.
    change(*context);
    return true;
}

}  // namespace

uint32_t CreateWindowSurface(int width, int height, uint32_t colour) {
    if (!ValidSize(width, height)) {
        return 0;
    }
    QImage image = FilledImage(width, height, colour);
    if (image.isNull()) {
        return 0;
    }
    HandleTable& table = HandleTable::Instance();
    auto lock = table.Lock();
    return table.AddDeviceContext(std::move(image), true);
}

bool ResizeWindowSurface(uint32_t dc, int width, int height, uint32_t colour) {
    if (!ValidSize(width, height)) {
        return false;
    }
    // Built before the old surface is looked up: if allocation fails, the window keeps its
    // picture.
    QImage resized = FilledImage(width, height, colour);
    if (resized.isNull()) {
        return false;
    }
    // A shared owner of the listener, taken under the lock, keeps it alive if another thread
    // replaces it before Notify runs.
    std::shared_ptr<const detail::Listener> listener;
    {
        HandleTable& table = HandleTable::Instance();
        auto lock = table.Lock();
        auto* context = table.FindDeviceContext(dc);
        if (context == nullptr || !context->window) {
            return false;
        }
        QImage& image = table.FindBitmap(context->own)->image;
        // Passes the old size and lets CopyPixels clip it to the new one: from 641 x 474 to 300 x
        // 500, 300 x 474 pixels are kept and the 26 rows below stay `colour`.
        detail::CopyPixels(resized, 0, 0, image.width(), image.height(), image, 0, 0);
        // `image` refers to the table's own entry, so the handles stay the same and only the
        // pixels change.
        image = std::move(resized);
        listener = context->listener;
    }
    detail::Notify(listener, QRect(0, 0, width, height));
    return true;
}

QImage SurfaceImage(uint32_t dc) {
    HandleTable& table = HandleTable::Instance();
    auto lock = table.Lock();
    const QImage* image = table.SurfaceOf(dc);
    // The result is built before `lock` is released. It shares pixels until one side writes, when
    // Qt gives the writer its own copy.
    return image == nullptr ? QImage() : *image;
}

bool SetChangeListener(uint32_t dc, ChangeListener listener) {
    return ChangeDeviceContext(dc, [&](detail::DeviceContext& context) {
        // An empty function is stored as a null pointer, which means no listener.
        context.listener =
            listener ? std::make_shared<const detail::Listener>(std::move(listener)) : nullptr;
    });
}

bool SetClip(uint32_t dc, const QRegion& region) {
    // An empty region is stored like any other and blocks drawing; only reset() in RemoveClip
    // means no limit.
    return ChangeDeviceContext(dc, [&](detail::DeviceContext& context) { context.clip = region; });
}

bool RemoveClip(uint32_t dc) {
    return ChangeDeviceContext(dc, [](detail::DeviceContext& context) { context.clip.reset(); });
}

bool FillRect(uint32_t dc, const QRect& rect, uint32_t colour) {
    return detail::DrawOn(dc, [&](QImage& image, QPoint at) {
        // `at` is the point that falls on the image's pixel (0, 0): with `at` (10, 20), a
        // rectangle at (15, 30) is filled from (5, 10).
        return detail::FillPixels(image, rect.x() - at.x(), rect.y() - at.y(), rect.width(),
                                  rect.height(), ToQRgb(colour));
    });
}

bool PaintWith(uint32_t dc, const std::function<void(QPainter&)>& paint) {
    return detail::DrawOn(dc, [&](QImage& image, QPoint at) {
        QPainter painter(&image);
        painter.translate(-at);
        paint(painter);
        // Nothing records what `paint` touched, so the whole image counts as changed.
        return image.rect();
    });
}

uint32_t CreateBitmapFromImage(const QImage& image) {
    if (image.isNull() || !ValidSize(image.width(), image.height())) {
        return 0;
    }
    QImage copy = image.convertToFormat(QImage::Format_RGB32);
    if (copy.isNull()) {
        return 0;
    }
    // An image already in RGB32 comes back from convertToFormat sharing its pixels, which equal
    // addresses reveal.
    if (copy.constBits() == image.constBits()) {
        copy.detach();  // the bitmap must not share pixels with the caller
    }
    HandleTable& table = HandleTable::Instance();
    auto lock = table.Lock();
    return table.AddBitmap(std::move(copy));
}

uint32_t LoadBitmapResource(const uint8_t* data, size_t size) {
    if (data == nullptr || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
        return 0;
    }
    // Named by its signature and read without guessing, so that Qt's own
    // decoders take it: guessing loads every image plugin to ask them first.
    const char* format = nullptr;
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') {
        format = "BMP";
    } else if (size >= 8 && std::memcmp(data, "\x89PNG\r\n\x1a\n", 8) == 0) {
        format = "PNG";
    } else {
        return 0;
    }
    // Wraps the caller's bytes without copying; they are needed only until read() returns.
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // A failed decode gives a null image, which becomes 0 there, as does a picture over the size
    // limit.
    return CreateBitmapFromImage(reader.read());
}

size_t LiveHandleCount() {
    HandleTable& table = HandleTable::Instance();
    auto lock = table.Lock();
    return table.Size();
}

}  // namespace gridwell::gdi
