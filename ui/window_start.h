// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up, from loading the libraries to the first search
// of the computer (the splash window that set AppFolder has closed).
#pragma once

#include <cstdint>
#include <string>

#include "ui/main_window.h"

namespace gridwell {

inline constexpr const char* kStartUpFailureTitle = "Gridwell - Form_Load";

struct StartUpOptions {
    // 0 deals a random game, as the program does; otherwise this game (tests).
    // Only the former keeps the statistics and an unfinished game in the
    // player's data folder, and resumes the game kept there.
    int32_t GameNumber = 0;
};

// Runs the start-up sequence on `window`, whose program has its AppFolder
// set: loads "Tallyx.dll" and "Deckpix.dll" from AppFolder, initialises the
// card library, reads the player's files, deals (or picks up the game left
// unfinished), shows the window with the keyboard on the first open square,
// and starts the computer's search (which runs on its own thread, so this
// returns). The window's thread keeps its priority: only the search's worker
// lowers itself, so the board answers at once however busy the machine is.
//
// A failure stops the sequence at once and shows its description (for a
// library "Error loading DLL - " and its file name) in a message box with the
// exclamation icon titled "Gridwell - Form_Load"; then this returns false and
// the caller ends the program. A failure before the window is shown leaves it
// hidden. For a library, the system loader's reason also goes to standard
// error, as a warning of the logging category "gridwell.loading".
bool LoadMainWindow(MainWindow& window, const StartUpOptions& options = {});

}  // namespace gridwell
