// SPDX-License-Identifier: GPL-3.0-or-later
// The review of a finished game for the Analysis window: the fair player
// weighs every placement again on a thread of its own, at the lowest
// priority, and the review is handed over on this object's thread.
#pragma once

#include <functional>

#include "model/game_services.h"
#include "ui/thinking/background_job.h"

namespace gridwell {

class FairGameReviewer final : public GameReviewer {
  public:
    // Runs on the thread that made the reviewer, once for each request that
    // was not cancelled or replaced.
    using Answer = std::function<void(const GameReview& review)>;

    explicit FairGameReviewer(Answer answer) : answer_(std::move(answer)) {}

    void Request(const Deck& deck, const Solution& played) override;
    void Cancel() override { job_.Cancel(); }

  private:
    Answer answer_;
    // Last, so that it stops and joins before the answer goes.
    BackgroundJob job_;
};

}  // namespace gridwell
