// SPDX-License-Identifier: GPL-3.0-or-later
// The game program: the splash window, then the main window and its
// start-up; the program ends when the main window's shutdown ends the event
// loop, or at once when start-up fails.
#include <QApplication>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/best_score_command.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/services/splash_window.h"
#include "ui/services/termination_watch.h"
#include "ui/window_start.h"

int main(int argc, char** argv) {
    using namespace gridwell;
    // A command that answers on standard output runs before any window or
    // display is touched.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    if (const std::optional<int> status = RunBestScoreCommand(arguments, std::cout, std::cerr)) {
        return *status;
    }
    QApplication app(argc, argv);
    // Closing the last window is not the end: the main window's shutdown is.
    QApplication::setQuitOnLastWindowClosed(false);
    Program program;
    std::unique_ptr<MainWindow> window;
    TerminationWatch termination([&] {
        if (window) {
            window->close();
        } else {
            QCoreApplication::exit(0);
        }
    });
    int result = 0;
    auto loadMainWindow = [&] {
        window = std::make_unique<MainWindow>(program);
        if (!LoadMainWindow(*window)) {
            result = 1;
            QCoreApplication::exit(1);
        }
    };
    // The splash window sets AppFolder and, two seconds on, closes and loads
    // the main window.
    SplashWindow splash(program, loadMainWindow);
    const int loopResult = QApplication::exec();
    window.reset();
    return result != 0 ? result : loopResult;
}
