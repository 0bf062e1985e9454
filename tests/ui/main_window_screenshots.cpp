// SPDX-License-Identifier: GPL-3.0-or-later
// Takes pictures of the main window as a player sees it, for looking at:
//   xvfb-run -a quadix_screenshots <folder>
// writes quadix-midgame.png (seven cards placed) and quadix-finished.png (a
// finished game laid out again by its result button, the boxes scored) and
// quadix-heels.png (a game whose starter is a jack, with its note).
// Not a test: it asserts nothing, it shows.
#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <random>

#include "game/deal.h"
#include "scoring/hand_scorer.h"
#include "tests/support/program_folder.h"
#include "tests/support/screenshots.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/window_start.h"

namespace gridwell {
namespace {

bool Save(QWidget& window, const QString& path) {
    shots::Settle(300);
    return shots::SaveWindow(window, path);
}

int Total(const GameState& state) {
    int total = state.StarterRank == 11 ? 2 : 0;
    for (int16_t hand = 1; hand <= kHands; ++hand) {
        total += ScoreHand(state, HandKind::Row, hand) + ScoreHand(state, HandKind::Column, hand);
    }
    return total;
}

// The best of `trials` random arrangements of the deal, and its total.
std::pair<Solution, int> BestOf(const GameState& game, int trials, uint32_t seed) {
    std::mt19937 shuffle(seed);
    Solution best{};
    int bestTotal = -1;
    std::array<GridPosition, kSquares> squares{};
    std::iota(squares.begin(), squares.end(), GridPosition{0});
    for (int trial = 0; trial < trials; ++trial) {
        std::shuffle(squares.begin(), squares.end(), shuffle);
        GameState copy = game;
        copy.ResetGame(false);
        Solution solution{};
        for (int k = 1; k <= kMoves; ++k) {
            solution[k] = squares[k - 1];
            copy.PlaceCardFromSolution(solution[k]);
        }
        const int total = Total(copy);
        if (total > bestTotal) {
            best = solution;
            bestTotal = total;
        }
    }
    return {best, bestTotal};
}

}  // namespace
}  // namespace gridwell

int main(int argc, char** argv) {
    using namespace gridwell;
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    const int32_t game = argc > 2 ? std::atoi(argv[2]) : 2024;

    Program program;
    program.AppFolder = testing_support::ProgramFolder();
    // Each window is shut down in turn; the program goes on to the next.
    program.EndProgram = [] {};
    {
        MainWindow window(program);
        if (!LoadMainWindow(window, {game})) {
            return 1;
        }
        const auto [mine, myTotal] = BestOf(program.Game.State(), 4000, 7);
        // The computer searches meanwhile, at the strength of the preferences.
        shots::Settle(1500);

        for (int k = 1; k <= 7; ++k) {
            window.Place(mine[k]);
        }
        bool saved = Save(window, folder + "/quadix-midgame.png");
        for (int k = 8; k <= kMoves; ++k) {
            window.Place(mine[k]);
        }
        window.LayOut(ResultKind::Player);
        const std::optional<GameResult> computer = program.Game.Result(ResultKind::Computer);
        std::printf("player %d, computer %d\n", myTotal, computer ? computer->Total : 0);
        saved = Save(window, folder + "/quadix-finished.png") && saved;
        window.Shutdown();
        if (!saved) {
            return 1;
        }
    }
    {
        Random random;
        int32_t jackGame = 1;
        while (RankOf(DeckFromGameNumber(jackGame, random)[kSquares]) != 11) {
            ++jackGame;
        }
        MainWindow window(program);
        if (!LoadMainWindow(window, {jackGame})) {
            return 1;
        }
        const Solution mine = BestOf(program.Game.State(), 4000, 5).first;
        shots::Settle(1500);
        for (int k = 1; k <= kMoves; ++k) {
            window.Place(mine[k]);
        }
        const bool saved = Save(window, folder + "/quadix-heels.png");
        window.Shutdown();
        if (!saved) {
            return 1;
        }
    }
    return 0;
}
