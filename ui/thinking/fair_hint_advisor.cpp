// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/thinking/fair_hint_advisor.h"

#include "engine/game_review.h"

namespace gridwell {

FairHintAdvisor::FairHintAdvisor(Answer answer) : answer_(std::move(answer)) {}

void FairHintAdvisor::Request(int move, const SeenBoard& board, CardCode inHand) {
    job_.Start([this, move, board, inHand](const std::atomic<bool>& stop) {
        // No time limit: the same position always gets the same hint, which
        // the review of the game then agrees with.
        const FairChoice choice = AdviseOn(board, inHand, stop);
        if (choice.Square < 0) {
            return std::function<void()>();
        }
        const GridPosition square = choice.Square;
        const double expected = choice.Expected[square];
        return std::function<void()>(
            [this, move, square, expected] { answer_(move, square, expected); });
    });
}

void FairHintAdvisor::Cancel() {
    job_.Cancel();
}

}  // namespace gridwell
