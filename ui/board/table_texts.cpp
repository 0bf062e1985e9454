// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/table_texts.h"

namespace gridwell {

std::string ScoreText(int points) {
    return " " + std::to_string(points);
}

// The three kinds treat an empty result differently: the player's caption still shows a number, 0,
// while the other two say in words that there is none.
std::string ResultCaption(const GameModel& game, ResultKind kind) {
    const std::optional<GameResult> result = game.Result(kind);
    switch (kind) {
        case ResultKind::Player:
            return " Your Score = " + std::to_string(result ? result->Total : 0);
        case ResultKind::Computer:
            return result ? "Computer Score = " + std::to_string(result->Total)
                          : "Computer: no result";
        case ResultKind::BestPossible:
            return result ? "Best Possible = " + std::to_string(result->Total)
                          : "Best Possible: finding";
    }
    // Every case above returns, so only a kind outside the three gets this empty caption.
    return {};
}

}  // namespace gridwell
