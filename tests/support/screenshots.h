// SPDX-License-Identifier: GPL-3.0-or-later
// What the tools that take pictures of the windows for looking at share:
// letting the windows settle, grabbing what the screen shows, and writing the
// PNG and saying where it went. Run them under xvfb-run to see real window
// frames; on the offscreen platform they fall back to each widget's own
// drawing.
#pragma once

#include <QEventLoop>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace gridwell::shots {

// Lets timers, repaints and the window system's replies run for a while.
inline void Settle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Writes the picture and says so; false when there is none or it cannot be
// written.
inline bool Save(const QPixmap& shot, const QString& path) {
    const bool saved = !shot.isNull() && shot.save(path, "PNG");
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// The window's client area as the screen shows it.
inline bool SaveWindow(QWidget& window, const QString& path) {
    QScreen* screen = window.screen();
    const QPixmap shot = screen != nullptr ? screen->grabWindow(window.winId()) : QPixmap();
    return Save(shot.isNull() ? window.grab() : shot, path);
}

// The screen around the window's frame, `margin` pixels wider on every side,
// so that the frame and the windows over it show too.
inline bool SaveAround(QWidget& window, int margin, const QString& path) {
    QScreen* screen = window.screen();
    const QRect area = window.frameGeometry().adjusted(-margin, -margin, margin, margin);
    const QPixmap shot =
        screen != nullptr ? screen->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                          : QPixmap();
    return Save(shot.isNull() ? window.grab() : shot, path);
}

}  // namespace gridwell::shots
