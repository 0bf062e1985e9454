// SPDX-License-Identifier: GPL-3.0-or-later
// The tables behind GetPreNibsTotal: the rank points of every set of five
// ranks and the flush points of every set of four suit counts, each filled
// once from the game's own counting rules.
//
// A set of five ranks is found without sorting: every rank has a weight, and
// the weights are chosen so that no two sets of five ranks (no rank more than
// four times) have the same sum. The sum indexes the table directly.
#pragma once

#include <array>
#include <cstdint>

namespace gridwell::tallyx {

// Entries 0, 14 and 15 stand for no rank: one of them lifts the sum of five
// weights to kNoRank or beyond, where no table entry is.
inline constexpr uint32_t kNoRank = 1u << 20;

// By rank 1..13.
inline constexpr std::array<uint32_t, 16> kRankWeights = {
    kNoRank, 0, 1, 5, 22, 94, 312, 992, 2422, 5624, 12522, 19998, 43258, 79415, kNoRank, kNoRank};

// One above the largest sum of five weights a hand can reach (four kings and
// a queen).
inline constexpr uint32_t kRankKeyCount = 4 * kRankWeights[13] + kRankWeights[12] + 1;
static_assert(kRankKeyCount <= kNoRank);

// Five ranks 0..15 (the caller masks or checks the rest); kRankKeyCount or
// more when one of them is not a rank.
constexpr uint32_t RankKey(const int16_t* ranks) {
    return kRankWeights[ranks[0] & 15] + kRankWeights[ranks[1] & 15] + kRankWeights[ranks[2] & 15] +
           kRankWeights[ranks[3] & 15] + kRankWeights[ranks[4] & 15];
}

// The four suit characters of a tally (clubs first) as 3-bit fields, read
// from the low bits of each digit character. They are read one by one: the
// caller has usually just copied the tally, and one wide read across the
// pieces of that copy would wait for the copy to reach the cache.
inline constexpr uint32_t kSuitKeyCount = 1u << 12;

constexpr uint32_t SuitKey(const char* suitCharacters) {
    return (static_cast<uint32_t>(suitCharacters[0]) & 7u) |
           ((static_cast<uint32_t>(suitCharacters[1]) & 7u) << 3) |
           ((static_cast<uint32_t>(suitCharacters[2]) & 7u) << 6) |
           ((static_cast<uint32_t>(suitCharacters[3]) & 7u) << 9);
}

struct TallyTables {
    std::array<int8_t, kRankKeyCount> rankPoints{};       // by RankKey
    std::array<int8_t, 4 * kSuitKeyCount> flushPoints{};  // by (starter suit index << 12) | SuitKey
};

// Fills both tables from the game's counting rules.
void FillTallyTables(TallyTables& tables);

}  // namespace gridwell::tallyx
