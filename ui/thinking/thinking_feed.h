// SPDX-License-Identifier: GPL-3.0-or-later
// What the thinking window shows, taken from the program: the computer's
// results and the deal its search is on (the deal in play while there is no
// search). At the Fair strength: the fair computer's board, no further than
// the player's, and its total once the game is over.
#pragma once

#include "ui/thinking/thinking_source.h"

namespace gridwell {

struct Program;

class ProgramThinkingFeed final : public ThinkingSource {
  public:
    explicit ProgramThinkingFeed(Program& program) : program_(program) {}

    const DeckpixBinding& Deckpix() const override;
    const Solution& ComputerSolution() const override;
    int32_t ComputerBestScore() const override;
    bool ScoreKnown() const override;
    const Deck& EngineDeck() const override;
    ComputerSearchQt* Search() const override;

  private:
    bool PlaysFair() const;

    Program& program_;
    mutable Solution fairBoard_{};
};

}  // namespace gridwell
