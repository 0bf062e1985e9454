// SPDX-License-Identifier: GPL-3.0-or-later
// The best total a deal allows: how far any arrangement of its sixteen cards
// can go with its starter, so that a game's result can be measured against it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/deal.h"
#include "game/game_state.h"

namespace gridwell {

struct BestResult {
    int16_t Total = 0;       // the eight hands plus two for a jack starter
    Solution Arrangement{};  // entry k (1..16): the square of DeckOrder[k - 1]
};

// The highest total of any arrangement of deck[0..15] with deck[16] as
// starter, counted as the game counts a finished board (the right jack in its
// hands, two more for a jack starter), and one arrangement that reaches it.
// The answer depends on the deck alone and repeats from call to call.
BestResult BestArrangement(const Deck& deck);

// The pieces of the search, open to the tests.
namespace best_detail {

// A set of the sixteen dealt cards: bit i is deck[i].
using CardMask = uint16_t;

// Points of every four-card hand of the deal (indexed by its mask; other
// entries unused), and for every set of 4, 8, 12 or 16 cards the best sum
// over its splits into four-card hands (0 for the empty set).
struct HandTables {
    std::vector<int8_t> handPoints;
    std::vector<int8_t> bestSplit;
};
HandTables BuildHandTables(const Deck& deck);

// Four hands of four cards each, as masks, that partition all sixteen.
using FourHands = std::array<CardMask, 4>;

// Given the rows, the columns (one card of every row in each) whose sum is
// highest; nothing is returned (false) unless that sum beats `mustBeat`.
struct ColumnChoice {
    FourHands columns{};
    int sum = 0;
};
bool BestColumnsFor(const HandTables& tables, const FourHands& rows, int mustBeat,
                    ColumnChoice& choice);

// A quick upper bound of the column sum BestColumnsFor can find for `rows`.
int ColumnSumBound(const HandTables& tables, const FourHands& rows);

// Squares of the cards for rows and columns that form a grid.
Solution SolutionOf(const FourHands& rows, const FourHands& columns);

}  // namespace best_detail

}  // namespace gridwell
