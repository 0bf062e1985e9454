// SPDX-License-Identifier: GPL-3.0-or-later
// The clock a search reseeds its generator from before every trial.
#pragma once

#include <cstdint>

namespace gridwell {

// Nanoseconds of the time of day as the system last noted it, without asking
// the hardware: a few nanoseconds instead of tens, millions of times a
// second. Coarse (a millisecond or so), which is enough: the generator mixes
// a count of its reseeds into every reseed, so two trials within one tick
// still get different streams, and two searches never start from the same.
uint64_t TrialClockNanoseconds();

}  // namespace gridwell
