// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/random.h"

#include <chrono>

namespace gridwell {

Random::Random(ClockSource clock) : clock_(clock) {}

uint64_t Random::SystemClockNanoseconds() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

float Random::Reseed(int64_t seed) {
    // Two's complement bits, so that -1 gives the same state on every platform.
    state_ = Mix(static_cast<uint64_t>(seed) ^ 0x6A09E667F3BCC908ULL);
    return Draw();
}

void Random::ReseedFromClock() {
    ++reseedCount_;
    state_ = Mix(clock_()) ^ Mix(reseedCount_ * kGoldenGamma + 0x3C6EF372FE94F82BULL);
}

}  // namespace gridwell
