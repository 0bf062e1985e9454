// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/thinking/thinking_feed.h"

#include "ui/program.h"

namespace gridwell {

const DeckpixBinding& ProgramThinkingFeed::Deckpix() const {
    return program_.Deckpix;
}

const Solution& ProgramThinkingFeed::ComputerSolution() const {
    static const Solution kNone{};
    return program_.Search ? program_.Search->Results().ComputerSolution() : kNone;
}

int32_t ProgramThinkingFeed::ComputerBestScore() const {
    return program_.Search ? program_.Search->Results().ComputerBestScore() : 0;
}

const Deck& ProgramThinkingFeed::EngineDeck() const {
    return program_.Search ? program_.Search->Results().EngineDeck()
                           : program_.Game.State().DeckOrder;
}

ComputerSearchQt* ProgramThinkingFeed::Search() const {
    return program_.Search.get();
}

}  // namespace gridwell
