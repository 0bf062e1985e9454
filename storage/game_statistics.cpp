// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/game_statistics.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace gridwell {
namespace {

// Keeps running figures over finished games and turns them into lines of text and back.
// CountFinished adds a game to the totals and to the queue of recent games, then passes its best
// possible score to SetLatestBestPossible, which can also be called later, once that score is
// known. StatisticsText writes its lines in a fixed order and ParseStatistics finds them by
// position, so the two must change together. Counting and reading share the limits kMostGames and
// kHighestTotal.
std::string CountLine(const char* key, int64_t value) {
    return std::string(key) + " " + std::to_string(value) + "\n";
}

// Reads "key v1 v2 ..." with every value in [low, high].
// Reads the first `count` fields in [low, high] into `values`.
bool ReadNumbers(const std::vector<std::string_view>& fields, long long low, long long high,
                 std::vector<long long>& values, size_t count) {
    values.assign(count, 0);
    // The caller makes sure that `fields` holds at least `count` entries; further ones are left
    // alone, so ReadGameLine can check its last fields under other limits.
    for (size_t i = 0; i < count; ++i) {
        if (!ReadKeptNumber(fields[i], low, high, values[i])) {
            return false;
        }
    }
    return true;
}

// Reads "key v1 v2 ..." with exactly `count` values, each in [low, high].
bool ReadLine(std::string_view line, std::string_view key, long long low, long long high,
              std::vector<long long>& values, size_t count) {
    std::vector<std::string_view> fields;
    // The order matters: the field count is checked before ReadNumbers indexes the fields.
    return ReadKeptFieldLine(line, key, fields) && fields.size() == count &&
           ReadNumbers(fields, low, high, values, count);
}

// What changed between the versions of the file.
struct StatisticsLayout {
    int strengths = kStrengthLevels;
    bool hints = true;
};

StatisticsLayout LayoutOf(int version) {
    // Any version but 1 gets the current layout, so ParseStatistics refuses unknown versions
    // before it asks.
    return version == 1 ? StatisticsLayout{4, false} : StatisticsLayout{};
}

// "game player computer strength best hinted", the best -1 while unknown,
// without the last field in version 1.
bool ReadGameLine(std::string_view line, const StatisticsLayout& layout, FinishedGame& game) {
    std::vector<std::string_view> fields;
    std::vector<long long> values;
    // Totals and strength are first read under one wide range, then the strength is held to the
    // layout's own limit: strength 4 is refused in a version 1 file, which has 0..3.
    if (!ReadKeptFieldLine(line, "game", fields) || fields.size() != (layout.hints ? 5U : 4U) ||
        !ReadNumbers(fields, 0, kHighestTotal, values, 3) || values[2] >= layout.strengths) {
        return false;
    }
    long long best = -1;
    // The unknown mark is compared as text because the numeric range starts at the player's total:
    // after a total of 48, a best of 60 is accepted and 47 refused.
    if (fields[3] != "-1" && !ReadKeptNumber(fields[3], values[0], kHighestTotal, best)) {
        return false;
    }
    long long hinted = 0;
    if (layout.hints && !ReadKeptNumber(fields[4], 0, 1, hinted)) {
        return false;
    }
    // Assigned only once every field has passed, so a refused line leaves `game` as it was. The
    // values are at most kHighestTotal and fit an int.
    game = {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
            static_cast<int>(best), hinted == 1};
    return true;
}

}  // namespace

void CountStarted(GameStatistics& statistics) {
    if (statistics.Started < kMostGames) {
        ++statistics.Started;
    }
}

