// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fair_line_corrections.h"

#include <cassert>
#include <utility>

namespace gridwell {
namespace {

constexpr int kRankCount = 13;
constexpr int kBase13Codes =
    1 + kRankCount + kRankCount * kRankCount + kRankCount * kRankCount * kRankCount;

// The sorted ranks of a set, written as base-13 digits after a marker for
// how many there are, map to dense numbers 0..559.
constexpr int Base13Code(const int* ranks, int count) {
    // Start of each size's block: codes 0, 1..13, 14..182 and 183..2379 for sets of 0, 1, 2 and 3
    // ranks, so sets of different sizes never share a code. The ranks 2 and 5 give 2 * 13 + 5 =
    // 31, plus 14 is 45.
    constexpr std::array<int, 4> kStart = {0, 1, 1 + kRankCount,
                                           1 + kRankCount + kRankCount * kRankCount};
    int code = 0;
    for (int i = 0; i < count; ++i) {
        code = code * kRankCount + ranks[i];
    }
    return kStart[count] + code;
}

// Only codes with ranks in ascending order get a number; the rest stay -1, so a caller must sort
// first. The fill order gives 0 to the empty set, 1..13 to single ranks, 14..104 to pairs and
// 105..559 to triples. The learned values are indexed through these numbers, so another order
// would attach them to the wrong lines.
constexpr auto kRankSetOfCode = [] {
    std::array<int16_t, kBase13Codes> dense{};
    dense.fill(-1);
    int16_t next = 0;
    std::array<int, 3> ranks{};
    dense[Base13Code(ranks.data(), 0)] = next++;
    for (ranks[0] = 0; ranks[0] < kRankCount; ++ranks[0]) {
        dense[Base13Code(ranks.data(), 1)] = next++;
    }
    for (ranks[0] = 0; ranks[0] < kRankCount; ++ranks[0]) {
        for (ranks[1] = ranks[0]; ranks[1] < kRankCount; ++ranks[1]) {
            dense[Base13Code(ranks.data(), 2)] = next++;
        }
    }
    for (ranks[0] = 0; ranks[0] < kRankCount; ++ranks[0]) {
        for (ranks[1] = ranks[0]; ranks[1] < kRankCount; ++ranks[1]) {
            for (ranks[2] = ranks[1]; ranks[2] < kRankCount; ++ranks[2]) {
                dense[Base13Code(ranks.data(), 3)] = next++;
            }
        }
    }
    return dense;
}();

// Hundredths of a point, written by the training tool.
constexpr std::array<int16_t, LineCorrections::kKeys> kLearnedHundredths = {
#include "engine/fair_line_corrections_learned.inc"
};

}  // namespace

int LineCorrections::KeyOf(std::span<const CardCode> placed, int openSquares) {
    const int count = static_cast<int>(placed.size());
    // Returning here also keeps a full line's fourth card from being written past the three-entry
    // array below.
    if (count >= 4 || openSquares <= 1) {
        return -1;
    }
    assert(openSquares < kOpenCounts);
    std::array<int, 3> ranks{};
    for (int i = 0; i < count; ++i) {
        ranks[i] = RankOf(placed[i]) - 1;
    }
    // At most three, sorted by hand: std::sort over a length the compiler
    // cannot bound drew a false out-of-bounds warning from it.
    auto order = [&](int a, int b) {
        if (ranks[b] < ranks[a]) {
            std::swap(ranks[a], ranks[b]);
        }
    };
    if (count >= 2) {
        order(0, 1);
    }
    // Three exchanges sort three ranks: 9 4 1 becomes 4 9 1, then 4 1 9, then 1 4 9.
    if (count == 3) {
        order(1, 2);
        order(0, 1);
    }
    bool oneSuit = count >= 2;
    for (int i = 1; i < count; ++i) {
        oneSuit = oneSuit && placed[i] % 4 == placed[0] % 4;
    }
    const int rankSet = kRankSetOfCode[Base13Code(ranks.data(), count)];
    // Open squares vary fastest, then the suit flag, then the rank set: set 5, mixed suits, 9 open
    // gives (5 * 2 + 0) * 16 + 9 = 169. The largest key is 17919, one below kKeys.
    return (rankSet * kFlushStates + (oneSuit ? 1 : 0)) * kOpenCounts + openSquares;
}

const LineCorrections& LineCorrections::Learned() {
    // Filled on the first call and shared read-only afterwards; the language makes that first
    // initialisation happen once even when several threads arrive together.
    static const LineCorrections learned = [] {
        LineCorrections corrections;
        for (int key = 0; key < kKeys; ++key) {
            corrections.Set(key, kLearnedHundredths[key] / 100.0);
        }
        return corrections;
    }();
    return learned;
}

const LineCorrections& LineCorrections::None() {
    static const LineCorrections none;
    return none;
}

}  // namespace gridwell
