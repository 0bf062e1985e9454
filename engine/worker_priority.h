// SPDX-License-Identifier: GPL-3.0-or-later
// Scheduling the search's worker below the window's thread.
#pragma once

namespace gridwell {

// Moves the calling thread to the system's lowest scheduling class, which
// only gets a processor that no normal thread wants. Best effort: where the
// system refuses, the thread keeps its priority. Never raises anything.
void LowerThisThreadToBackground();

}  // namespace gridwell
