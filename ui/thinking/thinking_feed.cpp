// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/thinking/thinking_feed.h"

#include "ui/program.h"

namespace gridwell {

const DeckpixBinding& ProgramThinkingFeed::Deckpix() const {
    return program_.Deckpix;
}

const Solution& ProgramThinkingFeed::ComputerSolution() const {
    return program_.ComputerSolution();
}

int32_t ProgramThinkingFeed::ComputerBestScore() const {
    return program_.ComputerBestScore();
}

const Deck& ProgramThinkingFeed::EngineDeck() const {
    return program_.Search ? program_.Search->Results().EngineDeck() : program_.State.DeckOrder;
}

ComputerSearchQt* ProgramThinkingFeed::Search() const {
    return program_.Search.get();
}

}  // namespace gridwell
