// SPDX-License-Identifier: GPL-3.0-or-later
// The player's choices that shape play and what the table shows: the
// Options menu's check marks, the computer's strength, the cheats and the
// back of the deck.
#pragma once

#include <cstdint>

#include "engine/strength.h"
#include "storage/preferences.h"

namespace gridwell {

// No strength item checked: a preferences file named a strength the game
// does not have (the computer then keeps the strength it had).
inline constexpr int16_t kNoStrengthChecked = -1;

enum class GameOption {
    Sounds,
    ComputerStrength,
    ShowComputerThinking,
    ShowStarterCard,
    PreviewNextCard,
    CardBack,
};

struct GameOptions {
    bool Sounds = true;
    // What the next search plays at, 0..3.
    int16_t ComputerStrength = kExpert;
    // The strength whose menu item carries the check mark, or
    // kNoStrengthChecked.
    int16_t CheckedStrength = kExpert;
    bool ShowComputerThinking = true;
    bool ShowStarterCard = false;
    bool PreviewNextCard = false;
    int16_t CardBack = kDefaultCardBack;
    bool operator==(const GameOptions&) const = default;
};

}  // namespace gridwell
