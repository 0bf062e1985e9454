// SPDX-License-Identifier: GPL-3.0-or-later
// What a search's worker hands to the user-interface thread: the best
// arrangement so far, tagged with the search it belongs to, passed through a
// slot that always holds the latest report and never blocks either side.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

#include "game/game_state.h"

namespace gridwell {

struct SearchReport {
    uint64_t SearchId = 0;
    bool HasSolution = false;  // false until the search's first trial is complete
    Solution ComputerSolution{};
    int16_t ComputerBestScore = 0;
    int64_t BestsFound = 0;  // trials that became the solution, ties included
    int64_t BestTrial = 0;   // the trial (from 1) that gave ComputerSolution
    int64_t TrialsRun = 0;   // complete trials
    bool Ended = false;      // the search's last report: it ended or was stopped
};

// Told by a search's worker thread that a report waits to be taken: when one
// arrives after everything before it was taken, and always for the search's
// last report. Called on the worker thread; must be quick, must not block and
// must not call back into the search.
class SearchListener {
  public:
    virtual ~SearchListener() = default;
    virtual void ReportWaiting(uint64_t searchId, bool searchEnded) = 0;
};

// One writer (the worker) and one reader (the user-interface thread). Three
// buffers: the writer fills its own and swaps it into the middle, the reader
// swaps the middle out; neither ever waits for the other, and the reader
// always gets the newest complete report.
class LatestReport {
  public:
    // Writer only. True when everything published before was taken, so the
    // reader needs telling.
    bool Publish(const SearchReport& report) {
        slots_[back_] = report;
        const uint8_t old =
            middle_.exchange(static_cast<uint8_t>(back_ | kFresh), std::memory_order_acq_rel);
        back_ = old & kIndexMask;
        return (old & kFresh) == 0;
    }

    // Reader only. The newest report not yet taken.
    std::optional<SearchReport> Take() {
        if ((middle_.load(std::memory_order_acquire) & kFresh) == 0) {
            return std::nullopt;
        }
        const uint8_t old = middle_.exchange(front_, std::memory_order_acq_rel);
        front_ = old & kIndexMask;
        return slots_[front_];
    }

  private:
    static constexpr uint8_t kIndexMask = 3;
    static constexpr uint8_t kFresh = 4;

    std::array<SearchReport, 3> slots_{};
    std::atomic<uint8_t> middle_{1};
    uint8_t back_ = 0;   // the writer's
    uint8_t front_ = 2;  // the reader's
};

}  // namespace gridwell
