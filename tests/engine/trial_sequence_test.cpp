// SPDX-License-Identifier: GPL-3.0-or-later
// A search must make the same trials for the same clock forever: a game
// replayed with the same seed lays out the same arrangement. The hashes below
// were taken from a long run of trials before the trial was made faster; any
// change to the draws, the order of the squares or the totals moves them.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/engine.h"
#include "tests/support/engine_test_support.h"

namespace gridwell {
namespace {

using namespace testing_support;

// FNV-1a, 64 bits.
class TrialHash {
  public:
    void Add(int16_t value) {
        const auto bits = static_cast<uint16_t>(value);
        Byte(static_cast<uint8_t>(bits & 0xFF));
        Byte(static_cast<uint8_t>(bits >> 8));
    }
    uint64_t Value() const { return hash_; }

  private:
    void Byte(uint8_t byte) {
        hash_ ^= byte;
        hash_ *= 0x100000001B3ULL;
    }
    uint64_t hash_ = 0xCBF29CE484222325ULL;
};

// Every trial's arrangement and total, the way a search's worker plays them.
uint64_t HashOfTrials(int32_t gameNumber, int trials) {
    Engine engine(RealTallyx(), &FixedClock);
    engine.ResetSearchOrder();
    engine.GameNumber = gameNumber;
    engine.ResetEngine(true);
    const std::atomic<bool> running{true};
    TrialHash hash;
    for (int t = 0; t < trials; ++t) {
        const std::optional<int16_t> total = engine.PlayTrial(running);
        EXPECT_TRUE(total.has_value());
        const Solution solution = engine.PlacedSolution();
        for (int k = 1; k <= kMoves; ++k) {
            hash.Add(solution[k]);
        }
        hash.Add(total.value_or(-1));
        engine.ResetEngine(false);
    }
    return hash.Value();
}

// Game 2 has its right jack among the placed cards, game 16 a jack starter.
struct PinnedRun {
    int32_t gameNumber;
    uint64_t hash;
};

class TrialSequence : public ::testing::TestWithParam<PinnedRun> {};

TEST_P(TrialSequence, StaysTheSameForTheSameClock) {
    EXPECT_EQ(HashOfTrials(GetParam().gameNumber, 20000), GetParam().hash);
}

INSTANTIATE_TEST_SUITE_P(Games, TrialSequence,
                         ::testing::Values(PinnedRun{1, 0xE120BD1DB5B2C38DULL},
                                           PinnedRun{2, 0x97028580375C7C55ULL},
                                           PinnedRun{16, 0x5987A7183F642022ULL},
                                           PinnedRun{482, 0x3513D02A72725C99ULL},
                                           PinnedRun{500000, 0x3DC804CD22030B31ULL}));

}  // namespace
}  // namespace gridwell
