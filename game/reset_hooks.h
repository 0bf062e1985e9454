// SPDX-License-Identifier: GPL-3.0-or-later
// Per-game state that other parts of the game own (the score breakdown lines,
// the high-score working state) is cleared with each new game, yet the model
// must not know those parts. Their owners register a hook here instead.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace gridwell {

// Hooks run in the order they were added. A copy starts with no hooks and
// assigning to a list keeps its own: a working copy of the game state can be
// reset freely without clearing state that belongs to the real game, and
// restoring the real game from a snapshot keeps its owners registered.
class ResetHooks {
  public:
    using Hook = std::function<void()>;

    ResetHooks() = default;
    ResetHooks(const ResetHooks&) {}
    ResetHooks& operator=(const ResetHooks&) { return *this; }

    // The hook must stay callable for as long as this list can run.
    void Add(Hook hook) { hooks_.push_back(std::move(hook)); }
    void RunAll() const {
        for (const Hook& hook : hooks_) {
            hook();
        }
    }

  private:
    std::vector<Hook> hooks_;
};

}  // namespace gridwell
