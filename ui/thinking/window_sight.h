// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the player can see a window: shown, not minimised and exposed. A
// window is not exposed behind a locked screen or on another workspace on
// the systems that say so (an expose event of an empty region, as X11 window
// managers and Wayland compositors send). The computer's search pauses while
// nobody can see the main window.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>

class QWidget;

namespace gridwell {

class WindowSight final : public QObject {
  public:
    // Watches the top-level `window` as a child of it, and calls `changed`
    // on the window's thread each time the answer changes. Until its first
    // showing the window counts as seen: one being built hides nothing.
    WindowSight(QWidget& window, std::function<void(bool seen)> changed);

    bool Seen() const { return seen_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void WatchNativeWindow();
    void Update();

    QWidget& window_;
    std::function<void(bool)> changed_;
    // Made when the window is first shown, and made anew by some changes of
    // its flags.
    QPointer<QWindow> native_;
    bool shownOnce_ = false;
    // As the last expose event said; a window shown is taken to be exposed
    // until the system says otherwise.
    bool exposed_ = true;
    bool seen_ = true;
};

}  // namespace gridwell
