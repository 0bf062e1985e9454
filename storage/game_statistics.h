// SPDX-License-Identifier: GPL-3.0-or-later
// The player's record over many games: how many were started and finished,
// the totals, how the player did against the computer at each strength and,
// where the best possible score of a deal was known, how near the player came
// to it. The last games are kept one by one for the chart.
//
// The text form, after the version line "gridwell-statistics 2":
//   started 12
//   finished 10
//   total 512             (the sum of the player's totals)
//   best 71
//   latest 48
//   known-best 6 301 390  (games with a known best, their totals, their bests)
//   hinted 2              (finished games in which a hint was taken)
//   strength 0 1 0 2      (strength, wins, ties, losses; one line each)
//   game 48 52 3 60 1     (player, computer, strength, best or -1, 1 when a
//                          hint was taken; oldest first)
// Version 1, which a file written before the Fair strength and hints keeps
// until its next change, has no "hinted" line, four strengths and games
// without the hint's field.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "engine/strength.h"
#include "storage/kept_file.h"

namespace gridwell {

inline constexpr const char* kStatisticsFileName = "statistics.txt";
inline constexpr const char* kStatisticsKind = "gridwell-statistics";
inline constexpr int kStatisticsVersion = 2;
inline constexpr size_t kChartedGames = 50;
// Far above any total a board can reach; a larger one marks a broken file.
inline constexpr int kHighestTotal = 1000;
// The most games the counts hold, far below what a sum of totals could
// overflow; the reader refuses more.
inline constexpr long long kMostGames = 1'000'000'000'000LL;

struct FinishedGame {
    int PlayerTotal = 0;
    int ComputerTotal = 0;  // as it stood when the player placed the last card
    int Strength = 0;       // 0..kStrengthLevels - 1
    int BestPossible = -1;  // -1 while unknown
    bool HintTaken = false;
    bool operator==(const FinishedGame&) const = default;
};

struct Results {
    int64_t Wins = 0;
    int64_t Ties = 0;
    int64_t Losses = 0;
    bool operator==(const Results&) const = default;
};

struct GameStatistics {
    int64_t Started = 0;
    int64_t Finished = 0;
    int64_t TotalSum = 0;
    int Best = 0;
    int Latest = 0;
    int64_t KnownBestGames = 0;
    int64_t KnownBestPlayerSum = 0;
    int64_t KnownBestSum = 0;
    int64_t HintedGames = 0;
    std::array<Results, kStrengthLevels> AgainstComputer{};
    std::deque<FinishedGame> Recent;  // at most kChartedGames, oldest first
    bool operator==(const GameStatistics&) const = default;
};

// Precondition for CountFinished: the totals in 0..kHighestTotal, the
// strength in range, BestPossible -1 or at least the player's total. Counts
// stop at kMostGames (a finished game past it changes nothing), so that
// every figure written reads back.
void CountStarted(GameStatistics& statistics);
void CountFinished(GameStatistics& statistics, const FinishedGame& game);
// The best possible of the latest game, once known after it ended; nothing
// when that game already has one, or there is none.
void SetLatestBestPossible(GameStatistics& statistics, int bestPossible);

// The average total (0 with no finished game), and the player's share of the
// best possible in percent over the games where it was known (-1 with none).
double AverageTotal(const GameStatistics& statistics);
double ShareOfBestPercent(const GameStatistics& statistics);

std::string StatisticsText(const GameStatistics& statistics);
// Parses the body after the version line of a file of `version` (1 or 2);
// returns why it was refused, or "".
std::string ParseStatistics(std::string_view body, GameStatistics& statistics,
                            int version = kStatisticsVersion);

}  // namespace gridwell
