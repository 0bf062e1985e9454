// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/trial_clock.h"

#include <time.h>

namespace gridwell {

// Joins the seconds and nanoseconds of the system's time of day into one count: 2 s and 5 ns give
// 2'000'000'005.
uint64_t TrialClockNanoseconds() {
    timespec now{};
#ifdef CLOCK_REALTIME_COARSE
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
#else
    clock_gettime(CLOCK_REALTIME, &now);
#endif
    return static_cast<uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<uint64_t>(now.tv_nsec);
}

}  // namespace gridwell
