// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/splash_window.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScreen>

#include "platform/accessibility/accessibility.h"
#include "platform/shipped/pictures.h"
#include "ui/program.h"

namespace gridwell {
namespace {

// The picture fills the window.
const QSize kSplashSize(300, 240);

// The picture with a thin frame drawn round its edge, which the borderless
// window lacks.
QImage Framed(QImage picture) {
    if (picture.isNull()) {
        return picture;
    }
    picture = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

}  // namespace

std::string RunningProgramFolder() {
    return AsAppFolder(QCoreApplication::applicationDirPath().toStdString());
}

SplashWindow::SplashWindow(Program& program, std::function<void()> loadMainWindow,
                           const std::string& programFolder)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      loadMainWindow_(std::move(loadMainWindow)) {
    program.AppFolder = AsAppFolder(programFolder);
    picture_ = Framed(LoadPicture(program.AppFolder + "splash.png"));
    setObjectName(QStringLiteral("frmSplash"));
    setAccessibleName(QStringLiteral("Gridwell"));
    SetAccessibleRole(*this, QAccessible::Window);
    setFixedSize(kSplashSize);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() -
             QPoint(kSplashSize.width() / 2, kSplashSize.height() / 2));
    }
    timer_.setSingleShot(true);
    // Two seconds, never a coarse timer's few percent fewer.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kSplashMilliseconds);
    connect(&timer_, &QTimer::timeout, this, [this] { HandOver(); });
    show();
    raise();
    activateWindow();
    timer_.start();
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, picture_);
}

void SplashWindow::HandOver() {
    // The main window's start-up shows its own messages when it fails: the
    // splash must be gone before them.
    close();
    if (loadMainWindow_) {
        loadMainWindow_();
    }
}

}  // namespace gridwell
