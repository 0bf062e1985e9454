// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the High Scores window for looking at, not a test:
//   highscores_screenshots <output folder>
// writes highscores_display.png (a filled table) and highscores_entry.png (a
// new total being entered at place 3). Run it under xvfb-run to see the real
// window frame; the offscreen platform gives the client area only.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <string>

#include "storage/high_score_record.h"
#include "tests/support/program_folder.h"
#include "tests/support/temp_folder.h"
#include "ui/scores/high_scores_dialog.h"

namespace {

using namespace gridwell;

std::string Row(int16_t place, const std::string& name, int16_t score) {
    HighScoreRecord record{place, PaddedPlayerName(name), score};
    std::string bytes;
    WriteHighScoreRecord(bytes, 1, record);
    return bytes;
}

// The window with its frame when a window system draws one.
QImage Grab(QWidget& window) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QScreen* screen = window.screen();
    const QRect frame = window.frameGeometry();
    if (screen != nullptr && qApp->platformName() != QLatin1String("offscreen")) {
        return screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
    }
    return window.grab().toImage();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    // A program folder of our own, with the banner and a filled table.
    const testing_support::TempFolder folder;
    folder.CopyIn(testing_support::ProgramFile("highscore.png"), "highscore.png");
    folder.Write(kHighScoreFileName, Row(1, "Margaret", 142) + Row(2, "Enter Name - #48211", 128) +
                                         Row(3, "Tom", 117) + Row(4, "Ann Lee", 96));
    const std::string& appFolder = folder.Path();

    QWidget mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("Gridwell - [Game #482]"));
    mainWindow.setGeometry(60, 60, 635, 436);
    mainWindow.show();

    HighScoreState state;
    HighScoresDialog& display = OpenHighScoresWindow(state, appFolder, 482, &mainWindow);
    const bool shotDisplay = Grab(display).save(out.filePath("highscores_display.png"));

    HighScoreFile file(appFolder);
    state.HighScoreRank = CheckHighScore(state, file, 120).Place;
    HighScoresDialog& entry = OpenHighScoresWindow(state, appFolder, 482, &mainWindow);
    const bool shotEntry = Grab(entry).save(out.filePath("highscores_entry.png"));

    if (!shotDisplay || !shotEntry) {
        std::fprintf(stderr, "cannot write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
