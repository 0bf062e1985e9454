// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the Statistics window for looking at, not a test:
//   statistics_screenshots <output folder>
// writes statistics_none.png (no game finished yet), statistics_one.png (one
// low total), statistics_three.png (three games) and statistics_full.png (as
// many games as the chart keeps). Run it under xvfb-run to see what the X
// platform draws; the offscreen platform gives each widget's own drawing.
#include <QApplication>
#include <QDir>

#include <cstdio>
#include <string>
#include <vector>

#include "storage/statistics_file.h"
#include "tests/support/screenshots.h"
#include "ui/statistics/frm_statistics.h"

namespace {

using namespace gridwell;

struct Shot {
    const char* file;
    std::vector<FinishedGame> games;
};

// A long record that repeats nothing for a while, so that the chart's lines
// cross and climb.
std::vector<FinishedGame> ManyGames() {
    std::vector<FinishedGame> games;
    for (int n = 0; n < static_cast<int>(kChartedGames) + 5; ++n) {
        const int player = 30 + (n * 37) % 45;
        const int computer = 35 + (n * 23) % 40;
        games.push_back({player, computer, n % kStrengthLevels, n % 3 == 0 ? -1 : player + 9});
    }
    return games;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    QWidget mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("Gridwell - [Game #482]"));
    mainWindow.setGeometry(60, 60, 635, 436);
    mainWindow.show();

    const std::vector<Shot> shots = {
        {"statistics_none.png", {}},
        {"statistics_one.png", {{7, 9, 0, 12}}},
        {"statistics_three.png", {{48, 52, 3, 60}, {61, 44, 3, -1}, {35, 35, 2, 40}}},
        {"statistics_full.png", ManyGames()},
    };
    bool saved = true;
    for (const Shot& shot : shots) {
        StatisticsFile file("");
        file.Apply([&shot](GameStatistics& figures) {
            for (const FinishedGame& game : shot.games) {
                CountStarted(figures);
                CountFinished(figures, game);
            }
        });
        frmStatistics window(file, &mainWindow);
        window.show();
        window.raise();
        window.activateWindow();
        shots::Settle(300);
        saved = shots::SaveWindow(window, out.filePath(shot.file)) && saved;
    }
    return saved ? 0 : 1;
}
