// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/breakdown.h"

#include <utility>

namespace gridwell {

void BreakdownBuffer::Clear() {
    for (int line = 1; line <= kBreakdownLines; ++line) {
        BreakdownLines[line].clear();
    }
}

void BreakdownBuffer::WriteLine(std::string line) {
    if (NextBreakdownLine >= 1 && NextBreakdownLine <= kBreakdownLines) {
        BreakdownLines[NextBreakdownLine] = std::move(line);
    }
    // The position moves on even when the line was dropped: a write at 50 is stored, one at 51 is
    // lost and leaves 52.
    NextBreakdownLine += 1;
}

void ClearBreakdownWithEachGame(BreakdownBuffer& buffer, GameState& state) {
    // The handler captures the buffer by reference and leaves NextBreakdownLine as it was.
    state.OnResetGame.Add([&buffer] { buffer.Clear(); });
}

}  // namespace gridwell
