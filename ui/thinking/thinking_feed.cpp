// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/thinking/thinking_feed.h"

#include "ui/program.h"

namespace gridwell {

// The arrangement, score and deck are chosen on each call, by the strength now set and by whether
// a search exists, so they can change between calls.
const DeckpixBinding& ProgramThinkingFeed::Deckpix() const {
    return program_.Deckpix;
}

bool ProgramThinkingFeed::PlaysFair() const {
    return program_.Game.ComputerStrengthNow() == kFair;
}

// The fair board arrives in a local optional, so it is copied to a member that outlives the call;
// the next fair call overwrites what an earlier reference shows.
const Solution& ProgramThinkingFeed::ComputerSolution() const {
    static const Solution kNone{};
    if (PlaysFair()) {
        const std::optional<FairBoard> board = program_.Game.FairBoardSoFar();
        if (board) {
            fairBoard_ = board->Arrangement;
        } else {
            // Unplaced entries leave their cells black; zeros would put every card on square 0.
            fairBoard_.fill(kNoSquare);
        }
        return fairBoard_;
    }
    return program_.Search ? program_.Search->Results().ComputerSolution() : kNone;
}

int32_t ProgramThinkingFeed::ComputerBestScore() const {
    if (PlaysFair()) {
        const std::optional<FairBoard> board = program_.Game.FairBoardSoFar();
        // 0 also stands for no total yet; ScoreKnown() tells them apart.
        return board && board->Total ? *board->Total : 0;
    }
    return program_.Search ? program_.Search->Results().ComputerBestScore() : 0;
}

bool ProgramThinkingFeed::ScoreKnown() const {
    if (PlaysFair()) {
        const std::optional<FairBoard> board = program_.Game.FairBoardSoFar();
        // Tests that a total is present, so a total of 0 counts as known.
        return board && board->Total;
    }
    return true;
}

const Deck& ProgramThinkingFeed::EngineDeck() const {
    // Must follow the same choice as ComputerSolution(), or squares would be paired with another
    // deal's cards.
    return program_.Search && !PlaysFair() ? program_.Search->Results().EngineDeck()
                                           : program_.Game.State().DeckOrder;
}

ComputerSearchQt* ProgramThinkingFeed::Search() const {
    return program_.Search.get();
}

}  // namespace gridwell
