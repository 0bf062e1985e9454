// SPDX-License-Identifier: GPL-3.0-or-later
// The breakdown buffer: the lines that explain how a hand was counted, which
// the breakdown panel and the score-box tooltips draw.
//
// The hand scorer only appends; whoever asks for a breakdown prepares the
// buffer first (empties it, writes its own header lines, sets
// NextBreakdownLine). One hand writes at most 21 lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/game_state.h"

namespace gridwell {

inline constexpr int kBreakdownLines = 50;

struct BreakdownBuffer {
    // Lines 1..50; entry 0 is unused. A suit is written as its glyph byte
    // (167..170), which the drawing turns into the suit sign.
    std::array<std::string, kBreakdownLines + 1> BreakdownLines;
    // The line the next write goes to.
    int16_t NextBreakdownLine = 1;

    // Empties lines 1..50; NextBreakdownLine is the caller's to set.
    void Clear();
    // Stores the line at NextBreakdownLine and moves on by one. A line that
    // would fall outside 1..50 is dropped rather than written out of bounds.
    void WriteLine(std::string line);
};

// Empties the buffer every time `state` is reset for a game. Both must live
// as long as `state` can be reset.
void ClearBreakdownWithEachGame(BreakdownBuffer& buffer, GameState& state);

}  // namespace gridwell
