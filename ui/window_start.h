// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Load event: the program's start-up, from loading the
// libraries to the first search of the computer.
#pragma once

#include <cstdint>
#include <string>

#include "ui/frm_quadix.h"

namespace gridwell {

inline constexpr const char* kStartUpFailureTitle = "Gridwell - Form_Load";

struct StartUpOptions {
    // 0 deals a random game, as the program does; otherwise this game (tests).
    // Only the former keeps the statistics and an unfinished game in the
    // player's data folder, and resumes the game kept there.
    int32_t GameNumber = 0;
};

// Runs the start-up sequence on `window`, whose program has its AppFolder
// set (the splash window that set it has closed): loads "Tallyx.dll" and
// "Deckpix.dll" from AppFolder, initialises the card library, clears the
// game, deals, reads the preferences, shows the window, lays the grid out,
// draws the card in hand, titles the window, adds the game to the history,
// lets it paint and starts the computer's search (which runs on its own
// thread, so this returns).
// The window's thread keeps its priority: only the search's worker lowers
// itself, so the board answers at once however busy the machine is.
//
// A failure stops the sequence at once and shows its description (for a
// library "Error loading DLL - " and its file name) in a message box with the
// exclamation icon titled "Gridwell - Form_Load"; then this returns false and
// the caller ends the program. A failure before the window is shown leaves it
// hidden. For a library, the system loader's reason also goes to standard
// error, as a warning of the logging category "gridwell.loading".
bool LoadMainWindow(frmQuadix& window, const StartUpOptions& options = {});

// "Gridwell - [Game #482]".
std::string TitleFor(int32_t gameNumber);

}  // namespace gridwell
