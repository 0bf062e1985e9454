// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/best_score_command.h"

#include "engine/best_arrangement.h"
#include "ui/per_game_command.h"

namespace gridwell {

// Hands RunPerGameCommand a function that deals one game's deck with a fresh Random, gets its best
// total and arrangement from BestArrangement, and formats both as that game's line.
int RunBestScoreCommand(const std::vector<std::string>& numbers, std::ostream& out,
                        std::ostream& err) {
    return RunPerGameCommand(kBestScoreOption, numbers, out, err, [](int32_t game) {
        Random random;
        const Deck deck = DeckFromGameNumber(game, random);
        const BestResult best = BestArrangement(deck);
        return ArrangementLine(game, best.Total, deck, best.Arrangement);
    });
}

}  // namespace gridwell
