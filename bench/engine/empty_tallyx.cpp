// SPDX-License-Identifier: GPL-3.0-or-later
// A "Tallyx.dll" with the real library's two exports and nothing in them: the
// floor under a trial's cost, what the calls alone take.
#include "tallyx/tallyx.h"

TALLYX_EXPORT void IncrementCount(char* /*tally*/, int16_t* /*value*/) {}

TALLYX_EXPORT int16_t GetPreNibsTotal(int16_t* /*ranks*/, char* /*tally*/,
                                      int16_t* /*starterSuit*/) {
    return 0;
}
