// SPDX-License-Identifier: GPL-3.0-or-later
// How the computer plays a numbered game when it may know only what the
// player knows: the searching fair player at the game's budget, its searches
// seeded from the game number alone, so that a game played twice, on the
// command line or in the window, gives the same arrangement and total.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/deal_worker.h"
#include "engine/fair_player.h"
#include "game/deal.h"

namespace gridwell {

// No time limit: a limit would let a slow or busy machine play another game.
// FairBudget's sample count keeps a move near a tenth of a second.
inline constexpr FairBudget kFairOpponentBudget{};

// `deck` is gameNumber's deal. Nothing when `stop` is set first.
std::optional<FairGame> PlayFairOpponent(int32_t gameNumber, const Deck& deck,
                                         const std::atomic<bool>& stop);

// The fair computer's game of each deal, played beside the game at the
// lowest priority, like the other workers. A deal takes a good part of a
// second, so a new request stops the one in hand.
class FairOpponentWorker : public DealWorker<FairGame> {
  public:
    // See DealWorker.
    explicit FairOpponentWorker(std::function<void()> onReady)
        : DealWorker(PlayFairOpponent, std::move(onReady), true) {}
};

}  // namespace gridwell
