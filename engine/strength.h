// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's strength levels, and how many trials one search may run at
// each. The preferences store the level; the search and its menu read it.
// Beginner to Expert search the whole deal; Fair plays it card by card
// knowing only what the player has been shown (engine/fair_opponent.h).
#pragma once

#include <array>
#include <cstdint>

namespace gridwell {

inline constexpr int16_t kBeginner = 0;
inline constexpr int16_t kIntermediate = 1;
inline constexpr int16_t kAdvanced = 2;
inline constexpr int16_t kExpert = 3;
inline constexpr int16_t kFair = 4;
inline constexpr int kStrengthLevels = 5;

// What the player calls each level: the menu's items (with the first letter
// as their key) and the Statistics window's rows.
inline constexpr std::array<const char*, kStrengthLevels> kStrengthNames = {
    "Beginner", "Intermediate", "Advanced", "Expert", "Fair"};

inline constexpr int32_t kExpertTrialLimit = 2'000'000'000;

// A search runs trials while the number already run is at most the limit, so
// one more than the limit: 6, 26, 301, and in practice until it is stopped.
// Any other strength searches like Expert, the default strength (Fair runs
// no search).
constexpr int32_t TrialLimitFor(int16_t computerStrength) {
    switch (computerStrength) {
        case kBeginner:
            return 5;
        case kIntermediate:
            return 25;
        case kAdvanced:
            return 300;
        default:
            return kExpertTrialLimit;
    }
}

}  // namespace gridwell
