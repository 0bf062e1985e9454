// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/thinking/background_job.h"

#include <QMetaObject>

#include "engine/worker_priority.h"

namespace gridwell {

// Runs the work on a fresh thread and queues its answer to the thread context_ lives on, where the
// generation is compared again before anything runs.
void BackgroundJob::Start(Work work) {
    Cancel();
    // Cancel has joined the old worker by now, so clearing the flag cannot set it going again.
    stop_ = false;
    const int generation = generation_;
    worker_ = std::thread([this, work = std::move(work), generation] {
        LowerThisThreadToBackground();
        std::function<void()> deliver = work(stop_);
        if (stop_ || !deliver) {
            return;
        }
        QMetaObject::invokeMethod(
            &context_,
            [this, deliver = std::move(deliver), generation] {
                if (generation == generation_) {
                    deliver();
                }
            },
            Qt::QueuedConnection);
    });
}

void BackgroundJob::Cancel() {
    ++generation_;
    stop_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
}

}  // namespace gridwell
