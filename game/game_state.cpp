// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_state.h"

#include <cassert>

namespace gridwell {

// Plays one deal, keeping the board, the row and column tallies, the hand cards and the move log
// in step. ResetGame comes first, then PlaceCard takes cards from DeckOrder until CardIndex
// reaches 16, and TurnStarter completes the hands. Placing and taking back share ChangeTallies
// with opposite signs, so an undo leaves the tallies just as they were before the card.
void GameState::ResetTallies() {
    for (int hand = 1; hand <= kHands; ++hand) {
        RowTally[hand] = HandTally();
        ColumnTally[hand] = HandTally();
        RowCardCount[hand] = 0;
        ColumnCardCount[hand] = 0;
    }
    for (int hand = 1; hand <= kHands; ++hand) {
        RowHandCards[hand].fill(HandCard{});
        ColumnHandCards[hand].fill(HandCard{});
    }
}

void GameState::ResetGame(bool newDeal) {
    Board.fill(0);
    // The hooks run before the deal, so GameNumber and DeckOrder are still those of the previous
    // game here.
    OnResetGame.RunAll();
    StarterSuit = 0;
    StarterRank = 0;
    NobsColumn = 0;
    NobsRow = 0;
    MoveCount = 0;
    ResetTallies();
    if (newDeal) {
        DealCards(*this, Random);
    } else {
        CardIndex = 0;
    }
}

void GameState::RecordPlacement(int16_t row, int16_t column, gridwell::Rank rank,
                                SuitCode suitCode) {
    ChangeTallies(row, column, rank, suitCode, 1);
}

void GameState::ChangeTallies(int16_t row, int16_t column, gridwell::Rank rank, SuitCode suitCode,
                              int delta) {
    RowTally[row].AddToCount(rank, delta);
    ColumnTally[column].AddToCount(rank, delta);
    RowTally[row].AddToCount(suitCode, delta);
    ColumnTally[column].AddToCount(suitCode, delta);
}

bool GameState::PlaceCard(GridPosition position) {
    assert(CardIndex >= 0 && CardIndex < kSquares);
    assert(position >= 0 && position < kSquares);
    const CardCode card = DeckOrder[CardIndex];
    Board[position] = card;
    const int16_t column = ColumnOf(position);
    const int16_t row = RowOf(position);
    const gridwell::Rank rank = RankOf(card);
    const SuitCode suit = SuitCodeOf(card);

    // Raising the count first makes it the slot number: the first card of a row goes to slot 1.
    // After an undo the next card overwrites the slot given up.
    RowCardCount[row] += 1;
    RowHandCards[row][RowCardCount[row]] = {rank, SuitGlyphOf(suit)};
    ColumnCardCount[column] += 1;
    ColumnHandCards[column][ColumnCardCount[column]] = {rank, SuitGlyphOf(suit)};

    MoveCount += 1;
    MoveLog[MoveCount] = {row, column, position, card, rank, suit};
    RecordPlacement(row, column, rank, suit);

    CardIndex += 1;
    // After the sixteenth card CardIndex is 16, so this puts the starter on the hand square.
    Board[kHandSquare] = DeckOrder[CardIndex];
    return CardIndex == kSquares;
}

void GameState::TurnStarter() {
    assert(CardIndex == kSquares);
    StarterRank = RankOf(DeckOrder[kSquares]);
    StarterSuit = SuitCodeOf(DeckOrder[kSquares]);
    const HandCard starter{StarterRank, SuitGlyphOf(StarterSuit)};
    for (int hand = 1; hand <= kHands; ++hand) {
        RowHandCards[hand][kHandSlots] = starter;
        ColumnHandCards[hand][kHandSlots] = starter;
        // Passing the same number as row and column reaches each of the eight hands once in four
        // calls.
        RecordPlacement(static_cast<int16_t>(hand), static_cast<int16_t>(hand), StarterRank,
                        StarterSuit);
    }
    const CardCode jack = NobsJackOf(StarterSuit);
    for (GridPosition p = 0; p < kSquares; ++p) {
        if (Board[p] == jack) {
            NobsColumn = ColumnOf(p);
            NobsRow = RowOf(p);
        }
    }
}

void GameState::PlaceCardFromSolution(GridPosition position) {
    if (PlaceCard(position)) {
        TurnStarter();
    }
}

MoveRecord GameState::TakeBackLastCard() {
    // Once the starter is turned its counts are in all eight tallies, and taking back one card
    // would leave them there.
    assert(MoveCount >= 1 && CardIndex < kSquares);
    const MoveRecord m = MoveLog[MoveCount];
    CardIndex -= 1;
    Board[kHandSquare] = m.Card;
    ChangeTallies(m.Row, m.Column, m.Rank, m.Suit, -1);
    RowCardCount[RowOf(m.Position)] -= 1;
    ColumnCardCount[ColumnOf(m.Position)] -= 1;
    MoveCount -= 1;
    return m;
}

}  // namespace gridwell
