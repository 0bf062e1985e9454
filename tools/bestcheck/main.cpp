// SPDX-License-Identifier: GPL-3.0-or-later
// A slow, plainly exhaustive search for the best total of a deal, kept apart
// from the game's own search so the two can be checked against each other:
//   cmake --build build/asan --target gridwell_bestcheck
//   build/asan/tools/gridwell_bestcheck 1 2 482 500000
// prints "game total" per number. It takes seconds to minutes per deal.
//
// Why it misses nothing: the best of many random grids, L, is at most the
// optimum; a grid that reaches the optimum scores at least half of it in its
// rows or in its columns, and its transpose has the same total. So every
// split into rows worth at least L / 2 is tried with every one of the
// 24 x 24 x 24 ways to form the columns, and no other split can lead.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

#include "game/deal.h"
#include "scoring/hand_count.h"

namespace {

using gridwell::CardCode;
using gridwell::Deck;

struct Checker {
    std::vector<int> points = std::vector<int>(1 << 16, 0);

    explicit Checker(const Deck& deck) {
        for (int mask = 0; mask < (1 << 16); ++mask) {
            if (std::popcount(static_cast<unsigned>(mask)) != 4) {
                continue;
            }
            std::array<CardCode, 5> cards{};
            int slot = 0;
            for (int i = 0; i < 16; ++i) {
                if ((mask >> i) & 1) {
                    cards[slot++] = deck[i];
                }
            }
            cards[4] = deck[16];
            points[mask] = gridwell::CountHandPoints(cards);
        }
    }

    int RandomBest() const {
        std::mt19937 random(7);
        std::array<int, 16> order{};
        std::iota(order.begin(), order.end(), 0);
        int best = 0;
        for (int trial = 0; trial < 200000; ++trial) {
            std::shuffle(order.begin(), order.end(), random);
            int sum = 0;
            for (int i = 0; i < 4; ++i) {
                int row = 0;
                int column = 0;
                for (int j = 0; j < 4; ++j) {
                    row |= 1 << order[4 * i + j];
                    column |= 1 << order[4 * j + i];
                }
                sum += points[row] + points[column];
            }
            best = std::max(best, sum);
        }
        return best;
    }

    int BestColumns(const std::array<std::array<int, 4>, 4>& rows) const {
        std::array<int, 4> p1{0, 1, 2, 3};
        int best = 0;
        do {
            std::array<int, 4> p2{0, 1, 2, 3};
            do {
                std::array<int, 4> p3{0, 1, 2, 3};
                do {
                    int sum = 0;
                    for (int j = 0; j < 4; ++j) {
                        sum += points[(1 << rows[0][j]) | (1 << rows[1][p1[j]]) |
                                      (1 << rows[2][p2[j]]) | (1 << rows[3][p3[j]])];
                    }
                    best = std::max(best, sum);
                } while (std::next_permutation(p3.begin(), p3.end()));
            } while (std::next_permutation(p2.begin(), p2.end()));
        } while (std::next_permutation(p1.begin(), p1.end()));
        return best;
    }

    // Every split of `free` into hands, the hand of its lowest card first.
    void Splits(int free, int depth, int sum, std::array<int, 4>& hands, int half, int& best) {
        if (free == 0) {
            if (2 * sum < half) {
                return;
            }
            std::array<std::array<int, 4>, 4> rows{};
            for (int r = 0; r < 4; ++r) {
                int slot = 0;
                for (int i = 0; i < 16; ++i) {
                    if ((hands[r] >> i) & 1) {
                        rows[r][slot++] = i;
                    }
                }
            }
            best = std::max(best, sum + BestColumns(rows));
            return;
        }
        const int low = free & -free;
        for (int a = 0; a < 16; ++a) {
            for (int b = a + 1; b < 16; ++b) {
                for (int c = b + 1; c < 16; ++c) {
                    const int others = (1 << a) | (1 << b) | (1 << c);
                    if ((others & free) != others || (others & low) != 0) {
                        continue;
                    }
                    hands[depth] = low | others;
                    Splits(free ^ hands[depth], depth + 1, sum + points[hands[depth]], hands, half,
                           best);
                }
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    for (int arg = 1; arg < argc; ++arg) {
        const auto game = static_cast<int32_t>(std::atol(argv[arg]));
        gridwell::Random random;
        const Deck deck = gridwell::DeckFromGameNumber(game, random);
        Checker checker(deck);
        int best = checker.RandomBest();
        std::array<int, 4> hands{};
        checker.Splits(0xFFFF, 0, 0, hands, best, best);
        const int heels = gridwell::RankOf(deck[16]) == 11 ? 2 : 0;
        std::printf("%d %d\n", game, best + heels);
        std::fflush(stdout);
    }
    return 0;
}
