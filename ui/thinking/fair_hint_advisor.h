// SPDX-License-Identifier: GPL-3.0-or-later
// The Hint command's advisor: the searching fair player weighs the card in
// hand on a thread of its own, at the lowest priority, and its answer is
// handed over on this object's thread.
#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <thread>

#include "model/game_services.h"

namespace gridwell {

class FairHintAdvisor final : public HintAdvisor {
  public:
    // Runs on the thread that made the advisor, once for each request that
    // was not cancelled or replaced: the move it was asked for, the square
    // and the expected final total.
    using Answer = std::function<void(int move, GridPosition square, double expectedTotal)>;

    explicit FairHintAdvisor(Answer answer);
    // Stops a search that is still running and waits for it.
    ~FairHintAdvisor() override;
    FairHintAdvisor(const FairHintAdvisor&) = delete;
    FairHintAdvisor& operator=(const FairHintAdvisor&) = delete;

    void Request(int move, const SeenBoard& board, CardCode inHand) override;
    void Cancel() override;

  private:
    Answer answer_;
    // The answers' way onto the advisor's thread; gone with the advisor, so
    // that an answer still queued then is never delivered.
    QObject context_;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    // Which request an answer belongs to: one queued before a Cancel is
    // dropped on arrival.
    int generation_ = 0;
};

}  // namespace gridwell
