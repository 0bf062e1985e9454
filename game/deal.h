// SPDX-License-Identifier: GPL-3.0-or-later
// The deal: the order of the 52 cards, fixed entirely by the game number.
#pragma once

#include <array>
#include <cstdint>

#include "game/cards.h"
#include "game/game_number.h"
#include "game/random.h"

namespace gridwell {

// Card codes in dealing order: entries 0..15 are placed, entry 16 is the
// starter, the rest never come into play.
using Deck = std::array<CardCode, kCardsInDeck>;

// What the deal owns of the game's state. Field names follow the game's own
// vocabulary, which the rest of the code and the players' saved files share.
struct DealState {
    int32_t GameNumber = 0;
    int32_t ChosenGameNumber = 0;  // the number the next deal uses when chosen
    bool GameNumberChosen = false;
    Deck DeckOrder{};
    int16_t CardIndex = 0;  // the card in hand: DeckOrder[CardIndex]
};

// The deck for any 32-bit game number. The computer's search calls this too,
// so its copy of the deal is always the player's. Reseeds `random`.
Deck DeckFromGameNumber(int32_t gameNumber, Random& random);

// A random game number from one draw: 1..500,000, and 500,001 for a draw just
// below 1 (rounded half to even, as the history has always stored them).
int32_t GameNumberFromDraw(float draw);

// Deals the next game: the chosen number when GameNumberChosen is set, else a
// random one (which also becomes ChosenGameNumber). Leaves CardIndex at 0.
void DealCards(DealState& deal, Random& random);

}  // namespace gridwell
