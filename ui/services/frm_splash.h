// SPDX-License-Identifier: GPL-3.0-or-later
// frmSplash: the first window of the program. It stands, borderless, white
// and centred on the screen, out of the task bar, while the program starts;
// loading it fixes AppFolder, and two seconds later its timer hands over to
// the main window. The main window's start-up closes it.
#pragma once

#include <QTimer>

#include <functional>
#include <string>

#include "platform/window/controls.h"
#include "platform/window/form.h"

namespace gridwell {

struct Program;

inline constexpr const char* kSplashWindowName = "frmSplash";
inline constexpr int kSplashMilliseconds = 2000;

// The folder of the running program file, ending in "/".
std::string RunningProgramFolder();

class frmSplash final : public win::Form {
  public:
    // Load: sets program.AppFolder to `programFolder`, shows the splash
    // picture from it, shows itself and starts tmrSplash. At the timer's
    // first tick it stops the timer and runs `loadMainWindow`.
    frmSplash(Program& program, std::function<void()> loadMainWindow,
              const std::string& programFolder = RunningProgramFolder());
    ~frmSplash() override;

    win::Image* imgSplashLogo = nullptr;
    QTimer tmrSplash;

  private:
    void OnSplashTick();

    std::function<void()> loadMainWindow_;
};

}  // namespace gridwell
