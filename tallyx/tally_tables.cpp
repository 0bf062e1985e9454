// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallyx/tally_tables.h"

#include "scoring/hand_count.h"

namespace gridwell::tallyx {

namespace {

// Sorted runs are enough because `RankKey` is a sum and so the same for any order of the cards.
// Sums that no hand produces are not written and keep the value the table came with.
void FillRankPoints(std::array<int8_t, kRankKeyCount>& table) {
    std::array<Rank, 5> ranks{};
    // Every non-decreasing run of five ranks: each set of five ranks once.
    for (ranks[0] = 1; ranks[0] <= 13; ++ranks[0]) {
        for (ranks[1] = ranks[0]; ranks[1] <= 13; ++ranks[1]) {
            for (ranks[2] = ranks[1]; ranks[2] <= 13; ++ranks[2]) {
                for (ranks[3] = ranks[2]; ranks[3] <= 13; ++ranks[3]) {
                    for (ranks[4] = ranks[3]; ranks[4] <= 13; ++ranks[4]) {
                        // Skipping these also keeps the index in range: five kings would sum to
                        // 397075, past the 360919 entries of the table.
                        if (ranks[0] == ranks[4]) {
                            continue;  // five of one rank: no deck has them
                        }
                        table[RankKey(ranks.data())] = static_cast<int8_t>(CountRankPoints(ranks));
                    }
                }
            }
        }
    }
}

void FillFlushPoints(std::array<int8_t, 4 * kSuitKeyCount>& table) {
    for (int16_t suit = 0; suit < 4; ++suit) {
        for (uint32_t key = 0; key < kSuitKeyCount; ++key) {
            // Undoes the packing of `SuitKey`, three bits a suit with clubs lowest: key 5 is five
            // clubs and nothing else. Every key is filled, including counts no five cards can
            // have.
            const std::array<int16_t, 4> counts = {
                static_cast<int16_t>(key & 7), static_cast<int16_t>((key >> 3) & 7),
                static_cast<int16_t>((key >> 6) & 7), static_cast<int16_t>((key >> 9) & 7)};
            // The starter's suit index goes above the 12 key bits, the same layout
            // `GetPreNibsTotal` uses for its lookup.
            table[(static_cast<uint32_t>(suit) << 12) | key] =
                static_cast<int8_t>(CountFlushPoints(counts, static_cast<SuitCode>(kClubs + suit)));
        }
    }
}

}  // namespace

void FillTallyTables(TallyTables& tables) {
    FillRankPoints(tables.rankPoints);
    FillFlushPoints(tables.flushPoints);
}

}  // namespace gridwell::tallyx