void CountFinished(GameStatistics& statistics, const FinishedGame& game) {
    assert(game.PlayerTotal >= 0 && game.PlayerTotal <= kHighestTotal);
    assert(game.ComputerTotal >= 0 && game.ComputerTotal <= kHighestTotal);
    assert(game.Strength >= 0 && game.Strength < kStrengthLevels);
    assert(game.BestPossible == -1 ||
           (game.BestPossible >= game.PlayerTotal && game.BestPossible <= kHighestTotal));
    // Tested before any figure changes, so the sums, results and recent games stay in step with
    // Finished.
    if (statistics.Finished >= kMostGames) {
        return;  // a count the reader would refuse; the figures stay as they are
    }
    ++statistics.Finished;
    statistics.TotalSum += game.PlayerTotal;
    statistics.Best = std::max(statistics.Best, game.PlayerTotal);
    statistics.Latest = game.PlayerTotal;
    if (game.HintTaken) {
        ++statistics.HintedGames;
    }
    Results& results = statistics.AgainstComputer[game.Strength];
    if (game.PlayerTotal > game.ComputerTotal) {
        ++results.Wins;
    } else if (game.PlayerTotal == game.ComputerTotal) {
        ++results.Ties;
    } else {
        ++results.Losses;
    }
    // Stored with -1 even when the best is known, because SetLatestBestPossible takes only a game
    // without one and is the one place that adds to the known-best sums.
    statistics.Recent.push_back(
        {game.PlayerTotal, game.ComputerTotal, game.Strength, -1, game.HintTaken});
    // One game is added per call, so dropping one is enough: the 51st pushes out the oldest. The
    // sums still include it.
    if (statistics.Recent.size() > kChartedGames) {
        statistics.Recent.pop_front();
    }
    // An unknown best of -1 is below any valid player's total, so the call then changes nothing.
    SetLatestBestPossible(statistics, game.BestPossible);
}

void SetLatestBestPossible(GameStatistics& statistics, int bestPossible) {
    // The empty test comes first because back() needs an element. Refusing a game that already has
    // a best keeps it from being counted twice in the sums.
    if (statistics.Recent.empty() || statistics.Recent.back().BestPossible >= 0 ||
        bestPossible < statistics.Recent.back().PlayerTotal || bestPossible > kHighestTotal) {
        return;
    }
    FinishedGame& latest = statistics.Recent.back();
    latest.BestPossible = bestPossible;
    ++statistics.KnownBestGames;
    statistics.KnownBestPlayerSum += latest.PlayerTotal;
    statistics.KnownBestSum += bestPossible;
}

double AverageTotal(const GameStatistics& statistics) {
    // For example, a sum of 512 over 10 finished games gives 51.2.
    return statistics.Finished == 0 ? 0.0
                                    : static_cast<double>(statistics.TotalSum) /
                                          static_cast<double>(statistics.Finished);
}

double ShareOfBestPercent(const GameStatistics& statistics) {
    // The sum can be 0 even with games counted, when each best was 0; dividing by it would give no
    // usable percentage. With sums of 301 and 390 the result is about 77.2.
    if (statistics.KnownBestGames == 0 || statistics.KnownBestSum == 0) {
        return -1.0;
    }
    return 100.0 * static_cast<double>(statistics.KnownBestPlayerSum) /
           static_cast<double>(statistics.KnownBestSum);
}

std::string StatisticsText(const GameStatistics& statistics) {
    std::string text = KeptFileHeader(kStatisticsKind, kStatisticsVersion);
    text += CountLine("started", statistics.Started);
    text += CountLine("finished", statistics.Finished);
    text += CountLine("total", statistics.TotalSum);
    text += CountLine("best", statistics.Best);
    text += CountLine("latest", statistics.Latest);
    text += "known-best " + std::to_string(statistics.KnownBestGames) + " " +
            std::to_string(statistics.KnownBestPlayerSum) + " " +
            std::to_string(statistics.KnownBestSum) + "\n";
    text += CountLine("hinted", statistics.HintedGames);
    for (int s = 0; s < kStrengthLevels; ++s) {
        const Results& results = statistics.AgainstComputer[s];
        text += "strength " + std::to_string(s) + " " + std::to_string(results.Wins) + " " +
                std::to_string(results.Ties) + " " + std::to_string(results.Losses) + "\n";
    }
    // Written from front to back, so that the reader's push_back restores the same order.
    for (const FinishedGame& game : statistics.Recent) {
        text += "game " + std::to_string(game.PlayerTotal) + " " +
                std::to_string(game.ComputerTotal) + " " + std::to_string(game.Strength) + " " +
                std::to_string(game.BestPossible) + (game.HintTaken ? " 1\n" : " 0\n");
    }
    return text;
}

