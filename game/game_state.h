// SPDX-License-Identifier: GPL-3.0-or-later
// The state of one game: the board, the eight hands (four rows, four
// columns), the log of moves, and the operations that change them.
//
// Each hand is held twice over: as a HandTally that the hand scorer and the
// outside scoring library read, and as HandCards, the hand's cards for
// display. Hands, slots, moves and solution entries are numbered from 1 as the
// players and the rest of the game count them: the arrays below have an
// unused entry 0. Squares are numbered from 0.
//
// The operations check nothing: the window offers only open squares and
// offers undo only while a placement can be taken back.
#pragma once

#include <array>
#include <cstdint>

#include "game/cards.h"
#include "game/deal.h"
#include "game/hand_tally.h"
#include "game/random.h"
#include "game/reset_hooks.h"

namespace gridwell {

inline constexpr int kHands = 4;      // rows, and as many columns
inline constexpr int kHandSlots = 5;  // four placed cards, then the starter
inline constexpr int kMoves = 16;
inline constexpr GridPosition kHandSquare = 16;  // Board entry of the card in hand / starter

// Entries 0..15: the card on each square (an empty square and the ace of clubs
// both read 0; whether a square is filled is the window's to know). Entry 16:
// the card in hand while the game runs, the starter once it is turned.
using BoardCards = std::array<CardCode, kSquares + 1>;

struct HandCard {
    gridwell::Rank Rank = 0;
    SuitGlyph Glyph = 0;
    bool operator==(const HandCard&) const = default;
};

using HandCardSlots = std::array<HandCard, kHandSlots + 1>;   // slots 1..5
using HandCardLists = std::array<HandCardSlots, kHands + 1>;  // hands 1..4
using HandTallies = std::array<HandTally, kHands + 1>;        // hands 1..4
using HandCardCounts = std::array<int16_t, kHands + 1>;       // hands 1..4, each 0..4

struct MoveRecord {
    int16_t Row = 0;     // 1..4
    int16_t Column = 0;  // 1..4
    GridPosition Position = 0;
    CardCode Card = 0;
    gridwell::Rank Rank = 0;
    SuitCode Suit = 0;
    bool operator==(const MoveRecord&) const = default;
};

using MoveLogEntries = std::array<MoveRecord, kMoves + 1>;  // moves 1..16

// An arrangement: entry k (1..16) is the square of the k-th dealt card,
// DeckOrder[k - 1].
using Solution = std::array<GridPosition, kMoves + 1>;

struct GameState : DealState {
    BoardCards Board{};
    HandTallies RowTally{};
    HandTallies ColumnTally{};
    HandCardLists RowHandCards{};  // slots 1..4 in placement order, 5 the starter; (0, 0) unused
    HandCardLists ColumnHandCards{};
    HandCardCounts RowCardCount{};  // placed cards, the starter not counted
    HandCardCounts ColumnCardCount{};
    MoveLogEntries MoveLog{};
    int16_t MoveCount = 0;           // 0..16; equals CardIndex while the game runs
    gridwell::Rank StarterRank = 0;  // 0 until the starter is turned
    SuitCode StarterSuit = 0;
    // The square of the jack of the starter's suit; 0, 0 when that jack is
    // not on the board.
    int16_t NobsRow = 0;
    int16_t NobsColumn = 0;
    Solution PlayerSolution{};  // kept across ResetGame(false), laid out again to show it

    // The game's one stream of random numbers (deals, and the computer's
    // trials while it plays this game).
    gridwell::Random Random;
    // Run by ResetGame to clear per-game state that other parts own.
    ResetHooks OnResetGame;

    // All eight tallies fresh, all eight card counts 0, every hand card (0, 0).
    void ResetTallies();
    // Clears the board, the per-game state of the hooks' owners, the starter
    // and the nobs square, the move log and the hands; then deals a new game
    // (newDeal) or starts the same deal again from its first card.
    // GameNumber, DeckOrder and PlayerSolution survive a reset without a deal.
    void ResetGame(bool newDeal);
    // Counts one card of `rank` and `suitCode` in the row and the column.
    void RecordPlacement(int16_t row, int16_t column, gridwell::Rank rank, SuitCode suitCode);
    // Places the card in hand on `position`; true when that was the sixteenth
    // card. Precondition: CardIndex < 16 and the square is open.
    bool PlaceCard(GridPosition position);
    // Adds the starter to all eight hands and finds the nobs square.
    // Precondition: CardIndex == 16.
    void TurnStarter();
    // PlaceCard, and TurnStarter after the sixteenth card: lays out a stored
    // arrangement without any drawing.
    void PlaceCardFromSolution(GridPosition position);
    // Reverses the most recent PlaceCard and returns its record; its Position
    // is the square that opens again. Board at that square and the hand-card
    // entries keep the card until overwritten. Precondition: MoveCount >= 1
    // and CardIndex < 16.
    MoveRecord TakeBackLastCard();

  private:
    // Adds delta (+1 or -1) to the rank and suit counts of the row and the
    // column, in the order the tallies are always changed in.
    void ChangeTallies(int16_t row, int16_t column, gridwell::Rank rank, SuitCode suitCode,
                       int delta);
};

}  // namespace gridwell
