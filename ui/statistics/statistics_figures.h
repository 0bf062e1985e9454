// SPDX-License-Identifier: GPL-3.0-or-later
// What the Statistics window says, as text: one line per figure, each with
// the name assistive technology reads for it, so the window only lays them
// out and a test reads them without looking at pixels.
#pragma once

#include <string>
#include <vector>

#include "storage/game_statistics.h"

namespace gridwell {

struct StatisticsFigure {
    std::string Name;   // "Games finished"; also the accessible name
    std::string Value;  // "3"
};

// Started, finished, average, best, latest, share of the best possible.
std::vector<StatisticsFigure> StatisticsFigures(const GameStatistics& statistics);

// "2 won, 1 tied, 0 lost" at one strength.
std::string ResultsText(const Results& results);

}  // namespace gridwell
