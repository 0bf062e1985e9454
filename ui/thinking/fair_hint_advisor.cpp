// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/thinking/fair_hint_advisor.h"

#include <QMetaObject>

#include <chrono>

#include "engine/worker_priority.h"

namespace gridwell {
namespace {

// The player waits for the hint: a time limit keeps a slow or busy machine
// from holding it up, at the cost of a hint that may differ from one run to
// the next there.
constexpr FairBudget kHintBudget{.TimeLimit = std::chrono::milliseconds(100)};

}  // namespace

FairHintAdvisor::FairHintAdvisor(Answer answer) : answer_(std::move(answer)) {}

FairHintAdvisor::~FairHintAdvisor() {
    Cancel();
}

void FairHintAdvisor::Request(int move, const SeenBoard& board, CardCode inHand) {
    Cancel();
    stop_ = false;
    const int generation = generation_;
    worker_ = std::thread([this, move, board, inHand, generation] {
        LowerThisThreadToBackground();
        const FairChoice choice =
            SearchFairChoice(board, inHand, static_cast<uint64_t>(move) + 1, kHintBudget, stop_);
        if (stop_ || choice.Square < 0) {
            return;
        }
        const GridPosition square = choice.Square;
        const double expected = choice.Expected[square];
        QMetaObject::invokeMethod(
            &context_,
            [this, move, square, expected, generation] {
                if (generation == generation_) {
                    answer_(move, square, expected);
                }
            },
            Qt::QueuedConnection);
    });
}

void FairHintAdvisor::Cancel() {
    ++generation_;
    stop_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
}

}  // namespace gridwell
