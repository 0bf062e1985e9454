// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/statistics_figures.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace gridwell {
namespace {

// Rounds to one decimal: 87.25 becomes four characters, 87.96 becomes "88.0". The size passed to
// snprintf keeps longer text within the array, cut short.
std::string OneDecimal(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f", value);
    return text.data();
}

// An empty chart's scale, 0 to 20: room for a first total of the usual kind.
constexpr int kEmptyChartStep = 5;

// With `markHints`, a game in which the player took a hint says so.
std::string TotalsList(const std::deque<FinishedGame>& games, int FinishedGame::*total,
                       bool markHints) {
    // `total` picks which side's totals are listed. The separator goes before every entry but the
    // first, giving for example "87, 102 with a hint, 95".
    std::string list;
    for (const FinishedGame& game : games) {
        list += (list.empty() ? "" : ", ") + std::to_string(game.*total) +
                (markHints && game.HintTaken ? " with a hint" : "");
    }
    return list;
}

int RoundedUp(int value, int multiple) {
    // Whole-number division drops the remainder: 33 to a multiple of 5 is 37 / 5 * 5 = 35, while
    // 35 stays 35. Meant for values of 0 or more.
    return (value + multiple - 1) / multiple * multiple;
}

}  // namespace

std::string FigureSpeech(const std::string& name, const std::string& value) {
    return name + ": " + value;
}

std::vector<StatisticsFigure> StatisticsFigures(const GameStatistics& statistics) {
    // Before the first finished game there is no average, best or latest total, and "-" keeps them
    // apart from a real total of 0.
    const bool any = statistics.Finished > 0;
    const double share = ShareOfBestPercent(statistics);
    // The statistics window pairs these with its labels by position and finds labels by these
    // names, so every figure is listed even when it has no value. A negative share stands for
    // none.
    return {
        {"Games started", std::to_string(statistics.Started)},
        {"Games finished", std::to_string(statistics.Finished)},
        {"Average total", any ? OneDecimal(AverageTotal(statistics)) : "-"},
        {"Best total", any ? std::to_string(statistics.Best) : "-"},
        {"Latest total", any ? std::to_string(statistics.Latest) : "-"},
        {"Share of the best possible", share < 0 ? "-" : OneDecimal(share) + "%"},
        {"Finished with a hint", std::to_string(statistics.HintedGames)},
    };
}

std::string ResultsText(const Results& results) {
    return std::to_string(results.Wins) + " won, " + std::to_string(results.Ties) + " tied, " +
           std::to_string(results.Losses) + " lost";
}

std::string ChartSummary(const std::deque<FinishedGame>& games) {
    if (games.empty()) {
        return "No finished game yet.";
    }
    const std::string yours = TotalsList(games, &FinishedGame::PlayerTotal, true);
    const std::string computers = TotalsList(games, &FinishedGame::ComputerTotal, false);
    if (games.size() == 1) {
        return "Your total of the last game: " + yours + "; the computer's: " + computers + ".";
    }
    return "Your totals of the last " + std::to_string(games.size()) +
           " games, oldest first: " + yours + "; the computer's: " + computers + ".";
}

int ChartScaleStep(const std::deque<FinishedGame>& games) {
    if (games.empty()) {
        return kEmptyChartStep;
    }
    int highest = 0;
    // Both sides share one scale, so the highest total of either counts; starting from 0 keeps the
    // result from going negative.
    for (const FinishedGame& game : games) {
        highest = std::max({highest, game.PlayerTotal, game.ComputerTotal});
    }
    // A quarter of the highest total, rounded up, so that four steps always reach it. A highest
    // total of 0 would give a step of 0, which max lifts to 1.
    const int step = std::max(1, RoundedUp(highest, 4) / 4);
    // Larger steps are rounded to rounder numbers. A highest total of 18 gives 5 and stays (top
    // 20); 130 gives 33, then 35 (top 140); 230 gives 58, then 75 (top 300).
    if (step > 50) {
        return RoundedUp(step, 25);
    }
    return step > 5 ? RoundedUp(step, 5) : step;
}

}  // namespace gridwell
