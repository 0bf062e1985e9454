// SPDX-License-Identifier: GPL-3.0-or-later
// The game program: the splash window, then the main window and its
// start-up; the program ends when the main window's shutdown ends the event
// loop, or at once when start-up fails.
#include <QApplication>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/command_line.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/services/splash_window.h"
#include "ui/services/termination_watch.h"
#include "ui/window_start.h"

int main(int argc, char** argv) {
    using namespace gridwell;
    // An option answers on standard output before any window or display is
    // touched; only a command line without one opens the game.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    std::string programName = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "";
    if (programName.empty()) {
        programName = "quadix";
    }
    if (const std::optional<int> status =
            RunCommandLine(programName, arguments, std::cout, std::cerr)) {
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
