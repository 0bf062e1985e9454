// SPDX-License-Identifier: GPL-3.0-or-later
// One answer about the deal being played (its best arrangement, the fair
// computer's game), worked out on a thread of its own as the game starts, so
// that a new game does not wait for it and the window takes the answer when
// it comes. At the end of a game FinishNow settles it either way.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/worker_priority.h"
#include "game/deal.h"

namespace gridwell {

template <class Answer>
class DealWorker {
  public:
    using AnswerType = Answer;
    // The answer for a deal; nothing when `stop` was set first (the work is
    // then of no use to anyone). It must give the same answer for the same
    // deal on any thread.
    using Work = std::function<std::optional<Answer>(int32_t gameNumber, const Deck& deck,
                                                     const std::atomic<bool>& stop)>;

    // onReady runs on the worker's thread after each answer the worker keeps;
    // it must return quickly (post a message, nothing more). With background
    // set the thread runs at the system's lowest scheduling class.
    DealWorker(Work work, std::function<void()> onReady, bool background)
        : work_(std::move(work)),
          onReady_(std::move(onReady)),
          background_(background),
          thread_([this] { Run(); }) {}
    // Stops the work in hand, then ends the thread.
    ~DealWorker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            stopRunning_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    DealWorker(const DealWorker&) = delete;
    DealWorker& operator=(const DealWorker&) = delete;

    // Asks for the answer for the deal of `gameNumber` (its deck given). A
    // request not yet started is replaced, and work in hand is stopped.
    void Request(int32_t gameNumber, const Deck& deck) {
        {
            std::lock_guard lock(mutex_);
            pending_ = Job{++lastSerial_, gameNumber, deck};
            stopRunning_ = true;
        }
        wake_.notify_one();
    }

    // The answer for `gameNumber` once found; nothing before, and nothing
    // once the answer for a later request has come.
    std::optional<Answer> ResultFor(int32_t gameNumber) const {
        std::lock_guard lock(mutex_);
        if (answer_ && answer_->gameNumber == gameNumber) {
            return answer_->answer;
        }
        return std::nullopt;
    }

    // The answer for `gameNumber` now: the one kept when it is that game's,
    // otherwise worked out on the calling thread (never waiting for the
    // worker, whose priority may be low) and kept as the answer to the
    // latest request. A request still waiting is dropped, and the work in
    // hand is stopped. onReady is not called for it.
    Answer FinishNow(int32_t gameNumber, const Deck& deck) {
        uint64_t serial = 0;
        {
            std::lock_guard lock(mutex_);
            if (answer_ && answer_->gameNumber == gameNumber) {
                return answer_->answer;
            }
            pending_.reset();
            stopRunning_ = true;
            serial = ++lastSerial_;
        }
        const std::atomic<bool> never{false};
        const Answer answer = *work_(gameNumber, deck, never);
        std::lock_guard lock(mutex_);
        if (!answer_ || answer_->serial < serial) {
            answer_ = Kept{serial, gameNumber, answer};
        }
        return answer;
    }

  private:
    struct Job {
        uint64_t serial = 0;
        int32_t gameNumber = 0;
        Deck deck{};
    };
    struct Kept {
        uint64_t serial = 0;
        int32_t gameNumber = 0;
        Answer answer;
    };

    void Run() {
        if (background_) {
            LowerThisThreadToBackground();
        }
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
                if (stopping_) {
                    return;
                }
                job = *pending_;
                pending_.reset();
                stopRunning_ = false;
            }
            const std::optional<Answer> answer = work_(job.gameNumber, job.deck, stopRunning_);
            {
                std::lock_guard lock(mutex_);
                if (!answer || (answer_ && answer_->serial > job.serial)) {
                    continue;  // stopped, or a later request was answered meanwhile
                }
                answer_ = Kept{job.serial, job.gameNumber, *answer};
            }
            onReady_();
        }
    }

    Work work_;
    std::function<void()> onReady_;
    bool background_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    // Set for the work in hand when it is of no use any more.
    std::atomic<bool> stopRunning_{false};
    // Requests are numbered in order; an answer is kept only over an older one.
    uint64_t lastSerial_ = 0;
    std::optional<Job> pending_;
    std::optional<Kept> answer_;
    std::thread thread_;
};

}  // namespace gridwell
