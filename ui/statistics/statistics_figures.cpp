// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/statistics_figures.h"

#include <array>
#include <cstdio>

namespace gridwell {
namespace {

std::string OneDecimal(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f", value);
    return text.data();
}

}  // namespace

std::vector<StatisticsFigure> StatisticsFigures(const GameStatistics& statistics) {
    const bool any = statistics.Finished > 0;
    const double share = ShareOfBestPercent(statistics);
    return {
        {"Games started", std::to_string(statistics.Started)},
        {"Games finished", std::to_string(statistics.Finished)},
        {"Average total", any ? OneDecimal(AverageTotal(statistics)) : "-"},
        {"Best total", any ? std::to_string(statistics.Best) : "-"},
        {"Latest total", any ? std::to_string(statistics.Latest) : "-"},
        {"Share of the best possible", share < 0 ? "-" : OneDecimal(share) + "%"},
    };
}

std::string ResultsText(const Results& results) {
    return std::to_string(results.Wins) + " won, " + std::to_string(results.Ties) + " tied, " +
           std::to_string(results.Losses) + " lost";
}

}  // namespace gridwell
