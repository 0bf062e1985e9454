// SPDX-License-Identifier: GPL-3.0-or-later
// The two exports of "Tallyx.dll", the library the computer's search counts
// its trial hands with. The program never links against it: it loads the file
// from its own folder and binds these names (C linkage, every argument passed
// by address, tallies as single-byte strings).
#pragma once

#include <cstdint>

#define TALLYX_EXPORT extern "C" __attribute__((visibility("default")))

// Adds one card to a hand tally: 18 digit characters followed by a NUL, where
// character k (1..13) counts rank k and character 15..18 counts suit code
// 15..18. *value is that rank or suit code. A value outside those, or a count
// already at 9, leaves the tally as it is.
TALLYX_EXPORT void IncrementCount(char* tally, int16_t* value);

// The points of a five-card hand without the right jack and without the two
// points of a jack starter: fifteens, pairs and runs from the five ranks
// (ranks[0..3] the hand cards, ranks[4] the starter, in any order), and the
// flush from the tally's four suit counts and *starterSuit. The tally must
// count the same five cards; nothing is written into it. Ranks outside 1..13
// or a starter suit outside 15..18 are not a hand and count 0.
TALLYX_EXPORT int16_t GetPreNibsTotal(int16_t* ranks, char* tally, int16_t* starterSuit);
