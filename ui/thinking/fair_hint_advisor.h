// SPDX-License-Identifier: GPL-3.0-or-later
// The Hint command's advisor: the searching fair player weighs the card in
// hand on a thread of its own, at the lowest priority, and its answer is
// handed over on this object's thread.
#pragma once

#include <functional>

#include "model/game_services.h"
#include "ui/thinking/background_job.h"

namespace gridwell {

class FairHintAdvisor final : public HintAdvisor {
  public:
    // Runs on the thread that made the advisor, once for each request that
    // was not cancelled or replaced: the move it was asked for, the square
    // and the expected final total.
    using Answer = std::function<void(int move, GridPosition square, double expectedTotal)>;

    explicit FairHintAdvisor(Answer answer);

    void Request(int move, const SeenBoard& board, CardCode inHand) override;
    void Cancel() override;

  private:
    Answer answer_;
    // Last, so that it stops and joins before the answer goes.
    BackgroundJob job_;
};

}  // namespace gridwell
