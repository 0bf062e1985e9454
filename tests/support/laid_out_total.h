// SPDX-License-Identifier: GPL-3.0-or-later
// A numbered game's arrangement counted as the game counts a finished board,
// for checking a total that a player, the search or a command reports.
#pragma once

#include "game/game_state.h"
#include "scoring/hand_scorer.h"

namespace gridwell::testing_support {

// The total the game itself gives `solution` laid out on `deck`: ScoreHand
// over the eight hands, and 2 for a jack starter.
inline int LaidOutTotal(const Deck& deck, const Solution& solution) {
    GameState state;
    state.DeckOrder = deck;
    state.ResetGame(false);
    for (int k = 1; k <= kMoves; ++k) {
        state.PlaceCardFromSolution(solution[k]);
    }
    int total = state.StarterRank == kJack ? kHeelsPoints : 0;
    for (int16_t i = 1; i <= kHands; ++i) {
        total += ScoreHand(state, HandKind::Row, i) + ScoreHand(state, HandKind::Column, i);
    }
    return total;
}

// The same on `gameNumber`'s deal.
inline int LaidOutTotal(int32_t gameNumber, const Solution& solution) {
    GameState state;
    state.GameNumberChosen = true;
    state.ChosenGameNumber = gameNumber;
    state.ResetGame(true);
    return LaidOutTotal(state.DeckOrder, solution);
}

}  // namespace gridwell::testing_support
