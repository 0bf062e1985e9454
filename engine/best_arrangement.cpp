// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/best_arrangement.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <random>

#include "scoring/hand_count.h"

namespace gridwell {
namespace best_detail {
namespace {

constexpr int kMaskCount = 1 << kSquares;
constexpr CardMask kAllCards = 0xFFFF;

CardMask LowestCard(CardMask mask) {
    return static_cast<CardMask>(mask & -mask);
}

// Calls visit(hand) for every four-card subset of `cards` that holds the
// lowest card of `cards`; fixing that card visits each split once.
template <typename Visit>
void ForEachHandWithLowest(CardMask cards, Visit&& visit) {
    const CardMask low = LowestCard(cards);
    const CardMask others = cards ^ low;
    for (CardMask a = others; a != 0; a &= a - 1) {
        const CardMask bitA = LowestCard(a);
        for (CardMask b = a & (a - 1); b != 0; b &= b - 1) {
            const CardMask bitB = LowestCard(b);
            for (CardMask c = b & (b - 1); c != 0; c &= c - 1) {
                visit(static_cast<CardMask>(low | bitA | bitB | LowestCard(c)));
            }
        }
    }
}

}  // namespace

HandTables BuildHandTables(const Deck& deck) {
    HandTables tables{std::vector<int8_t>(kMaskCount, 0), std::vector<int8_t>(kMaskCount, 0)};
    std::vector<CardMask> bySize[kSquares / 4 + 1];
    for (int mask = 1; mask < kMaskCount; ++mask) {
        const int size = std::popcount(static_cast<unsigned>(mask));
        if (size % 4 == 0) {
            bySize[size / 4].push_back(static_cast<CardMask>(mask));
        }
    }
    for (CardMask hand : bySize[1]) {
        std::array<CardCode, 5> cards{};
        int slot = 0;
        for (int i = 0; i < kSquares; ++i) {
            if ((hand >> i) & 1) {
                cards[slot++] = deck[i];
            }
        }
        cards[4] = deck[kSquares];
        tables.handPoints[hand] = static_cast<int8_t>(CountHandPoints(cards));
        tables.bestSplit[hand] = tables.handPoints[hand];
    }
    for (int hands = 2; hands <= 4; ++hands) {
        for (CardMask cards : bySize[hands]) {
            int best = 0;
            ForEachHandWithLowest(cards, [&](CardMask hand) {
                best = std::max(best, tables.handPoints[hand] + tables.bestSplit[cards ^ hand]);
            });
            tables.bestSplit[cards] = static_cast<int8_t>(best);
        }
    }
    return tables;
}

namespace {

// Depth-first choice of the columns left to right. Column j holds the j-th
// card of row 1 (the order of the columns changes no total), and one unused
// card of each other row; the cards not yet in a column can at best split as
// bestSplit says, which prunes.
struct ColumnSearch {
    const HandTables& tables;
    std::array<CardMask, 4> rows{};
    std::array<CardMask, 4> firstRowCards{};
    int bestSum = 0;  // the sum to beat, then the best found
    bool found = false;
    FourHands current{};
    FourHands best{};

    void Choose(int column, CardMask unplaced, int sum) {
        const CardMask first = firstRowCards[column];
        for (CardMask a = rows[1] & unplaced; a != 0; a &= a - 1) {
            for (CardMask b = rows[2] & unplaced; b != 0; b &= b - 1) {
                for (CardMask c = rows[3] & unplaced; c != 0; c &= c - 1) {
                    const auto hand = static_cast<CardMask>(first | LowestCard(a) | LowestCard(b) |
                                                            LowestCard(c));
                    const CardMask rest = unplaced ^ hand;
                    const int reached = sum + tables.handPoints[hand];
                    if (reached + tables.bestSplit[rest] <= bestSum) {
                        continue;
                    }
                    current[column] = hand;
                    if (rest == 0) {
                        bestSum = reached;
                        best = current;
                        found = true;
                    } else {
                        Choose(column + 1, rest, reached);
                    }
                }
            }
        }
    }
};

// The best sum of four disjoint pairs i -> perm(i) of a 4 x 4 table.
int BestAssignment(const std::array<std::array<int, 4>, 4>& weight) {
    std::array<int, 4> perm{0, 1, 2, 3};
    int best = 0;
    do {
        best = std::max(best, weight[0][perm[0]] + weight[1][perm[1]] + weight[2][perm[2]] +
                                  weight[3][perm[3]]);
    } while (std::next_permutation(perm.begin(), perm.end()));
    return best;
}

}  // namespace

int ColumnSumBound(const HandTables& tables, const FourHands& rows) {
    std::array<std::array<CardMask, 4>, 4> cards{};
    for (int r = 0; r < 4; ++r) {
        CardMask left = rows[r];
        for (CardMask& card : cards[r]) {
            card = LowestCard(left);
            left ^= card;
        }
    }
    // A column is one card of each row. Forgetting that rows 3 and 4 must be
    // shared out leaves an assignment between rows 1 and 2 whose pairs weigh
    // the best column they can start; and the same the other way round.
    std::array<std::array<int, 4>, 4> firstPair{};
    std::array<std::array<int, 4>, 4> secondPair{};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const auto pair = static_cast<CardMask>(cards[0][i] | cards[1][j]);
            for (int k = 0; k < 4; ++k) {
                for (int l = 0; l < 4; ++l) {
                    const int points = tables.handPoints[pair | cards[2][k] | cards[3][l]];
                    firstPair[i][j] = std::max(firstPair[i][j], points);
                    secondPair[k][l] = std::max(secondPair[k][l], points);
                }
            }
        }
    }
    return std::min(BestAssignment(firstPair), BestAssignment(secondPair));
}

