// SPDX-License-Identifier: GPL-3.0-or-later
// What the Statistics window says, as text: one line per figure, each with
// the caption assistive technology reads with its value, the chart's totals
// in words and the steps of its scale, so the window only lays them out and
// a test reads them without looking at pixels.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "storage/game_statistics.h"

namespace gridwell {

struct StatisticsFigure {
    std::string Name;   // "Games finished"
    std::string Value;  // "3"
};

// What a screen reader says for a figure: "Games finished: 3".
std::string FigureSpeech(const std::string& name, const std::string& value);

// Started, finished, average, best, latest, share of the best possible.
std::vector<StatisticsFigure> StatisticsFigures(const GameStatistics& statistics);

// "2 won, 1 tied, 0 lost" at one strength.
std::string ResultsText(const Results& results);

// The chart's figures in words, oldest game first: "Your totals of the last
// 3 games, oldest first: 48, 61, 35; the computer's: 52, 44, 35." ("the last
// game" for one).
std::string ChartSummary(const std::deque<FinishedGame>& games);

// The step between the chart's grid lines: a whole number, so that every
// label of the scale is exact, and four steps reach the highest total shown.
// Steps above 5 are multiples of 5, above 50 multiples of 25; 5 with no
// game.
int ChartScaleStep(const std::deque<FinishedGame>& games);

}  // namespace gridwell
