// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fair_player.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <vector>

#include "engine/fair_line_corrections.h"
#include "scoring/hand_count.h"

namespace gridwell {
namespace {

constexpr int kRanks = 13;
constexpr int kSuits = 4;
constexpr CardMask kAllCards = (CardMask{1} << kCardsInDeck) - 1;

constexpr int RowLine(int square) {
    return square / 4;
}
constexpr int ColumnLine(int square) {
    return 4 + square % 4;
}

constexpr int RankIndex(CardCode card) {
    return card / 4;
}
constexpr int SuitIndex(CardCode card) {
    return card % 4;
}

// kChoose[n][k] for n up to a full deck.
constexpr auto kChoose = [] {
    std::array<std::array<int64_t, 6>, kCardsInDeck + 1> choose{};
    for (int n = 0; n <= kCardsInDeck; ++n) {
        choose[n][0] = 1;
        for (int k = 1; k < 6; ++k) {
            choose[n][k] = n == 0 ? 0 : choose[n - 1][k - 1] + choose[n - 1][k];
        }
    }
    return choose;
}();

// The rank points of five ranks (0-based), indexed by the ranks as five
// base-13 digits in any order, so that a line's placed ranks and the drawn
// ones can be appended without sorting. Built once from the count of a hand.
const std::vector<int8_t>& RankPointsTable() {
    static const std::vector<int8_t> table = [] {
        std::vector<int8_t> points(kRanks * kRanks * kRanks * kRanks * kRanks);
        std::array<int, 5> digits{};
        for (digits[0] = 0; digits[0] < kRanks; ++digits[0])
            for (digits[1] = digits[0]; digits[1] < kRanks; ++digits[1])
                for (digits[2] = digits[1]; digits[2] < kRanks; ++digits[2])
                    for (digits[3] = digits[2]; digits[3] < kRanks; ++digits[3])
                        for (digits[4] = digits[3]; digits[4] < kRanks; ++digits[4]) {
                            std::array<Rank, 5> ranks{};
                            for (int i = 0; i < 5; ++i) {
                                ranks[i] = static_cast<Rank>(digits[i] + 1);
                            }
                            const auto value = static_cast<int8_t>(CountRankPoints(ranks));
                            std::array<int, 5> order = digits;
                            do {
                                int index = 0;
                                for (int d : order) {
                                    index = index * kRanks + d;
                                }
                                points[index] = value;
                            } while (std::next_permutation(order.begin(), order.end()));
                        }
        return points;
    }();
    return table;
}

// The unseen cards with the counts the expectations read.
struct Pool {
    CardMask mask = 0;
    int count = 0;
    std::array<int8_t, kRanks> rankCount{};
    std::array<int8_t, kSuits> suitCount{};

    static Pool Of(CardMask cards) {
        Pool pool;
        pool.mask = cards;
        for (CardMask rest = cards; rest != 0; rest &= rest - 1) {
            const int card = std::countr_zero(rest);
            ++pool.count;
            ++pool.rankCount[RankIndex(static_cast<CardCode>(card))];
            ++pool.suitCount[SuitIndex(static_cast<CardCode>(card))];
        }
        return pool;
    }
    bool Holds(CardCode card) const { return (mask >> card & 1) != 0; }
    void Remove(CardCode card) {
        assert(Holds(card));
        mask &= ~(CardMask{1} << card);
        --count;
        --rankCount[RankIndex(card)];
        --suitCount[SuitIndex(card)];
        if (subsetsCounted) {
            // The counts' generating function loses the factor (1 + y x^pips)
            // of this card; dividing it out keeps them exact.
            const int pips = PipValue(RankOf(card));
            for (int j = 1; j <= 5; ++j) {
                for (int sum = pips; sum <= 15; ++sum) {
                    subsets[j][sum] -= subsets[j - 1][sum - pips];
                }
            }
            assert(subsets == CountSubsets());
        }
    }

    // subsets[j][s]: how many sets of j unseen cards (0..5) have pips adding
    // to s (0..15). Counted when first asked for, for every line alike, and
    // kept as cards leave the pool, so that a future counts them once.
    using SubsetCounts = std::array<std::array<int64_t, 16>, 6>;
    const SubsetCounts& Subsets() const {
        if (!subsetsCounted) {
            subsets = CountSubsets();
            subsetsCounted = true;
        }
        return subsets;
    }