bool BestColumnsFor(const HandTables& tables, const FourHands& rows, int mustBeat,
                    ColumnChoice& choice) {
    ColumnSearch search{tables};
    search.rows = rows;
    CardMask first = rows[0];
    for (CardMask& card : search.firstRowCards) {
        card = LowestCard(first);
        first ^= card;
    }
    search.bestSum = mustBeat;
    search.Choose(0, kAllCards, 0);
    if (!search.found) {
        return false;
    }
    choice.columns = search.best;
    choice.sum = search.bestSum;
    return true;
}

Solution SolutionOf(const FourHands& rows, const FourHands& columns) {
    Solution solution{};
    for (int card = 0; card < kSquares; ++card) {
        const auto bit = static_cast<CardMask>(1u << card);
        int row = 0;
        int column = 0;
        while ((rows[row] & bit) == 0) {
            ++row;
        }
        while ((columns[column] & bit) == 0) {
            ++column;
        }
        solution[card + 1] = static_cast<GridPosition>(4 * row + column);
    }
    return solution;
}

namespace {

// A grid of card indices by square, with its eight hands as masks.
struct Grid {
    std::array<int, kSquares> cardOn{};
    FourHands rows{};
    FourHands columns{};

    void Recount() {
        rows = {};
        columns = {};
        for (int square = 0; square < kSquares; ++square) {
            rows[square / 4] |= static_cast<CardMask>(1u << cardOn[square]);
            columns[square % 4] |= static_cast<CardMask>(1u << cardOn[square]);
        }
    }
    int Sum(const HandTables& tables) const {
        int sum = 0;
        for (int i = 0; i < 4; ++i) {
            sum += tables.handPoints[rows[i]] + tables.handPoints[columns[i]];
        }
        return sum;
    }
};

// Swaps two squares' cards while that raises the sum, from several random
// starts, and keeps the best grid: a total the exact search must beat, and
// the answer when nothing beats it. The seed is fixed so answers repeat.
Grid ClimbFromRandomStarts(const HandTables& tables, int starts) {
    std::mt19937 random(20261216);
    Grid best;
    int bestSum = -1;
    for (int start = 0; start < starts; ++start) {
        Grid grid;
        for (int square = 0; square < kSquares; ++square) {
            grid.cardOn[square] = square;
        }
        std::shuffle(grid.cardOn.begin(), grid.cardOn.end(), random);
        grid.Recount();
        int sum = grid.Sum(tables);
        for (bool improved = true; improved;) {
            improved = false;
            for (int a = 0; a < kSquares; ++a) {
                for (int b = a + 1; b < kSquares; ++b) {
                    std::swap(grid.cardOn[a], grid.cardOn[b]);
                    grid.Recount();
                    const int swapped = grid.Sum(tables);
                    if (swapped > sum) {
                        sum = swapped;
                        improved = true;
                    } else {
                        std::swap(grid.cardOn[a], grid.cardOn[b]);
                    }
                }
            }
        }
        grid.Recount();
        if (sum > bestSum) {
            bestSum = sum;
            best = grid;
        }
    }
    return best;
}

struct RowCandidate {
    FourHands rows{};
    int sum = 0;
};

// Every split of the sixteen cards into rows whose sum, doubled, beats
// `lowerBound`: the rest cannot lead. Any grid scores its rows or its
// columns at least half its total, and a grid transposed is another grid with
// the same total, so only grids whose rows carry the larger half are sought.
void CollectRowSplits(const HandTables& tables, int lowerBound, CardMask unplaced, int depth,
                      int sum, FourHands& rows, std::vector<RowCandidate>& out) {
    if (unplaced == 0) {
        out.push_back({rows, sum});
        return;
    }
    ForEachHandWithLowest(unplaced, [&](CardMask hand) {
        const CardMask rest = unplaced ^ hand;
        const int reached = sum + tables.handPoints[hand];
        if (2 * (reached + tables.bestSplit[rest]) <= lowerBound) {
            return;
        }
        rows[depth] = hand;
        CollectRowSplits(tables, lowerBound, rest, depth + 1, reached, rows, out);
    });
}

}  // namespace
}  // namespace best_detail

BestResult BestArrangement(const Deck& deck) {
    using namespace best_detail;
    const HandTables tables = BuildHandTables(deck);
    const Grid climbed = ClimbFromRandomStarts(tables, 24);
    int best = climbed.Sum(tables);
    FourHands bestRows = climbed.rows;
    FourHands bestColumns = climbed.columns;

    std::vector<RowCandidate> candidates;
    FourHands rows{};
    CollectRowSplits(tables, best, kAllCards, 0, 0, rows, candidates);
    // The richest rows first: they find high totals early, which prunes the
    // column searches of all the rest.
    std::sort(candidates.begin(), candidates.end(),
              [](const RowCandidate& a, const RowCandidate& b) { return a.sum > b.sum; });
    for (const RowCandidate& candidate : candidates) {
        if (2 * candidate.sum <= best) {
            break;
        }
        if (candidate.sum + ColumnSumBound(tables, candidate.rows) <= best) {
            continue;
        }
        ColumnChoice choice;
        if (BestColumnsFor(tables, candidate.rows, best - candidate.sum, choice)) {
            best = candidate.sum + choice.sum;
            bestRows = candidate.rows;
            bestColumns = choice.columns;
        }
    }

    BestResult result;
    result.Total =
        static_cast<int16_t>(best + (RankOf(deck[kSquares]) == kJack ? kHeelsPoints : 0));
    result.Arrangement = SolutionOf(bestRows, bestColumns);
    return result;
}

}  // namespace gridwell
