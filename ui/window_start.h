// Opening the main window on a dealt game without the rest of start-up (no
// preferences, no computer, no history): what the program does until its
// full start-up takes over, and what tests and tools use to get a window in
// a known state.
#pragma once

#include <cstdint>

#include "ui/frm_quadix.h"

namespace gridwell {

// Hands the pictures to the score boxes, deals game `gameNumber` (a random
// one for 0), hides the score boxes, disables Undo, shows the window, lays
// the grid out, draws the card in hand, titles the window and lets the first
// paint happen.
void OpenWithDealtGame(frmQuadix& window, int32_t gameNumber = 0);

// "Gridwell - [Game #482]".
std::string TitleFor(int32_t gameNumber);

}  // namespace gridwell
