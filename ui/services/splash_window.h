// SPDX-License-Identifier: GPL-3.0-or-later
// The splash window, the first window of the program: the splash picture,
// borderless, white and centred on the screen, out of the task bar, while
// the program starts. Making it fixes AppFolder; two seconds later it closes
// and hands over to the main window, once.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

namespace gridwell {

struct Program;

inline constexpr int kSplashMilliseconds = 2000;

// The folder of the running program file, ending in "/".
std::string RunningProgramFolder();

class SplashWindow final : public QWidget {
  public:
    // Sets program.AppFolder to `programFolder`, shows the splash picture
    // from it and starts the two seconds, after which it closes and runs
    // `loadMainWindow`.
    SplashWindow(Program& program, std::function<void()> loadMainWindow,
                 const std::string& programFolder = RunningProgramFolder());
    ~SplashWindow() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void HandOver();

    std::function<void()> loadMainWindow_;
    QImage picture_;
    QTimer timer_;
};

}  // namespace gridwell
