// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/thinking/fair_game_reviewer.h"

#include "engine/game_review.h"

namespace gridwell {

// Reviews the game on the job's thread; answer_ then runs on the owner's.
void FairGameReviewer::Request(const Deck& deck, const Solution& played) {
    // The deck and the solution are captured by value because the work outlives this call.
    job_.Start([this, deck, played](const std::atomic<bool>& stop) {
        std::optional<GameReview> review = ReviewGame(deck, played, stop);
        if (!review) {
            return std::function<void()>();
        }
        return std::function<void()>([this, found = *review] { answer_(found); });
    });
}

}  // namespace gridwell
