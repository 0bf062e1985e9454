// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/thinking/window_sight.h"

#include <QEvent>
#include <QWidget>

namespace gridwell {

WindowSight::WindowSight(QWidget& window, std::function<void(bool seen)> changed)
    : QObject(&window), window_(window), changed_(std::move(changed)) {
    window_.installEventFilter(this);
}

bool WindowSight::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        switch (event->type()) {
            case QEvent::Show:
                // Restoring a window never shown yet sends a Show while the
                // window stays hidden: that is not its first showing.
                if (!window_.isVisible()) {
                    break;
                }
                shownOnce_ = true;
                WatchNativeWindow();
                Update();
                break;
            case QEvent::Hide:
            case QEvent::WindowStateChange:
                Update();
                break;
            default:
                break;
        }
    } else if (watched == native_ && event->type() == QEvent::Expose) {
        // Read from the window: the platform sets it before the event comes.
        exposed_ = native_->isExposed();
        Update();
    }
    return QObject::eventFilter(watched, event);
}

void WindowSight::WatchNativeWindow() {
    QWindow* native = window_.windowHandle();
    if (native == native_) {
        return;
    }
    if (native_ != nullptr) {
        native_->removeEventFilter(this);
    }
    native_ = native;
    if (native_ != nullptr) {
        native_->installEventFilter(this);
    }
}

void WindowSight::Update() {
    if (!shownOnce_) {
        return;
    }
    const bool seen = window_.isVisible() && !window_.isMinimized() && exposed_;
    if (seen != seen_) {
        seen_ = seen;
        changed_(seen);
    }
}

}  // namespace gridwell
