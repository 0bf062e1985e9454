#include "game/random.h"

#include <chrono>

namespace gridwell {

namespace {

constexpr uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;

uint64_t Mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

Random::Random(ClockSource clock) : clock_(clock) {}

uint64_t Random::SystemClockNanoseconds() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

float Random::Reseed(int32_t seed) {
    // Sign-extend so that -1 and 0xFFFFFFFF name the same seed on every platform.
    state_ = Mix(static_cast<uint64_t>(static_cast<int64_t>(seed)) ^ 0x6A09E667F3BCC908ULL);
    return Draw();
}

void Random::ReseedFromClock() {
    ++reseedCount_;
    state_ = Mix(clock_()) ^ Mix(reseedCount_ * kGoldenGamma + 0x3C6EF372FE94F82BULL);
}

uint64_t Random::NextBits() {
    state_ += kGoldenGamma;
    return Mix(state_);
}

float Random::Draw() {
    // 24 bits fill a float's mantissa exactly, so the value is never 1.
    return static_cast<float>(NextBits() >> 40) * (1.0f / 16777216.0f);
}

}  // namespace gridwell
