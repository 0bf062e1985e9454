// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers the card library shares with everyone who draws through it or
// keeps what it draws: a card's size, the backs' card numbers and the drawing
// modes. Plain constants in a header of their own, so that the library, the
// game's binding to it, the art tool that draws the backs and the player's
// preferences (which keep a back number) all read one definition.
#pragma once

#include <cstdint>

namespace gridwell {

inline constexpr int32_t kCardWidth = 71;
inline constexpr int32_t kCardHeight = 96;

// The sixteen backs, numbered after the 52 faces (0..51).
inline constexpr int16_t kFirstCardBack = 53;
inline constexpr int16_t kLastCardBack = 68;
inline constexpr int kCardBackCount = kLastCardBack - kFirstCardBack + 1;

// ckCardDraw's modes.
inline constexpr int32_t kFaceMode = 0;
inline constexpr int32_t kBackMode = 1;
inline constexpr int32_t kInvertedMode = 2;

}  // namespace gridwell