std::string ParseStatistics(std::string_view body, GameStatistics& statistics, int version) {
    if (version < 1 || version > kStatisticsVersion) {
        return "an unknown version";
    }
    const StatisticsLayout layout = LayoutOf(version);
    std::vector<std::string_view> lines;
    if (!SplitKeptLines(body, lines)) {
        return "truncated";
    }
    // Six lines come before the optional "hinted" line, so the strengths start at index 7 with it
    // and at 6 without. A version 1 file thus has 6 + 4 = 10 fixed lines and at most 60 in all.
    const size_t strengthsFrom = layout.hints ? 7 : 6;
    const size_t fixedLines = strengthsFrom + static_cast<size_t>(layout.strengths);
    if (lines.size() < fixedLines || lines.size() > fixedLines + kChartedGames) {
        return "truncated or too long";
    }
    // Everything is read into a local record, so a refusal at any point leaves the caller's
    // statistics untouched.
    GameStatistics read;
    std::vector<long long> v;
    // 10^12 games times 1000 is 10^15, well within a long long.
    const long long sumLimit = kMostGames * kHighestTotal;
    if (!ReadLine(lines[0], "started", 0, kMostGames, v, 1)) {
        return "no count of games started";
    }
    read.Started = v[0];
    if (!ReadLine(lines[1], "finished", 0, kMostGames, v, 1)) {
        return "no count of games finished";
    }
    read.Finished = v[0];
    if (!ReadLine(lines[2], "total", 0, sumLimit, v, 1)) {
        return "no sum of totals";
    }
    read.TotalSum = v[0];
    if (!ReadLine(lines[3], "best", 0, kHighestTotal, v, 1)) {
        return "no best total";
    }
    read.Best = static_cast<int>(v[0]);
    if (!ReadLine(lines[4], "latest", 0, kHighestTotal, v, 1)) {
        return "no latest total";
    }
    read.Latest = static_cast<int>(v[0]);
    // The three values share the wide limit for sums, so the count gets its own check. A game's
    // best is never below the player's total, so neither is the sum of bests.
    if (!ReadLine(lines[5], "known-best", 0, sumLimit, v, 3) || v[0] > kMostGames || v[1] > v[2]) {
        return "no share of the best possible";
    }
    read.KnownBestGames = v[0];
    read.KnownBestPlayerSum = v[1];
    read.KnownBestSum = v[2];
    if (layout.hints) {
        if (!ReadLine(lines[6], "hinted", 0, kMostGames, v, 1)) {
            return "no count of games with a hint";
        }
        read.HintedGames = v[0];
    }
    // In version 1 the strengths past the fourth keep their zero results, as HintedGames does
    // above.
    for (int s = 0; s < layout.strengths; ++s) {
        // The first value must equal the loop's index, so the strength lines have to be in
        // ascending order with none missing or repeated.
        if (!ReadLine(lines[strengthsFrom + s], "strength", 0, kMostGames, v, 4) || v[0] != s) {
            return "no results at strength " + std::to_string(s);
        }
        read.AgainstComputer[s] = {v[1], v[2], v[3]};
    }
    for (size_t i = fixedLines; i < lines.size(); ++i) {
        FinishedGame game;
        if (!ReadGameLine(lines[i], layout, game)) {
            return "a broken game line";
        }
        read.Recent.push_back(game);
    }
    // Each of these would show a figure no run of games can give.
    if (static_cast<long long>(read.Recent.size()) > read.Finished ||
        read.TotalSum > read.Finished * kHighestTotal ||
        read.TotalSum < static_cast<long long>(read.Best) || read.KnownBestGames > read.Finished ||
        read.HintedGames > read.Finished ||
        read.KnownBestSum > read.KnownBestGames * kHighestTotal) {
        // Each line was in range by itself; these checks compare them. With 10 finished games, a
        // total above 10000 is refused, and so is an eleventh game line. Finished is already
        // limited, so the products cannot overflow.
        return "figures that do not agree";
    }
    // An empty string tells the caller that the record was replaced.
    statistics = std::move(read);
    return {};
}

}  // namespace gridwell
