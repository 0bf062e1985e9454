// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fair_score_command.h"

#include <atomic>

#include "engine/fair_opponent.h"
#include "ui/per_game_command.h"

namespace gridwell {

// Plays each listed game with the fair opponent and returns its line to RunPerGameCommand. Every
// call starts from a new Random, so a deal does not depend on the game numbers before it.
int RunFairScoreCommand(const std::vector<std::string>& numbers, std::ostream& out,
                        std::ostream& err) {
    return RunPerGameCommand(kFairScoreOption, numbers, out, err, [](int32_t game) {
        Random random;
        const Deck deck = DeckFromGameNumber(game, random);
        // Stays false throughout: the dereference below counts on a result.
        const std::atomic<bool> neverStopped{false};
        const FairGame played = *PlayFairOpponent(game, deck, neverStopped);
        return ArrangementLine(game, played.Total, deck, played.Arrangement);
    });
}

}  // namespace gridwell
