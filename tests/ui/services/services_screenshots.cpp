// SPDX-License-Identifier: GPL-3.0-or-later
// Takes pictures of the small windows for looking at:
//   xvfb-run -a services_screenshots <folder>
// writes thinking-expert.png (the thinking window during an Expert search),
// thinking-beside-board.png (the whole screen: the window beside the board),
// thinking-fixed.png (the window showing the deal in dealing order, the same
// picture every run), about-box.png, about-link.png (the box with the
// keyboard on its link), about-screen.png (the whole screen) and splash.png.
// Not a test: it asserts nothing, it shows.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include <cstdio>

#include "tests/support/program_folder.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/screenshots.h"
#include "tests/support/temp_folder.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/services/about_box.h"
#include "ui/services/splash_window.h"
#include "ui/window_start.h"

int main(int argc, char** argv) {
    using namespace gridwell;
    using shots::Save;
    using shots::SaveWindow;
    using shots::Settle;
    // The preferences of this run stay out of the user's own.
    const testing_support::TempFolder config;
    const testing_support::ScopedEnvironment configHome("XDG_CONFIG_HOME", config.Path());
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    const std::string programFolder = testing_support::ProgramFolder();

    Program program;
    program.EndProgram = [] {};
    bool saved = true;
    {
        SplashWindow splash(
            program, [] {}, programFolder);
        Settle(500);
        saved = SaveWindow(splash, folder + "/splash.png") && saved;
        splash.close();
    }
    {
        MainWindow window(program);
        if (!LoadMainWindow(window, {2024})) {
            return 1;
        }
        program.Search->StopComputerSearch();
        program.Game.SetComputerStrength(kExpert);
        program.Search->StartComputerSearch(program.Game.GameNumber(), kExpert);
        Settle(2500);
        std::printf(
            "best so far %d, caption \"%s\"\n", program.ThinkingFeed.ComputerBestScore(),
            program.Thinking.Window() ? qPrintable(program.Thinking.Window()->windowTitle()) : "");
        if (ThinkingWindow* thinking = program.Thinking.Window()) {
            saved = SaveWindow(*thinking, folder + "/thinking-expert.png") && saved;
        } else {
            std::printf("the thinking window is not open\n");
            saved = false;
        }
        saved =
            Save(window.screen()->grabWindow(0), folder + "/thinking-beside-board.png") && saved;
        program.Search->StopComputerSearch();
        Settle(300);  // the last new best reaches the window first
        if (ThinkingWindow* thinking = program.Thinking.Window()) {
            Solution inDealingOrder{};
            for (int k = 1; k <= kMoves; ++k) {
                inDealingOrder[k] = static_cast<GridPosition>(k - 1);
            }
            thinking->Draw(inDealingOrder);
            Settle(300);
            saved = SaveWindow(*thinking, folder + "/thinking-fixed.png") && saved;
        }

        QTimer::singleShot(500, [&] {
            if (auto* box = window.findChild<AboutBox*>()) {
                saved = SaveWindow(*box, folder + "/about-box.png") && saved;
                saved = Save(box->screen()->grabWindow(0), folder + "/about-screen.png") && saved;
                // Tab, as a player presses it: the style shows focus frames
                // once the keyboard has moved the focus.
                box->activateWindow();
                Settle(300);
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QApplication::sendEvent(box->focusWidget(), &tab);
                Settle(300);
                saved = SaveWindow(*box, folder + "/about-link.png") && saved;
                box->accept();
            }
        });
        window.OnAbout();
        program.Search->StopComputerSearch();
        window.Shutdown();
    }
    return saved ? 0 : 1;
}
