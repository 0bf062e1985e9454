// SPDX-License-Identifier: GPL-3.0-or-later
// The best arrangement of the game being played, found beside it.
//
// The thread runs at its creator's priority, not below it: the work is a few
// milliseconds a game, and at the lowest class a machine whose cores are all
// busy would leave it undone for seconds, past the end of a quick game.
#pragma once

#include <functional>

#include "engine/best_arrangement.h"
#include "engine/deal_worker.h"

namespace gridwell {

class BestArrangementWorker : public DealWorker<BestResult> {
  public:
    // See DealWorker. With background set the thread runs at the lowest
    // class, as it once did (the benchmarks compare the two).
    explicit BestArrangementWorker(std::function<void()> onReady, bool background = false)
        : DealWorker(
              [](int32_t, const Deck& deck, const std::atomic<bool>&) {
                  return std::optional<BestResult>(BestArrangement(deck));
              },
              std::move(onReady), background) {}
};

}  // namespace gridwell
