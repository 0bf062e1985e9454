// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/services/frm_splash.h"

#include <QCoreApplication>
#include <QPainter>

#include "platform/window/pictures.h"
#include "platform/window/units.h"
#include "ui/program.h"

namespace gridwell {
namespace {

// Shows a borderless logo window and, after a timer interval, runs a callback that carries on the
// start-up. The constructor sets the program's folder first, because the picture's path is built
// from it, then shows the window and starts the timer. The tick runs the callback but leaves the
// window open.
constexpr int kLogoWidth = 300;
constexpr int kLogoHeight = 240;

win::FormDesign SplashDesign() {
    win::FormDesign design;
    design.Name = kSplashWindowName;
    design.Border = win::BorderStyle::None;
    design.ControlBox = false;
    design.ShowInTaskbar = false;
    // The picture fills the window.
    design.ClientSize = QSize(kLogoWidth, kLogoHeight);
    design.BackColor = win::kWhite;
    design.Position = win::StartUpPosition::CenterScreen;
    return design;
}

// The picture with a thin frame drawn round its edge, which the borderless
// window lacks.
QImage Framed(QImage picture) {
    // A painter cannot draw on a null image, so a missing picture passes through unframed.
    if (picture.isNull()) {
        return picture;
    }
    // QPainter cannot draw on indexed images, so the format is changed first.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setPen(QColor(128, 128, 128));
    // An outline one pixel wide reaches one pixel past its rectangle's size: at 300 by 240, the
    // reduced 299 by 239 puts the last lines on column 299 and row 239, still inside.
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return picture;
}

}  // namespace

std::string RunningProgramFolder() {
    return AsAppFolder(QCoreApplication::applicationDirPath().toStdString());
}

frmSplash::frmSplash(Program& program, std::function<void()> loadMainWindow,
                     const std::string& programFolder)
    : win::Form(SplashDesign()), loadMainWindow_(std::move(loadMainWindow)) {
    program.AppFolder = AsAppFolder(programFolder);
    imgSplashLogo = new win::Image(&Client());
    imgSplashLogo->Name = "imgSplashLogo";
    imgSplashLogo->Move(0, 0, kLogoWidth, kLogoHeight);
    imgSplashLogo->SetPicture(Framed(win::LoadPicture(program.AppFolder + "splash.png")));
    tmrSplash.setInterval(kSplashMilliseconds);
    QObject::connect(&tmrSplash, &QTimer::timeout, this, [this] { OnSplashTick(); });
    Show();
    tmrSplash.start();
}

frmSplash::~frmSplash() = default;

void frmSplash::OnSplashTick() {
    // A QTimer repeats by default; stopping it first keeps the callback from being run again, even
    // if it runs an event loop.
    tmrSplash.stop();
    if (loadMainWindow_) {
        loadMainWindow_();
    }
}

}  // namespace gridwell
