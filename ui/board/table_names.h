// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says of the table: each item's name, and the words
// that tell a player who cannot see the table what just happened (a card
// placed, the card that comes next, the totals at the end).
#pragma once

#include <optional>
#include <string>

#include "model/game_model.h"
#include "scoring/breakdown.h"
#include "ui/board/table_items.h"

namespace gridwell {

// "Row 2, column 3, empty" or "Row 2, column 3, seven of hearts".
std::string SquareName(GridPosition position, bool open, CardCode card);
// "row 2, column 3": where a square lies, as a sentence goes on.
std::string PlaceName(GridPosition position);
// `text` with its first letter a capital.
std::string Capitalised(std::string text);
// "Row 2: 8 points"; `row` false for a column.
std::string ScoreBoxName(bool row, int index, int points);

// The item's name as the table stands. The note's is its lines, suits in
// words.
std::string ItemName(const GameModel& game, const TableItem& item,
                     const BreakdownBuffer& breakdownLines);

// "Card to place: seven of hearts" while a game runs; nothing once it is
// over.
std::string CardToPlaceText(const GameModel& game);

// Said when a card has gone to `placed`: "Seven of hearts to row 1, column
// 2." and what comes next, the card to place or, after the last card, the
// three results.
std::string PlacementNote(const GameModel& game, GridPosition placed);

// The expected final total as a hint shows it on its square: "About 61",
// in whole points, as far as a search of sampled futures can tell it.
std::string HintTotalText(double expectedTotal);

// Said when a hint arrives, on the square it recommends: "Hint: seven of
// hearts to row 2, column 3. Expected final total about 61 points."
std::string HintNote(const GameModel& game);

// Said when the card on `reopened` was taken back: "Three of hearts taken
// back from row 2, column 1. Card to place: three of hearts."
std::string TakeBackNote(const GameModel& game, GridPosition reopened);

// The count of a hand in words, one sentence a group: "Fifteens = 4
// points: seven of hearts, eight of diamonds; five of clubs, ten of
// spades." A hand worth nothing: "No points."
std::string BreakdownSpeech(const HandBreakdown& breakdown);

// "Your Score = 44, Computer Score = 50, Best Possible = 61".
std::string ResultsText(const GameModel& game);

}  // namespace gridwell
