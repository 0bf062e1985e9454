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
    // value (callers that deal discard it).
    float Reseed(int32_t seed);

    // Reseeds unpredictably. Two calls never give the same stream, even many
    // within one clock tick: a call counter is mixed with the clock.
    void ReseedFromClock();

    // The next value of the stream: a single-precision number in [0, 1).
    float Draw();

    static uint64_t SystemClockNanoseconds();

private:
    uint64_t NextBits();

    uint64_t state_ = 0;
    uint64_t reseedCount_ = 0;
    ClockSource clock_;
};

}  // namespace gridwell
