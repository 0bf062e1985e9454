// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the game for the tests that need real processes (a kill, two
// copies at once): it starts as the program does, on whatever platform Qt is
// given -- the player's folders from the environment, the kept game resumed
// or a random deal, SIGTERM and SIGHUP watched -- does what its arguments
// say, and prints what happened, one line each:
//   record_run PROGRAM_FOLDER [place SQUARE...] [finish] [wait | quit]
//   start game N squares S...   after start-up: the deal and its cards
//   told TEXT                   each message box, answered OK
//   ready                       the commands are done
//   ended                       the event loop is over
// "wait" runs the event loop until a signal ends the program; "quit" leaves
// by Exit, as Ctrl+Q does. Not a test by itself.
#include <QApplication>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/services/message_box.h"
#include "ui/services/termination_watch.h"
#include "ui/window_start.h"

namespace {

using namespace gridwell;

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string OneLine(std::string text) {
    for (char& c : text) {
        c = c == '\n' ? ' ' : c;
    }
    return text;
}

std::string Board(const GameState& state) {
    std::string line = "start game " + std::to_string(state.GameNumber) + " squares";
    for (int k = 1; k <= state.MoveCount; ++k) {
        line += " " + std::to_string(state.MoveLog[k].Position);
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: record_run PROGRAM_FOLDER [place S...] [finish] [wait|quit]\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ScopedMessageBoxAnswer boxes([](const MessageBoxRequest& request) {
        Say("told " + OneLine(request.Text.toStdString()));
        return QMessageBox::Ok;
    });
    Program program;
    program.AppFolder = AsAppFolder(argv[1]);
    bool ended = false;
    program.EndProgram = [&] {
        ended = true;
        QCoreApplication::exit(0);
    };
    MainWindow window(program);
    TerminationWatch termination([&] { window.close(); });
    if (!LoadMainWindow(window)) {
        return 1;
    }
    QCoreApplication::processEvents();
    Say(Board(program.Game.State()));

    const std::vector<std::string> words(argv + 2, argv + argc);
    std::string last = "quit";
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] == "finish") {
            for (GridPosition square = 0; square < kSquares; ++square) {
                window.Place(square);
            }
        } else if (words[i] == "place") {
            while (i + 1 < words.size() &&
                   std::isdigit(static_cast<unsigned char>(words[i + 1][0]))) {
                const auto square = static_cast<GridPosition>(std::atoi(words[++i].c_str()));
                window.Place(square);
            }
        } else {
            last = words[i];
        }
    }
    QCoreApplication::processEvents();
    Say("ready");
    if (last == "wait") {
        QApplication::exec();
    } else {
        window.Menus().Exit->trigger();
    }
    Say(ended ? "ended" : "not ended");
    return ended ? 0 : 1;
}
