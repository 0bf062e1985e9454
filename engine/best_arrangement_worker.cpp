// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/best_arrangement_worker.h"

#include "engine/worker_priority.h"

namespace gridwell {

BestArrangementWorker::BestArrangementWorker(std::function<void()> onReady, bool background)
    : onReady_(std::move(onReady)), background_(background), thread_([this] { Run(); }) {}

BestArrangementWorker::~BestArrangementWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void BestArrangementWorker::Request(int32_t gameNumber, const Deck& deck) {
    {
        std::lock_guard lock(mutex_);
        pending_.emplace(gameNumber, deck);
    }
    wake_.notify_one();
}

std::optional<BestResult> BestArrangementWorker::ResultFor(int32_t gameNumber) const {
    std::lock_guard lock(mutex_);
    if (answer_ && answer_->first == gameNumber) {
        return answer_->second;
    }
    return std::nullopt;
}

void BestArrangementWorker::Run() {
    if (background_) {
        LowerThisThreadToBackground();
    }
    for (;;) {
        std::pair<int32_t, Deck> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
            if (stopping_) {
                return;
            }
            job = *pending_;
            pending_.reset();
        }
        const BestResult best = BestArrangement(job.second);
        {
            std::lock_guard lock(mutex_);
            answer_.emplace(job.first, best);
        }
        onReady_();
    }
}

}  // namespace gridwell
