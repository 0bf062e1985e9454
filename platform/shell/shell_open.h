// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's "Open" of a web address: the desktop's opener ("xdg-open",
// which hands the address to the player's browser) runs as a process of its
// own, started in a working folder the caller names. The program's own current
// folder is neither used nor changed.
#pragma once

#include <string>

namespace gridwell {

// Starts the desktop's opener on `target` with `workingFolder` as its working
// folder and returns at once, without waiting for it or for the browser.
// False when the opener could not be started (none installed, or the folder
// does not exist).
bool ShellOpen(const std::string& target, const std::string& workingFolder);

}  // namespace gridwell
