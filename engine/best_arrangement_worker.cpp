// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/best_arrangement_worker.h"

#include "engine/worker_priority.h"

namespace gridwell {

// Computes best arrangements on one thread, with a single waiting job and a single stored answer
// shared under the mutex. Request and FinishNow number their work from one counter, and an answer
// never replaces one with a higher serial.
BestArrangementWorker::BestArrangementWorker(std::function<void()> onReady, bool background)
    : onReady_(std::move(onReady)), background_(background), thread_([this] { Run(); }) {}

BestArrangementWorker::~BestArrangementWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The flag was set under the mutex, so Run cannot miss this wake-up between testing its
    // condition and sleeping.
    wake_.notify_one();
    thread_.join();
}

void BestArrangementWorker::Request(int32_t gameNumber, const Deck& deck) {
    {
        std::lock_guard lock(mutex_);
        // Overwrites a job not yet started, so only the newest request is computed.
        pending_ = Job{++lastSerial_, gameNumber, deck};
    }
    wake_.notify_one();
}

std::optional<BestResult> BestArrangementWorker::ResultFor(int32_t gameNumber) const {
    std::lock_guard lock(mutex_);
    if (answer_ && answer_->gameNumber == gameNumber) {
        return answer_->best;
    }
    return std::nullopt;
}

BestResult BestArrangementWorker::FinishNow(int32_t gameNumber, const Deck& deck) {
    uint64_t serial = 0;
    {
        std::lock_guard lock(mutex_);
        if (answer_ && answer_->gameNumber == gameNumber) {
            return answer_->best;
        }
        // Drops the waiting job, whichever game it is for; one already running continues.
        pending_.reset();
        serial = ++lastSerial_;
    }
    const BestResult best = BestArrangement(deck);
    std::lock_guard lock(mutex_);
    if (!answer_ || answer_->serial < serial) {
        answer_ = Answer{serial, gameNumber, best};
    }
    return best;
}

void BestArrangementWorker::Run() {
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
        }
        const BestResult best = BestArrangement(job.deck);
        {
            std::lock_guard lock(mutex_);
            // If this job is serial 1 and FinishNow stored serial 2 meanwhile, the result is
            // dropped and onReady_ is not called.
            if (answer_ && answer_->serial > job.serial) {
                continue;  // a later request was answered meanwhile
            }
            answer_ = Answer{job.serial, job.gameNumber, best};
        }
        // Called with the mutex released, so the callback can take it through ResultFor.
        onReady_();
    }
}

}  // namespace gridwell
