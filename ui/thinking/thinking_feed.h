// SPDX-License-Identifier: GPL-3.0-or-later
// What the thinking window shows, taken from the program: the computer's
// results and the deal its search is on (the deal in play while there is no
// search).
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
    const Deck& EngineDeck() const override;
    ComputerSearchQt* Search() const override;

  private:
    Program& program_;
};

}  // namespace gridwell