  private:
    SubsetCounts CountSubsets() const {
        SubsetCounts counts{};
        counts[0][0] = 1;
        for (int r = 0; r < kRanks; ++r) {
            const int available = rankCount[r];
            const int pips = PipValue(static_cast<Rank>(r + 1));
            for (int j = 5; j >= 1; --j) {
                for (int sum = 15; sum >= pips; --sum) {
                    int64_t more = 0;
                    for (int t = 1; t <= std::min(available, j) && t * pips <= sum; ++t) {
                        more += kChoose[available][t] * counts[j - t][sum - t * pips];
                    }
                    counts[j][sum] += more;
                }
            }
        }
        return counts;
    }

    mutable bool subsetsCounted = false;
    mutable SubsetCounts subsets{};
};

struct RankSum {
    const int8_t* table;
    const int8_t* counts;
    int64_t sum = 0;
};

// Adds, for every multiset of `left` more ranks from rank `from` up, the rank
// points of the five ranks times the number of ways the unseen cards give it.
void SumRankPoints(RankSum& s, int from, int left, int64_t ways, int index) {
    if (left == 0) {
        s.sum += ways * s.table[index];
        return;
    }
    if (left == 1) {
        int64_t sum = 0;
        const int8_t* row = s.table + index * kRanks;
        for (int r = from; r < kRanks; ++r) {
            sum += s.counts[r] * row[r];
        }
        s.sum += ways * sum;
        return;
    }
    for (int r = from; r < kRanks; ++r) {
        const int available = s.counts[r];
        int next = index;
        for (int j = 1; j <= std::min(available, left); ++j) {
            next = next * kRanks + r;
            SumRankPoints(s, r + 1, left - j, ways * kChoose[available][j], next);
        }
    }
}

// Rank points are two a fifteen, two a pair and, for a run that cannot be
// made longer, its length for every way of picking one card of each of its
// ranks; that is how the count's double and triple runs come out. So their
// expectation adds up over sets of cards, which is far cheaper to count than
// every hand when many cards are still to come.
double RankExpectationBySets(const CardCode* placed, int placedCount, const Pool& pool) {
    const int drawn = 5 - placedCount;
    const int n = pool.count;
    const double hands = static_cast<double>(kChoose[n][drawn]);

    // Fifteens: a set of placed cards with a set of j drawn cards; any j
    // unseen cards are among the drawn with chance C(drawn, j) / C(n, j).
    const Pool::SubsetCounts& subsets = pool.Subsets();
    double fifteens = 0.0;
    for (int chosen = 0; chosen < (1 << placedCount); ++chosen) {
        int pips = 0;
        for (int i = 0; i < placedCount; ++i) {
            if ((chosen >> i & 1) != 0) {
                pips += PipValue(RankOf(placed[i]));
            }
        }
        if (pips > 15) {
            continue;
        }
        for (int j = 0; j <= drawn; ++j) {
            if (subsets[j][15 - pips] != 0) {
                fifteens += static_cast<double>(subsets[j][15 - pips]) * kChoose[drawn][j] /
                            static_cast<double>(kChoose[n][j]);
            }
        }
    }

    // Pairs: placed with placed, placed with drawn, drawn with drawn.
    std::array<int, kRanks> placedOfRank{};
    for (int i = 0; i < placedCount; ++i) {
        ++placedOfRank[RankIndex(placed[i])];
    }
    double pairs = 0.0;
    int64_t samePairs = 0;
    for (int r = 0; r < kRanks; ++r) {
        pairs += placedOfRank[r] * (placedOfRank[r] - 1) / 2;
        pairs += static_cast<double>(placedOfRank[r]) * drawn * pool.rankCount[r] / n;
        samePairs += pool.rankCount[r] * (pool.rankCount[r] - 1);
    }
    pairs += static_cast<double>(drawn * (drawn - 1) / 2) * static_cast<double>(samePairs) /
             (static_cast<double>(n) * (n - 1));

    // Runs: for each stretch of ranks, the hands holding all of it and
    // neither rank beside it, weighted by the ways to pick the run. Rank r of
    // the stretch contributes the polynomial sum over d drawn cards of
    // C(available, d) * (placed + d) x^d, so a stretch's ways are the
    // product's coefficients against the ways to draw the rest elsewhere; a
    // longer stretch from the same low rank extends the shorter's product.
    using Poly = std::array<int64_t, 6>;
    auto rankPoly = [&](int r) {
        Poly poly{};
        const int available = pool.rankCount[r];
        for (int d = placedOfRank[r] > 0 ? 0 : 1; d <= std::min(available, drawn); ++d) {
            poly[d] = kChoose[available][d] * (placedOfRank[r] + d);
        }
        return poly;
    };
    // Added up by length, then by low rank, as they always were: a different
    // order rounds differently and moves choices between squares of equal
    // worth.
    std::array<std::array<double, kRanks>, 3> runTerms{};
    for (int low = 0; low + 3 <= kRanks; ++low) {
        if (low > 0 && placedOfRank[low - 1] > 0) {
            continue;
        }
        Poly product{};
        product[0] = 1;
        int inStretch = 0;
        for (int high = low; high < low + 5 && high < kRanks; ++high) {
            const Poly factor = rankPoly(high);
            Poly next{};
            bool any = false;
            for (int k = 0; k <= drawn; ++k) {
                int64_t coefficient = 0;
                for (int i = 0; i <= k; ++i) {
                    coefficient += product[i] * factor[k - i];
                }
                next[k] = coefficient;
                any = any || coefficient != 0;
            }
            if (!any) {
                break;
            }
            product = next;
            inStretch += pool.rankCount[high];
            const int length = high - low + 1;
            const bool aboveExists = high + 1 < kRanks;
            if (length < 3 || (aboveExists && placedOfRank[high + 1] > 0)) {
                continue;
            }
            const int others = n - inStretch - (low > 0 ? pool.rankCount[low - 1] : 0) -
                               (aboveExists ? pool.rankCount[high + 1] : 0);
            int64_t ways = 0;
            for (int k = 0; k <= drawn; ++k) {
                ways += product[k] * kChoose[others][drawn - k];
            }
            runTerms[length - 3][low] =
                static_cast<double>(length) * static_cast<double>(ways) / hands;
        }
    }
    double runs = 0.0;
    for (const auto& byLow : runTerms) {
        for (double term : byLow) {
            runs += term;
        }
    }
    return 2.0 * fifteens + 2.0 * pairs + runs;
}

// The expectation of ExpectedLinePoints over a pool of counts.
double LineExpectation(const CardCode* placed, int placedCount, const Pool& pool) {
    assert(placedCount >= 0 && placedCount <= 4);
    const int drawn = 5 - placedCount;  // the open squares and the starter
    const int fromPool = 4 - placedCount;
    const int n = pool.count;
    assert(n >= drawn);

    int index = 0;
    for (int i = 0; i < placedCount; ++i) {
        index = index * kRanks + RankIndex(placed[i]);
    }
    double expected = 0.0;
    if (drawn <= 2) {
        RankSum ranks{RankPointsTable().data(), pool.rankCount.data()};
        SumRankPoints(ranks, 0, drawn, 1, index);
        expected = static_cast<double>(ranks.sum) / static_cast<double>(kChoose[n][drawn]);
    } else {
        expected = RankExpectationBySets(placed, placedCount, pool);
    }

    // Flush: the four hand cards of one suit, one more point when the starter
    // follows it.
    auto flushOf = [&](int suit) {
        const int ofSuit = pool.suitCount[suit];
        if (ofSuit < fromPool) {
            return 0.0;
        }
        const double allOfSuit = static_cast<double>(kChoose[ofSuit][fromPool]) /
                                 static_cast<double>(kChoose[n][fromPool]);
        const double starterFollows =
            static_cast<double>(ofSuit - fromPool) / static_cast<double>(n - fromPool);
        return allOfSuit * (4.0 + starterFollows);
    };
    if (placedCount == 0) {
        for (int suit = 0; suit < kSuits; ++suit) {
            expected += flushOf(suit);
        }
    } else {
        const int suit = SuitIndex(placed[0]);
        bool oneSuit = true;
        for (int i = 1; i < placedCount; ++i) {
            oneSuit = oneSuit && SuitIndex(placed[i]) == suit;
        }
        if (oneSuit) {
            expected += flushOf(suit);
        }
    }

    // The right jack: a placed jack whose suit the starter takes, or an
    // unseen jack that lands here with a starter of its suit.
    for (int i = 0; i < placedCount; ++i) {
        if (RankOf(placed[i]) == kJack) {
            expected +=
                kRightJackPoints * static_cast<double>(pool.suitCount[SuitIndex(placed[i])]) / n;
        }
    }
    if (fromPool > 0) {
        for (int suit = 0; suit < kSuits; ++suit) {
            const CardCode jack = CardOf(kJack, static_cast<SuitCode>(kClubs + suit));
            if (pool.Holds(jack)) {
                expected += kRightJackPoints * static_cast<double>(fromPool) / n *
                            static_cast<double>(pool.suitCount[suit] - 1) / (n - 1);
            }
        }
    }
    return expected;
}

double JackStarterExpectation(const Pool& pool) {
    return kHeelsPoints * static_cast<double>(pool.rankCount[kJack - 1]) / pool.count;
}

int OpenCount(const SeenBoard& board) {
    return static_cast<int>(std::count(board.begin(), board.end(), kOpenSquare));
}

// What placing one card is worth on each open square: base is the board's
// measure before it (the pool already without the card), delta[q] what the
// card adds on square q, both with the lines' learned corrections for the
// board as it will be once the card is down. Only the lines with an open
// square are weighed when the base is not asked for.
struct Placements {
    double base = 0.0;
    std::array<double, kSquares> delta{};
    GridPosition best = -1;
};

Placements WeighPlacements(const SeenBoard& board, CardCode card, const Pool& pool, bool withBase,
                           const LineCorrections& corrections) {
    const int openAfter = OpenCount(board) - 1;
    std::array<double, kBoardLines> without{};
    std::array<double, kBoardLines> with{};
    // Every empty line measures the same; count it once.
    double emptyWithout = -1.0;
    double emptyWith = -1.0;
    Placements result;
    for (int line = 0; line < kBoardLines; ++line) {
        std::array<CardCode, 5> cards{};
        int placed = 0;
        for (int8_t square : kBoardLineSquares[line]) {
            if (board[square] != kOpenSquare) {
                cards[placed++] = board[square];
            }
        }
        if (placed == 4) {
            if (withBase) {
                without[line] = LineExpectation(cards.data(), 4, pool);
            }
            continue;
        }
        if (placed == 0) {
            if (emptyWithout < 0.0) {
                emptyWithout = LineExpectation(cards.data(), 0, pool) +
                               corrections.At(LineCorrections::KeyOf({}, openAfter));
                cards[0] = card;
                emptyWith = LineExpectation(cards.data(), 1, pool) +
                            corrections.At(LineCorrections::KeyOf({cards.data(), 1}, openAfter));
            }
            without[line] = emptyWithout;
            with[line] = emptyWith;
            continue;
        }
        const auto placedCount = static_cast<size_t>(placed);
        without[line] =
            LineExpectation(cards.data(), placed, pool) +
            corrections.At(LineCorrections::KeyOf({cards.data(), placedCount}, openAfter));
        cards[placed] = card;
        with[line] =
            LineExpectation(cards.data(), placed + 1, pool) +
            corrections.At(LineCorrections::KeyOf({cards.data(), placedCount + 1}, openAfter));
    }
    if (withBase) {
        for (double value : without) {
            result.base += value;
        }
        result.base += JackStarterExpectation(pool);
    }
    double bestDelta = 0.0;
    for (int square = 0; square < kSquares; ++square) {
        if (board[square] != kOpenSquare) {
            continue;
        }
        const int row = RowLine(square);
        const int column = ColumnLine(square);
        const double delta = with[row] - without[row] + with[column] - without[column];
        result.delta[square] = delta;
        if (result.best < 0 || delta > bestDelta) {
            result.best = static_cast<GridPosition>(square);
            bestDelta = delta;
        }
    }
    return result;
}

double BoardMeasure(const SeenBoard& board, const Pool& pool) {
    double total = JackStarterExpectation(pool);
    for (int line = 0; line < kBoardLines; ++line) {
        std::array<CardCode, 4> cards{};
        int placed = 0;
        for (int8_t square : kBoardLineSquares[line]) {
            if (board[square] != kOpenSquare) {
                cards[placed++] = board[square];
            }
        }
        total += LineExpectation(cards.data(), placed, pool);
    }
    return total;
}

// The exact expected final total of a board with at most two squares open
// whose next card is not yet known, that card placed where it is worth most:
// once it is down, the measure is exact, so the best square by the measure
// is the best square.
double ExactValue(const SeenBoard& board, const Pool& pool) {
    const int open = OpenCount(board);
    assert(open <= 2);
    if (open <= 1) {
        return BoardMeasure(board, pool);
    }
    double sum = 0.0;
    for (CardMask rest = pool.mask; rest != 0; rest &= rest - 1) {
        const auto card = static_cast<CardCode>(std::countr_zero(rest));
        Pool after = pool;
        after.Remove(card);
        // With one square left after this card there is nothing to correct.
        const Placements placements =
            WeighPlacements(board, card, after, true, LineCorrections::None());
        sum += placements.base + placements.delta[placements.best];
    }
    return sum / pool.count;
}

// Above this many open squares after the placement, the search samples.
constexpr int kExactOpenSquares = 2;

// One sampled future from a board with its pool: the cards of `order` placed
// one by one by the static player until two squares are open, then the rest
// weighed exactly.
double RollOut(SeenBoard board, Pool pool, const CardCode* order,
               const LineCorrections& corrections) {
    int open = OpenCount(board);
    while (open > kExactOpenSquares) {
        const CardCode card = *order++;
        pool.Remove(card);
        const Placements placements = WeighPlacements(board, card, pool, false, corrections);
        board[placements.best] = card;
        --open;
    }
    return ExactValue(board, pool);
}

uint64_t MixSeed(uint64_t seed, uint64_t stream) {
    uint64_t z = seed + 0x9E3779B97F4A7C15ULL * (stream + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

void CheckChoiceInput(const SeenBoard& board, CardCode inHand) {
    assert(inHand >= 0 && inHand < kCardsInDeck);
    assert(std::find(board.begin(), board.end(), inHand) == board.end());
    assert(OpenCount(board) > 0);
    (void)board;
    (void)inHand;
}

GridPosition BestSearched(const FairChoice& choice) {
    GridPosition best = -1;
    for (int square = 0; square < kSquares; ++square) {
        if (choice.Searched[square] &&
            (best < 0 || choice.Expected[square] > choice.Expected[best])) {
            best = static_cast<GridPosition>(square);
        }
    }
    return best;
}

}  // namespace

CardMask UnseenCards(const SeenBoard& board, CardCode inHand) {
    CardMask seen = 0;
    for (CardCode card : board) {
        if (card != kOpenSquare) {
            seen |= CardMask{1} << card;
        }
    }
    if (inHand != kOpenSquare) {
        seen |= CardMask{1} << inHand;
    }
    return kAllCards & ~seen;
}

double ExpectedLinePoints(std::span<const CardCode> placed, CardMask unseen) {
    assert(placed.size() <= 4);
    std::array<CardCode, 4> cards{};
    std::copy(placed.begin(), placed.end(), cards.begin());
    return LineExpectation(cards.data(), static_cast<int>(placed.size()), Pool::Of(unseen));
}

double ExpectedBoardTotal(const SeenBoard& board, CardMask unseen) {
    return BoardMeasure(board, Pool::Of(unseen));
}

FairChoice StaticFairChoice(const SeenBoard& board, CardCode inHand,
                            const LineCorrections& corrections) {
    CheckChoiceInput(board, inHand);
    const Pool pool = Pool::Of(UnseenCards(board, inHand));
    const Placements placements = WeighPlacements(board, inHand, pool, true, corrections);
    FairChoice choice;
    for (int square = 0; square < kSquares; ++square) {
        if (board[square] == kOpenSquare) {
            choice.Expected[square] = placements.base + placements.delta[square];
            choice.Searched[square] = true;
        }
    }
    choice.Square = placements.best;
    return choice;
}

uint64_t PositionSeed(const SeenBoard& board, CardCode inHand) {
    uint64_t seed = MixSeed(0x5EED, static_cast<uint64_t>(inHand));
    for (CardCode card : board) {
        seed = MixSeed(seed, static_cast<uint64_t>(card - kOpenSquare));
    }
    return seed;
}

FairChoice SearchFairChoice(const SeenBoard& board, CardCode inHand, uint64_t seed,
                            const FairBudget& budget, const std::atomic<bool>& stop) {
    CheckChoiceInput(board, inHand);
    const LineCorrections& corrections = budget.CorrectionsToUse();
    FairChoice choice = StaticFairChoice(board, inHand, corrections);
    const Pool pool = Pool::Of(UnseenCards(board, inHand));
    const int open = OpenCount(board);

    if (open - 1 <= kExactOpenSquares) {
        // Few enough squares to weigh every one exactly.
        for (int square = 0; square < kSquares; ++square) {
            if (board[square] != kOpenSquare) {
                continue;
            }
            if (stop.load(std::memory_order_relaxed)) {
                return StaticFairChoice(board, inHand, corrections);
            }
            SeenBoard next = board;
            next[square] = inHand;
            choice.Expected[square] = ExactValue(next, pool);
        }
        choice.Exact = true;
        choice.Square = BestSearched(choice);
        return choice;
    }

    // The best few squares by the static measure, the lowest among equals.
    std::vector<GridPosition> candidates;
    for (int square = 0; square < kSquares; ++square) {
        if (board[square] == kOpenSquare) {
            candidates.push_back(static_cast<GridPosition>(square));
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(), [&](GridPosition a, GridPosition b) {
        return choice.Expected[a] > choice.Expected[b];
    });
    const size_t kept =
        std::min(candidates.size(), static_cast<size_t>(std::max<int16_t>(budget.Candidates, 1)));
    candidates.resize(kept);
    std::vector<GridPosition> weighed = candidates;
    if (budget.AlsoWeigh >= 0 && budget.AlsoWeigh < kSquares &&
        board[budget.AlsoWeigh] == kOpenSquare &&
        std::find(candidates.begin(), candidates.end(), budget.AlsoWeigh) == candidates.end()) {
        weighed.push_back(budget.AlsoWeigh);
    }

    std::vector<CardCode> unseen;
    for (CardMask rest = pool.mask; rest != 0; rest &= rest - 1) {
        unseen.push_back(static_cast<CardCode>(std::countr_zero(rest)));
    }
    const int drawnPerFuture = open - 1 - kExactOpenSquares;
    std::array<double, kSquares> sums{};
    const auto start = std::chrono::steady_clock::now();
    int32_t samples = 0;
    Random random;
    for (; samples < budget.Samples; ++samples) {
        if (stop.load(std::memory_order_relaxed)) {
            break;
        }
        if (budget.TimeLimit.count() > 0 && samples > 0 &&
            std::chrono::steady_clock::now() - start >= budget.TimeLimit) {
            break;
        }
        // The future's cards: a random draw, in order, from the unseen cards.
        random.Reseed(static_cast<int64_t>(MixSeed(seed, static_cast<uint64_t>(samples))));
        std::vector<CardCode> order = unseen;
        for (int i = 0; i < drawnPerFuture; ++i) {
            const int span = static_cast<int>(order.size()) - i;
            const int pick = i + std::min(static_cast<int>(random.Draw() * span), span - 1);
            std::swap(order[i], order[pick]);
        }
        std::array<double, kSquares> totals{};
        for (GridPosition square : weighed) {
            SeenBoard next = board;
            next[square] = inHand;
            totals[square] = RollOut(next, pool, order.data(), corrections);
            sums[square] += totals[square];
        }
        if (budget.KeepSamples) {
            choice.SampleTotals.push_back(totals);
        }
    }
    if (samples == 0) {
        choice.SampleTotals.clear();
        return choice;
    }
    choice.Searched = {};
    for (GridPosition square : candidates) {
        choice.Expected[square] = sums[square] / samples;
        choice.Searched[square] = true;
    }
    choice.Samples = samples;
    // Among equal values the lowest square, whatever the static order was.
    choice.Square = BestSearched(choice);
    for (GridPosition square : weighed) {
        choice.Expected[square] = sums[square] / samples;
        choice.Searched[square] = true;
    }
    return choice;
}

std::optional<FairGame> PlayFairDeal(const Deck& deck, FairPlayerKind kind,
                                     const FairBudget& budget, uint64_t seed,
                                     const std::atomic<bool>& stop) {
    SeenBoard board;
    board.fill(kOpenSquare);
    FairGame game;
    for (int move = 0; move < kMoves; ++move) {
        if (stop.load(std::memory_order_relaxed)) {
            return std::nullopt;
        }
        const CardCode card = deck[move];
        const FairChoice choice =
            kind == FairPlayerKind::Static
                ? StaticFairChoice(board, card, budget.CorrectionsToUse())
                : SearchFairChoice(board, card, MixSeed(seed, 1000 + move), budget, stop);
        assert(choice.Square >= 0 && board[choice.Square] == kOpenSquare);
        board[choice.Square] = card;
        game.Arrangement[move + 1] = choice.Square;
    }
    if (stop.load(std::memory_order_relaxed)) {
        return std::nullopt;
    }
    game.Total = static_cast<int16_t>(FinishedBoardTotal(board, deck[kMoves]));
    return game;
}

int FinishedBoardTotal(const SeenBoard& board, CardCode starter) {
    int total = RankOf(starter) == kJack ? kHeelsPoints : 0;
    for (const auto& squares : kBoardLineSquares) {
        std::array<CardCode, 5> hand{};
        for (int i = 0; i < 4; ++i) {
            hand[i] = board[squares[i]];
        }
        hand[4] = starter;
        total += CountHandPoints(hand);
    }
    return total;
}

}  // namespace gridwell
