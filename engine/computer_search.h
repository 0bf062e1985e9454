// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's search as the windows drive it. Every member function is
// called on the user-interface thread.
//
// A search runs on a worker thread of its own and never inside the window's
// event loop. StartComputerSearch stops the running search, opens the results
// to the new one and returns at once. The worker's reports reach the results
// only through DeliverReport (and StopComputerSearch), on this thread; the
// listener is told on the worker thread when a report waits, so a window
// layer can arrange for DeliverReport to run on its own thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/search_results.h"
#include "engine/search_run.h"
#include "engine/tallyx_functions.h"
#include "game/random.h"

namespace gridwell {

struct SearchOptions {
    // What each search's generator is reseeded from before every trial.
    Random::ClockSource Clock = &TrialClockNanoseconds;
    // Workers at the system's lowest scheduling class (see SearchRunSettings).
    bool BackgroundWorker = true;
};

class ComputerSearch {
  public:
    // listener may be null; otherwise it must outlive this object.
    explicit ComputerSearch(TallyxFunctions functions, SearchListener* listener = nullptr,
                            SearchOptions options = {});
    ~ComputerSearch();  // Shutdown()
    ComputerSearch(const ComputerSearch&) = delete;
    ComputerSearch& operator=(const ComputerSearch&) = delete;

    // Stops any running search and starts one for gameNumber with the budget
    // of computerStrength, read now: a later change of strength does not
    // touch it. False, and nothing started, without both scoring functions.
    bool StartComputerSearch(int32_t gameNumber, int16_t computerStrength);
    // Clears SearchRunning, takes in what the search had reported by now and
    // the number of trials it completed, and closes the results: nothing the
    // stopped search does later reaches them.
    SearchDelivery StopComputerSearch();
    // Takes the running search's latest report in, if one waits.
    SearchDelivery DeliverReport();
    // Stops every search and waits for every worker to end: after it, no
    // call reaches the scoring functions, so the library may be released.
    void Shutdown();

    // Pause holds the running search between two trials, and every search
    // started later before its first, until Resume (see SearchRun::Pause):
    // while nobody can see the game, its search uses no processor. A held
    // search keeps its best and its budget; a stop, a new search and
    // Shutdown end it at once.
    void Pause();
    void Resume();
    bool Paused() const { return paused_; }
    // True while a pause holds the running search's worker.
    bool SearchHeld() const;

    bool SearchRunning() const;
    // The id of the latest search started (0 before any); reports and the
    // listener's calls carry the id of the search they come from.
    uint64_t CurrentSearchId() const;
    // The budget of the latest search: 5, 25, 300 or 2,000,000,000.
    int32_t TrialLimit() const;
    const SearchResults& Results() const { return results_; }

  private:
    void ReapFinishedRuns();

    const TallyxFunctions functions_;
    SearchListener* const listener_;
    const SearchOptions options_;
    uint64_t nextSearchId_ = 1;
    bool paused_ = false;
    std::unique_ptr<SearchRun> current_;
    std::vector<std::unique_ptr<SearchRun>> stopped_;  // workers still winding down
    SearchResults results_;
};

}  // namespace gridwell
