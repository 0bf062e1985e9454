// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search_run.h"

#include "engine/worker_priority.h"

namespace gridwell {

// Runs one search on a worker thread: the constructor prepares the deal, then the worker loops,
// waiting out a pause, checking the stop flag and the budget, playing a trial and publishing a new
// best. Other threads steer it through atomic flags, with a mutex and condition variable to wake
// it from a pause. Each way out of the loop leads to one last report, and finished_ is set after
// that.
SearchRun::SearchRun(const SearchRunSettings& settings, TallyxFunctions functions,
                     SearchListener* listener)
    : settings_(settings),
      listener_(listener),
      engine_(functions, settings.Clock),
      paused_(settings.StartPaused) {
    engine_.ResetSearchOrder();
    engine_.GameNumber = settings_.GameNumber;
    engine_.ResetEngine(true);
    deck_ = engine_.EngineDeck;
    // Started last: from here the engine is the worker's, so deck_ has to be copied out before.
    worker_ = std::thread([this] { Run(); });
}

SearchRun::~SearchRun() {
    // Stop comes first, or Join would wait for the whole budget, or without end on a paused
    // worker.
    Stop();
    Join();
}

void SearchRun::Join() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

void SearchRun::Stop() {
    searchRunning_.store(false, std::memory_order_release);
    // Taking the mutex orders the store before a waiting worker's next look.
    { std::lock_guard lock(pauseMutex_); }
    pauseLifted_.notify_all();
}

void SearchRun::Pause() {
    std::lock_guard lock(pauseMutex_);
    paused_.store(true, std::memory_order_release);
}

void SearchRun::Resume() {
    {
        std::lock_guard lock(pauseMutex_);
        paused_.store(false, std::memory_order_release);
    }
    pauseLifted_.notify_all();
}

void SearchRun::WaitWhilePaused() {
    if (!paused_.load(std::memory_order_acquire)) {
        return;
    }
    std::unique_lock lock(pauseMutex_);
    held_.store(true, std::memory_order_release);
    // The condition is tested before sleeping, so a Resume or Stop that came between the first
    // look and the lock is not missed.
    pauseLifted_.wait(lock, [this] {
        return !paused_.load(std::memory_order_acquire) ||
               !searchRunning_.load(std::memory_order_acquire);
    });
    held_.store(false, std::memory_order_release);
}

void SearchRun::Publish(const SearchReport& report) {
    const bool readerNeedsTelling = reports_.Publish(report);
    if (listener_ != nullptr && (readerNeedsTelling || report.Ended)) {
        listener_->ReportWaiting(settings_.SearchId, report.Ended);
    }
}

void SearchRun::Run() {
    if (settings_.BackgroundWorker) {
        LowerThisThreadToBackground();
    }
    SearchReport report;
    report.SearchId = settings_.SearchId;
    int64_t trialCounter = 0;
    for (;;) {
        WaitWhilePaused();
        if (!searchRunning_.load(std::memory_order_relaxed)) {
            break;
        }
        // Tested before the count goes up: with a limit of 5, trial 6 still runs and the loop ends
        // at the next look.
        if (trialCounter > settings_.TrialLimit) {
            searchRunning_.store(false, std::memory_order_release);
            break;
        }
        ++trialCounter;
        const std::optional<int16_t> total = engine_.PlayTrial(searchRunning_);
        // The count was already raised for this trial, but neither the report nor trialsRun_ has
        // taken it, so both still tell complete trials only.
        if (!total) {
            break;
        }
        report.TrialsRun = trialCounter;
        // The best starts at 0, so a first trial totalling 0 still becomes a solution.
        if (*total >= report.ComputerBestScore) {
            report.HasSolution = true;
            report.ComputerSolution = engine_.PlacedSolution();
            report.ComputerBestScore = *total;
            report.BestsFound += 1;
            report.BestTrial = trialCounter;
            Publish(report);
        }
        trialsRun_.store(trialCounter, std::memory_order_release);
    }
    report.Ended = true;
    Publish(report);
    finished_.store(true, std::memory_order_release);
}

}  // namespace gridwell
