// SPDX-License-Identifier: GPL-3.0-or-later
// Letting waiting window events run in the middle of a command.
#pragma once

namespace gridwell::win {

// Handles the window events that are waiting (repaints, deferred paints,
// timers, notices posted from other threads) and returns. Input (mouse
// clicks, keys, and with them menu choices and shortcuts) is not handled
// here: it stays queued until the command that yields has finished, so no
// command can ever start in the middle of another one.
void LetWaitingEventsRun();

}  // namespace gridwell::win
