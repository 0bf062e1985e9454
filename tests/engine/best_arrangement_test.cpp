// SPDX-License-Identifier: GPL-3.0-or-later
// The best total of a deal: pinned answers of a slow exhaustive run, the
// column search against every way to form the columns, the split table
// against every split, and the arrangement returned counted by the game.
#include "engine/best_arrangement.h"
#include "engine/best_arrangement_worker.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <future>
#include <numeric>
#include <random>

#include "scoring/hand_count.h"
#include "scoring/hand_scorer.h"
#include "tests/support/engine_test_support.h"

namespace gridwell {
namespace {

using namespace best_detail;
using testing_support::DeckOf;

// The game's own count of an arrangement: laid out square by square on a
// fresh game, its eight hands scored, two more for a jack starter.
int GameTotalOf(const Deck& deck, const Solution& arrangement) {
    GameState state;
    state.DeckOrder = deck;
    for (int k = 1; k <= kMoves; ++k) {
        state.PlaceCardFromSolution(arrangement[k]);
    }
    int total = state.StarterRank == 11 ? 2 : 0;
    for (int16_t hand = 1; hand <= kHands; ++hand) {
        total += ScoreHand(state, HandKind::Row, hand) + ScoreHand(state, HandKind::Column, hand);
    }
    return total;
}

bool IsPermutationOfSquares(const Solution& arrangement) {
    std::array<bool, kSquares> used{};
    for (int k = 1; k <= kMoves; ++k) {
        const GridPosition square = arrangement[k];
        if (square < 0 || square >= kSquares || used[square]) {
            return false;
        }
        used[square] = true;
    }
    return true;
}

struct PinnedOptimum {
    int32_t game = 0;
    int total = 0;
};

// Computed by tools/bestcheck, which tries every split into rows that could
// lead with every way to form the columns (see its header for the command).
const PinnedOptimum kPinned[] = {
    // 16, 47 and 50 turn a jack as starter.
    {1, 74},
    {2, 86},
    {482, 73},
    {500000, 85},
    {77, 85},
    {16, 93},
    {47, 76},
    {50, 92},
    {31337, 104},
    {271828, 77},
    // The two of 200 deals whose quick lower bound fell furthest short.
    {322011, 74},
    {339350, 58},
};

class PinnedOptimumTest : public ::testing::TestWithParam<PinnedOptimum> {};

TEST_P(PinnedOptimumTest, EqualsTheExhaustiveRunAndTheGameCountsItSo) {
    const Deck deck = DeckOf(GetParam().game);
    const BestResult best = BestArrangement(deck);
    EXPECT_EQ(best.Total, GetParam().total);
    ASSERT_TRUE(IsPermutationOfSquares(best.Arrangement));
    EXPECT_EQ(GameTotalOf(deck, best.Arrangement), best.Total);
}
INSTANTIATE_TEST_SUITE_P(Deals, PinnedOptimumTest, ::testing::ValuesIn(kPinned));

// Many deals: the arrangement is a real grid, the game scores it at the total
// claimed, and no random grid of the deal ever beats that total.
TEST(BestArrangementTest, GameCountsTheArrangementAndNoRandomGridBeatsIt) {
    std::mt19937 random(99);
    for (int32_t game = 1000; game < 1000 + 30 * 16661; game += 16661) {
        const Deck deck = DeckOf(game);
        const BestResult best = BestArrangement(deck);
        ASSERT_TRUE(IsPermutationOfSquares(best.Arrangement)) << game;
        ASSERT_EQ(GameTotalOf(deck, best.Arrangement), best.Total) << game;
        Solution trial{};
        std::iota(trial.begin() + 1, trial.end(), GridPosition{0});
        for (int round = 0; round < 200; ++round) {
            std::shuffle(trial.begin() + 1, trial.end(), random);
            ASSERT_LE(GameTotalOf(deck, trial), best.Total) << game;
        }
    }
}

TEST(BestArrangementTest, RepeatsItsAnswer) {
    const Deck deck = DeckOf(271828);
    const BestResult first = BestArrangement(deck);
    const BestResult second = BestArrangement(deck);
    EXPECT_EQ(first.Total, second.Total);
    EXPECT_EQ(first.Arrangement, second.Arrangement);
}

// The worker answers the latest game asked for; an answer for an older one is
// never offered as the newer game's.
TEST(BestArrangementWorkerTest, AnswersTheLatestGameAndDropsTheOlder) {
    std::atomic<int> ready{0};
    BestArrangementWorker worker([&] { ++ready; }, false);
    EXPECT_FALSE(worker.ResultFor(482).has_value());
    worker.Request(1, DeckOf(1));
    worker.Request(482, DeckOf(482));
    ASSERT_TRUE(testing_support::WaitFor([&] { return worker.ResultFor(482).has_value(); }));
    EXPECT_EQ(worker.ResultFor(482)->Total, 73);
    EXPECT_FALSE(worker.ResultFor(1).has_value());
    // The answer is kept before onReady runs, so the call may come a moment
    // after the answer shows.
    EXPECT_TRUE(testing_support::WaitFor([&] { return ready.load() >= 1; }));
    worker.Request(2, DeckOf(2));
    ASSERT_TRUE(testing_support::WaitFor([&] { return worker.ResultFor(2).has_value(); }));
    EXPECT_EQ(worker.ResultFor(2)->Total, 86);
    EXPECT_FALSE(worker.ResultFor(482).has_value());
}

// The scheduling class and niceness of the calling thread.
std::pair<int, int> ThisThreadsPriority() {
    return {sched_getscheduler(0), getpriority(PRIO_PROCESS, 0)};
}

// Fault guarded: at the lowest class the answer waited for seconds on a
// machine whose cores were all busy, past the end of a quick game.
TEST(BestArrangementWorkerTest, RunsAtItsCreatorsPriority) {
    std::promise<std::pair<int, int>> workers;
    std::atomic<bool> told{false};
    BestArrangementWorker worker([&] {
        if (!told.exchange(true)) {
            workers.set_value(ThisThreadsPriority());
        }
    });
    worker.Request(482, DeckOf(482));
    EXPECT_EQ(workers.get_future().get(), ThisThreadsPriority());
}

// The end of a game must not wait for a worker that a busy machine holds up.
TEST(BestArrangementWorkerTest, FinishNowAnswersOnTheCallersThreadWhileTheWorkerIsHeld) {
    std::atomic<int> ready{0};
    std::atomic<bool> release{false};
    BestArrangementWorker worker([&] {
        ++ready;
        while (!release.load()) {
            std::this_thread::yield();  // the worker stays busy with game 1
        }
    });
    struct ReleaseOnExit {
        std::atomic<bool>& flag;
        ~ReleaseOnExit() { flag = true; }
    } releaseOnExit{release};  // before the worker joins, whatever fails
    worker.Request(1, DeckOf(1));
    ASSERT_TRUE(testing_support::WaitFor([&] { return ready == 1; }));
    worker.Request(482, DeckOf(482));  // waits: the worker is busy

    const BestResult now = worker.FinishNow(482, DeckOf(482));
    EXPECT_EQ(now.Total, 73);
    EXPECT_EQ(now.Arrangement, BestArrangement(DeckOf(482)).Arrangement);
    ASSERT_TRUE(worker.ResultFor(482).has_value());
    EXPECT_EQ(worker.ResultFor(482)->Total, 73);
    EXPECT_FALSE(worker.ResultFor(1).has_value()) << "game 1's answer is older";
    EXPECT_EQ(worker.FinishNow(482, DeckOf(2)).Total, 73) << "a kept answer is not found again";

    release = true;
    worker.Request(2, DeckOf(2));
    ASSERT_TRUE(testing_support::WaitFor([&] { return worker.ResultFor(2).has_value(); }));
    EXPECT_EQ(worker.ResultFor(2)->Total, 86);
}

FourHands RandomRows(std::mt19937& random) {
    std::array<int, kSquares> order{};
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    FourHands rows{};
    for (int i = 0; i < kSquares; ++i) {
        rows[i / 4] |= static_cast<CardMask>(1u << order[i]);
    }
    return rows;
}

std::array<int, 4> CardsOf(CardMask hand) {
    std::array<int, 4> cards{};
    int slot = 0;
    for (int i = 0; i < kSquares; ++i) {
        if ((hand >> i) & 1) {
            cards[slot++] = i;
        }
    }
    return cards;
}

// The restricted problem with every card's row fixed: all 24 x 24 x 24 ways
// to form the columns.
int EveryColumnChoice(const HandTables& tables, const FourHands& rows) {
    std::array<std::array<int, 4>, 4> cards{};
    for (int r = 0; r < 4; ++r) {
        cards[r] = CardsOf(rows[r]);
    }
    int best = 0;
    std::array<int, 4> p1{0, 1, 2, 3};
    do {
        std::array<int, 4> p2{0, 1, 2, 3};
        do {
            std::array<int, 4> p3{0, 1, 2, 3};
            do {
                int sum = 0;
                for (int j = 0; j < 4; ++j) {
                    sum += tables.handPoints[(1 << cards[0][j]) | (1 << cards[1][p1[j]]) |
                                             (1 << cards[2][p2[j]]) | (1 << cards[3][p3[j]])];
                }
                best = std::max(best, sum);
            } while (std::next_permutation(p3.begin(), p3.end()));
        } while (std::next_permutation(p2.begin(), p2.end()));
    } while (std::next_permutation(p1.begin(), p1.end()));
    return best;
}

TEST(BestColumnsForTest, MatchesEveryWayToFormTheColumns) {
    std::mt19937 random(5);
    for (int32_t game : {1, 2, 482, 500000, 31337}) {
        const HandTables tables = BuildHandTables(DeckOf(game));
        for (int round = 0; round < 6; ++round) {
            const FourHands rows = RandomRows(random);
            const int exhaustive = EveryColumnChoice(tables, rows);
            ColumnChoice choice;
            ASSERT_TRUE(BestColumnsFor(tables, rows, -1, choice));
            EXPECT_EQ(choice.sum, exhaustive) << game;
            // The columns found are a grid with these rows worth that sum.
            int sum = 0;
            CardMask all = 0;
            for (CardMask column : choice.columns) {
                sum += tables.handPoints[column];
                all |= column;
                for (CardMask row : rows) {
                    EXPECT_EQ(std::popcount(static_cast<unsigned>(row & column)), 1);
                }
            }
            EXPECT_EQ(all, 0xFFFF);
            EXPECT_EQ(sum, choice.sum);
            // Nothing to report when the best cannot beat the bar.
            EXPECT_FALSE(BestColumnsFor(tables, rows, exhaustive, choice));
            EXPECT_TRUE(BestColumnsFor(tables, rows, exhaustive - 1, choice));
        }
    }
}

// Every split of `cards` into hands, tried one by one.
int EverySplit(const HandTables& tables, CardMask cards) {
    if (cards == 0) {
        return 0;
    }
    int best = 0;
    for (unsigned hand = cards; hand != 0; hand = (hand - 1) & cards) {
        if (std::popcount(hand) == 4 && (hand & (cards & -cards)) != 0) {
            best = std::max(best, tables.handPoints[hand] + EverySplit(tables, cards ^ hand));
        }
    }
    return best;
}

TEST(BuildHandTablesTest, BestSplitMatchesEverySplitAndHandsMatchTheScorer) {
    const Deck deck = DeckOf(482);
    const HandTables tables = BuildHandTables(deck);
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        const FourHands rows = RandomRows(random);
        const auto eight = static_cast<CardMask>(rows[0] | rows[1]);
        const auto twelve = static_cast<CardMask>(eight | rows[2]);
        EXPECT_EQ(tables.bestSplit[eight], EverySplit(tables, eight));
        EXPECT_EQ(tables.bestSplit[twelve], EverySplit(tables, twelve));
        const std::array<int, 4> cards = CardsOf(rows[0]);
        EXPECT_EQ(tables.handPoints[rows[0]],
                  CountHandPoints({deck[cards[0]], deck[cards[1]], deck[cards[2]], deck[cards[3]],
                                   deck[kSquares]}));
    }
    EXPECT_EQ(tables.bestSplit[0xFFFF], EverySplit(tables, 0xFFFF));
}

}  // namespace
}  // namespace gridwell
