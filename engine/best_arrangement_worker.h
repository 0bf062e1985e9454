// SPDX-License-Identifier: GPL-3.0-or-later
// The best arrangement of the game being played, found on a thread of its own
// at the lowest scheduling class: a new game neither waits for it nor slows
// the computer's search, and the window takes the answer when it comes.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/best_arrangement.h"

namespace gridwell {

class BestArrangementWorker {
  public:
    // onReady runs on the worker's thread after each answer is kept; it must
    // return quickly (post a message, nothing more). With background false
    // the thread keeps the caller's priority (tests).
    explicit BestArrangementWorker(std::function<void()> onReady, bool background = true);
    // Finishes the deal in hand (a few milliseconds), then ends the thread.
    ~BestArrangementWorker();
    BestArrangementWorker(const BestArrangementWorker&) = delete;
    BestArrangementWorker& operator=(const BestArrangementWorker&) = delete;

    // Asks for the best arrangement of the deal of `gameNumber` (its deck
    // given). A request not yet started is replaced; an answer being worked
    // on is kept when it comes but is not the answer for this game.
    void Request(int32_t gameNumber, const Deck& deck);
    // The answer for `gameNumber` once found; nothing before, and nothing
    // once the answer for a later request has come.
    std::optional<BestResult> ResultFor(int32_t gameNumber) const;

  private:
    void Run();

    std::function<void()> onReady_;
    bool background_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::optional<std::pair<int32_t, Deck>> pending_;
    std::optional<std::pair<int32_t, BestResult>> answer_;
    std::thread thread_;
};

}  // namespace gridwell
