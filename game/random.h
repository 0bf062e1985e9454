// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own pseudo-random generator.
//
// A game number is shown to the player, kept in the history and in high-score
// names and typed in again, so the stream after Reseed(-gameNumber) must be
// the same on every machine and with every build, forever. That is why the
// generator is written out here (SplitMix64, with its published constants)
// instead of borrowing a library engine whose sequence could change.
#pragma once

#include <cstdint>

namespace gridwell {

class Random {
  public:
    // Nanoseconds from some clock; injected so that tests and benchmarks can
    // make clock reseeding repeatable.
    using ClockSource = uint64_t (*)();

    explicit Random(ClockSource clock = &SystemClockNanoseconds);

    // Reseeds so that what follows depends on `seed` alone, and yields one
    // value (callers that deal discard it). 64 bits wide so that the deal can
    // negate any 32-bit game number; a seed in 32-bit range gives the stream
    // it always gave.
    float Reseed(int64_t seed);

    // Reseeds unpredictably. Two calls never give the same stream, even many
    // within one clock tick: a call counter is mixed with the clock.
    void ReseedFromClock();

    // The next value of the stream: a single-precision number in [0, 1).
    float Draw() {
        // 24 bits fill a float's mantissa exactly, so the value is never 1.
        return static_cast<float>(NextBits() >> 40) * (1.0f / 16777216.0f);
    }

    // Exactly static_cast<int>(Draw() * 16.0f), 0..15, without the round trip
    // through floating point: Draw's 24 bits times 16 truncate to their top
    // four, and Mix's last step leaves the top bits as they were. Inline: the
    // computer's search draws 32 per trial, millions a second.
    int DrawSquare() {
        state_ += kGoldenGamma;
        return static_cast<int>(MixFirstSteps(state_) >> 60);
    }

    static uint64_t SystemClockNanoseconds();

  private:
    static constexpr uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;

    static constexpr uint64_t MixFirstSteps(uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        return (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    }
    static constexpr uint64_t Mix(uint64_t z) {
        z = MixFirstSteps(z);
        return z ^ (z >> 31);
    }

    uint64_t NextBits() {
        state_ += kGoldenGamma;
        return Mix(state_);
    }

    uint64_t state_ = 0;
    uint64_t reseedCount_ = 0;
    ClockSource clock_;
};

}  // namespace gridwell
