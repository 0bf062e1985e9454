// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallyx/tallyx.h"

#include "tallyx/tally_tables.h"

namespace {

// Filled when the library is loaded; only read afterwards, from any thread.
struct LoadedTables : gridwell::tallyx::TallyTables {
    LoadedTables() { gridwell::tallyx::FillTallyTables(*this); }
};
const LoadedTables kTables;

constexpr int kTallyLength = 18;
constexpr int kUnusedPosition = 14;
constexpr int kFirstSuitPosition = 15;
// Positions 1..18 except the unused 14, as bits: one test instead of a range
// and an exception.
constexpr uint32_t kCountedPositions = ((1u << (kTallyLength + 1)) - 2) & ~(1u << kUnusedPosition);

}  // namespace

// One character read, checked and written. Rewriting the tally in fixed wide
// pieces, so that where the write lands never depends on *value, was measured
// slower inside the search (about 360 against 400 ns a trial), which counts
// eighty cards a trial into the same eight tallies.
TALLYX_EXPORT void IncrementCount(char* tally, int16_t* value) {
    // A negative value becomes a large one and fails the range test.
    const auto position = static_cast<uint16_t>(*value);
    if (position > kTallyLength || ((kCountedPositions >> position) & 1u) == 0) {
        return;
    }
    char& count = tally[position - 1];
    // '1'..'9' after the step: the count was a digit below 9.
    const unsigned next = static_cast<unsigned char>(count) + 1u;
    if (next - unsigned{'1'} >= 9) {
        return;
    }
    count = static_cast<char>(next);
}

TALLYX_EXPORT int16_t GetPreNibsTotal(int16_t* ranks, char* tally, int16_t* starterSuit) {
    using namespace gridwell::tallyx;
    const auto suitIndex = static_cast<uint16_t>(*starterSuit - kFirstSuitPosition);
    // Bits above the low four: a negative rank or one above 15. RankKey sees
    // only the low four bits, and gives kRankKeyCount or more for 0, 14, 15.
    const auto highBits =
        static_cast<uint16_t>((ranks[0] | ranks[1] | ranks[2] | ranks[3] | ranks[4]) & ~15);
    const uint32_t rankKey = RankKey(ranks);
    if (highBits != 0 || rankKey >= kRankKeyCount || suitIndex >= 4) {
        return 0;
    }
    const uint32_t flushIndex =
        (uint32_t{suitIndex} << 12) | SuitKey(tally + kFirstSuitPosition - 1);
    return static_cast<int16_t>(kTables.rankPoints[rankKey] + kTables.flushPoints[flushIndex]);
}
