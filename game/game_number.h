// SPDX-License-Identifier: GPL-3.0-or-later
// Which game numbers the program deals. The deal itself accepts any 32-bit
// number; these are the ones a player can reach from the menus.
#pragma once

#include <cstdint>

namespace gridwell {

inline constexpr int32_t kHighestGameNumber = 500000;

// 1..500,000, as Select Game takes them, and 500,001, which a random deal
// gives for a draw just below 1 and so can stand in the history. Any other
// number there was put in by hand.
constexpr bool IsDealtGameNumber(int32_t gameNumber) {
    return gameNumber >= 1 && gameNumber <= kHighestGameNumber + 1;
}

}  // namespace gridwell
