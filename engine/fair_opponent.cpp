// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fair_opponent.h"

namespace gridwell {

std::optional<FairGame> PlayFairOpponent(int32_t gameNumber, const Deck& deck,
                                         const std::atomic<bool>& stop) {
    // Any fixed mixing would do; this keeps neighbouring games' seeds apart.
    const uint64_t seed = 0x9E3779B97F4A7C15ULL * static_cast<uint64_t>(gameNumber);
    return PlayFairDeal(deck, FairPlayerKind::Searching, kFairOpponentBudget, seed, stop);
}

}  // namespace gridwell
