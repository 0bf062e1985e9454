// SPDX-License-Identifier: GPL-3.0-or-later
// Where the thinking window finds what it shows: the card library it draws
// with, the search's current results and the search itself (to hear of new
// bests). The program implements it over whatever it keeps them in.
#pragma once

#include <cstdint>

#include "deckpix/deckpix_binding.h"
#include "game/deal.h"
#include "game/game_state.h"

namespace gridwell {

class ComputerSearchQt;

class ThinkingSource {
  public:
    virtual ~ThinkingSource() = default;

    virtual const DeckpixBinding& Deckpix() const = 0;
    // The best arrangement found so far (entries 1..16; kNoSquare for a card
    // the computer has not placed yet) and its score.
    virtual const Solution& ComputerSolution() const = 0;
    virtual int32_t ComputerBestScore() const = 0;
    // False while the arrangement is a board still being played, which has
    // no score yet.
    virtual bool ScoreKnown() const { return true; }
    // The deal the arrangement belongs to: card EngineDeck[k - 1] lies on
    // square ComputerSolution[k].
    virtual const Deck& EngineDeck() const = 0;
    // The running program's search, or null while there is none.
    virtual ComputerSearchQt* Search() const = 0;
};

}  // namespace gridwell
