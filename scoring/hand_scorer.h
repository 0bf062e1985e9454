// SPDX-License-Identifier: GPL-3.0-or-later
// Counting one hand of the finished board, a row or a column of four cards
// plus the starter, with the lines that show how it was counted.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/game_state.h"
#include "scoring/breakdown.h"
#include "scoring/hand_breakdown.h"

namespace gridwell {

enum class HandKind : uint8_t { Row, Column };

// "Row" or "Column": the word the breakdown panel's header uses.
std::string_view HandKindName(HandKind kind);

// The points of row or column `index` (1..4): fifteens, runs and same-rank
// groups, flush and the right jack, 0..29. The two points of a jack turned as
// starter belong to no hand and are not counted. With writeBreakdown the
// count is appended to `breakdown` as lines: fifteens, then runs or groups,
// then the flush, then the right jack. The points never depend on
// writeBreakdown.
//
// Precondition: all sixteen cards are placed and the starter is turned.
int16_t ScoreHand(const GameState& state, HandKind kind, int16_t index, bool writeBreakdown,
                  BreakdownBuffer& breakdown);

// The points alone; nothing is written.
int16_t ScoreHand(const GameState& state, HandKind kind, int16_t index);

// The same count as data, with its points. Same precondition.
HandBreakdown BreakDownHand(const GameState& state, HandKind kind, int16_t index);

// Sorts by ascending rank. Among equal ranks the card in the higher slot
// comes first, so a starter that pairs a hand card is listed before it.
void SortHandCards(std::array<HandCard, kHandSlots>& cards);

}  // namespace gridwell
