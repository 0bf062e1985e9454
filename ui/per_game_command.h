// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line's per-game options share (--best-score,
// --fair-score): the game numbers checked as Select Game checks them, and
// one line per game, "number total card card ...", the sixteen cards square
// by square, row by row, as "10H", "JS".
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/deal.h"
#include "game/game_state.h"

namespace gridwell {

// The line of one game whose deal is `deck`, laid out as `arrangement`
// (entry k, 1..16: the square of deck[k - 1]).
std::string ArrangementLine(int32_t gameNumber, int total, const Deck& deck,
                            const Solution& arrangement);

// Checks every number before any game is played, so that a refusal prints
// nothing half done; then prints lineOf(game) for each and returns 0. A
// number Select Game refuses, or none at all, is reported on `err` under
// `option` and returns 2 with nothing printed on `out`.
int RunPerGameCommand(std::string_view option, const std::vector<std::string>& numbers,
                      std::ostream& out, std::ostream& err,
                      const std::function<std::string(int32_t gameNumber)>& lineOf);

}  // namespace gridwell
