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
#include <vector>

namespace gridwell::tallyx {

// By rank 1..13; entries 0, 14 and 15 stand for no rank.
inline constexpr std::array<uint32_t, 16> kRankWeights = {
    0, 0, 1, 5, 22, 94, 312, 992, 2422, 5624, 12522, 19998, 43258, 79415, 0, 0};

// One above the largest sum of five weights a hand can reach (four kings and
// a queen).
inline constexpr uint32_t kRankKeyCount = 4 * kRankWeights[13] + kRankWeights[12] + 1;

constexpr uint32_t RankKey(const int16_t* ranks) {
    return kRankWeights[ranks[0] & 15] + kRankWeights[ranks[1] & 15] + kRankWeights[ranks[2] & 15] +
           kRankWeights[ranks[3] & 15] + kRankWeights[ranks[4] & 15];
}

// The four suit characters of a tally (clubs first) as 3-bit fields, read
// from the low bits of each digit character.
inline constexpr uint32_t kSuitKeyCount = 1u << 12;

constexpr uint32_t SuitKey(uint32_t fourSuitCharacters) {
    const uint32_t w = fourSuitCharacters;  // clubs in the low byte
    return (w & 0x7u) | ((w >> 5) & 0x38u) | ((w >> 10) & 0x1C0u) | ((w >> 15) & 0xE00u);
}

struct TallyTables {
    std::vector<int8_t> rankPoints;   // by RankKey
    std::vector<int8_t> flushPoints;  // by (starter suit index << 12) | SuitKey
};

TallyTables BuildTallyTables();

}  // namespace gridwell::tallyx
