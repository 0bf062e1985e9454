// SPDX-License-Identifier: GPL-3.0-or-later
// One search: its own engine and generator, run on a worker thread of its
// own until its trial budget is spent or it is stopped.
//
// The deal is prepared on the thread that creates the run, so EngineDeck is
// known at once; the worker starts right after. Stopping clears a flag that
// the worker reads before every placement: a trial cut short is dropped, never
// reported. The worker publishes every new best (ties included) and one last
// report when it ends.
//
// A pause holds the worker between two trials, its best kept, until it is
// resumed or stopped: a search nobody can watch leaves the processor alone.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/engine.h"
#include "engine/search_report.h"

namespace gridwell {

struct SearchRunSettings {
    uint64_t SearchId = 0;
    int32_t GameNumber = 0;
    int32_t TrialLimit = 0;
    Random::ClockSource Clock = &TrialClockNanoseconds;
    // Run the worker at the system's lowest scheduling class, below every
    // normal thread of this process, so the window's thread always comes first.
    bool BackgroundWorker = true;
    // Held by a pause from the start, before its first trial (see Pause).
    bool StartPaused = false;
};

class SearchRun {
  public:
    // listener may be null; otherwise it must outlive the worker (see Join).
    SearchRun(const SearchRunSettings& settings, TallyxFunctions functions,
              SearchListener* listener);
    ~SearchRun();  // stops and joins
    SearchRun(const SearchRun&) = delete;
    SearchRun& operator=(const SearchRun&) = delete;

    uint64_t SearchId() const { return settings_.SearchId; }
    int32_t TrialLimit() const { return settings_.TrialLimit; }
    const Deck& EngineDeck() const { return deck_; }

    // SearchRunning: set from the start until the budget is spent or Stop.
    bool SearchRunning() const { return searchRunning_.load(std::memory_order_acquire); }
    // Returns at once; the worker leaves within one placement, or at once
    // when a pause holds it.
    void Stop();
    // Pause returns at once; the worker finishes the trial in hand (its
    // report included) and then waits, using no processor, until Resume or
    // Stop. Nothing else changes: the budget, the count and the best go on
    // from where they were.
    void Pause();
    void Resume();
    // True while a pause holds the worker: no trial is under way and none
    // starts until Resume.
    bool Held() const { return held_.load(std::memory_order_acquire); }
    // True once the worker has published its last report and told the
    // listener; it makes no call after that.
    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    // Complete trials so far, counted after each trial's report (if any) is
    // published: a report taken after reading this is at least as new.
    int64_t TrialsRun() const { return trialsRun_.load(std::memory_order_acquire); }
    // Waits for the worker to end. After this no call reaches the scoring
    // library or the listener from this run.
    void Join();

    // The user-interface side of the report slot (one reader only).
    std::optional<SearchReport> TakeReport() { return reports_.Take(); }

  private:
    void Run();
    void Publish(const SearchReport& report);
    void WaitWhilePaused();

    const SearchRunSettings settings_;
    SearchListener* const listener_;
    Engine engine_;  // the worker's while it runs
    Deck deck_{};
    std::atomic<bool> searchRunning_{true};
    std::atomic<bool> finished_{false};
    std::atomic<int64_t> trialsRun_{0};
    // Changed under pauseMutex_, read by the worker before every trial
    // without it; the mutex makes a Resume or a Stop reach a waiting worker.
    std::atomic<bool> paused_;
    std::atomic<bool> held_{false};
    std::mutex pauseMutex_;
    std::condition_variable pauseLifted_;
    LatestReport reports_;
    std::thread worker_;
};

}  // namespace gridwell
