// SPDX-License-Identifier: GPL-3.0-or-later
// The best arrangement of the game being played, found on a thread of its own
// as the game starts, so that a new game does not wait for it and the window
// takes the answer when it comes.
//
// The thread runs at its creator's priority, not below it: the work is a few
// milliseconds a game, and at the lowest class a machine whose cores are all
// busy would leave it undone for seconds, past the end of a quick game. At
// the end of a game FinishNow settles it either way.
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
    // onReady runs on the worker's thread after each answer the worker keeps;
    // it must return quickly (post a message, nothing more). With background
    // set the thread runs at the system's lowest scheduling class instead, as
    // it once did (the benchmarks compare the two).
    explicit BestArrangementWorker(std::function<void()> onReady, bool background = false);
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
    // The answer for `gameNumber` now: the one kept when it is that game's,
    // otherwise found on the calling thread (a few milliseconds, never
    // waiting for the worker) and kept as the answer to the latest request.
    // A request still waiting is dropped, and an answer the worker is busy
    // with is not kept when it comes. onReady is not called for it.
    BestResult FinishNow(int32_t gameNumber, const Deck& deck);

  private:
    struct Job {
        uint64_t serial = 0;
        int32_t gameNumber = 0;
        Deck deck{};
    };
    struct Answer {
        uint64_t serial = 0;
        int32_t gameNumber = 0;
        BestResult best;
    };

    void Run();

    std::function<void()> onReady_;
    bool background_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    // Requests are numbered in order; an answer is kept only over an older one.
    uint64_t lastSerial_ = 0;
    std::optional<Job> pending_;
    std::optional<Answer> answer_;
    std::thread thread_;
};

}  // namespace gridwell
