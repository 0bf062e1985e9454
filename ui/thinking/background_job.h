// SPDX-License-Identifier: GPL-3.0-or-later
// One piece of work at a time on a thread of its own, at the lowest
// priority, whose answer is handed over on the thread that made this object,
// unless it was cancelled or replaced first. The hint and the review of a
// game run this way.
#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <thread>

namespace gridwell {

class BackgroundJob {
  public:
    // The work gets the stop flag, which is set when the job is cancelled or
    // replaced, and returns what is to run on this object's thread with its
    // answer (or nothing, when there is none).
    using Work = std::function<std::function<void()>(const std::atomic<bool>& stop)>;

    BackgroundJob() = default;
    // Stops the work that is still running and waits for it.
    ~BackgroundJob() { Cancel(); }
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Cancels the work in hand, then starts `work`.
    void Start(Work work);
    // The work in hand, if any, stops; its answer never comes.
    void Cancel();

  private:
    // The answers' way onto this object's thread; gone with the object, so
    // that an answer still queued then is never delivered.
    QObject context_;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    // Which job an answer belongs to: one queued before a Cancel is dropped
    // on arrival.
    int generation_ = 0;
};

}  // namespace gridwell
