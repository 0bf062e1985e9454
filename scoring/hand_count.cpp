// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/hand_count.h"

#include <string_view>

namespace gridwell {
namespace {

// The rank counts as a row of 13 digits, one nibble each, rank 1 lowest.
// Looking for a digit pattern is then a handful of shifts and compares, which
// keeps the census and the scoring library's table building quick.
using PackedCounts = uint64_t;

constexpr int kRanks = 13;

// Goes from rank 13 down so that rank 1 ends in the lowest nibble and rank r sits at bit 4 * (r -
// 1). Two fives put a 2 in bits 16 to 19. The mask keeps a count from spilling into its
// neighbour's nibble.
PackedCounts Pack(const RankCounts& counts) {
    PackedCounts packed = 0;
    for (int rank = kRanks; rank >= 1; --rank) {
        packed = (packed << 4) | static_cast<PackedCounts>(counts[rank] & 0xF);
    }
    return packed;
}

struct Pattern {
    PackedCounts digits = 0;
    int length = 0;
};

// Reads the text backwards so that its first character, the lowest rank, lands in the lowest
// nibble, matching Pack. "211" becomes 0x112: two cards of the lowest rank and one of each of the
// next two. Characters must be digits.
constexpr Pattern MakePattern(std::string_view text) {
    Pattern pattern;
    for (int i = static_cast<int>(text.size()) - 1; i >= 0; --i) {
        pattern.digits = (pattern.digits << 4) | static_cast<PackedCounts>(text[i] - '0');
    }
    pattern.length = static_cast<int>(text.size());
    return pattern;
}

// The rank (1..13) at which the pattern starts in the row of digits, 0 when it
// is nowhere.
Rank Find(PackedCounts counts, Pattern pattern) {
    // One nibble of ones per pattern digit, so length 3 gives 0xFFF. The patterns here have 1 to 5
    // digits, which keeps the shift well below 64 bits.
    const PackedCounts mask = (PackedCounts{1} << (4 * pattern.length)) - 1;
    // The window stays inside the 13 digits, so a run cannot wrap round from rank 13 to rank 1.
    for (int start = 0; start + pattern.length <= kRanks; ++start) {
        // Digits must match exactly, so "111" does not match 1, 2, 1. The digits beside the window
        // are not looked at, so "111" is also found inside a run of four; callers must test for
        // the longer pattern themselves.
        if (((counts >> (4 * start)) & mask) == pattern.digits) {
            return static_cast<Rank>(start + 1);
        }
    }
    return 0;
}

template <size_t N>
Rank FindAny(PackedCounts counts, const std::array<Pattern, N>& patterns) {
    for (const Pattern& pattern : patterns) {
        if (const Rank at = Find(counts, pattern); at != 0) {
            return at;
        }
    }
    return 0;
}

// The rank must be 1..13; Find's 0 for "nowhere" would make the shift count negative.
void ClearDigit(PackedCounts& counts, Rank rank) {
    counts &= ~(PackedCounts{0xF} << (4 * (rank - 1)));
}

// Two ranks doubled and one single, as in 4 4 5 5 6: four runs of three (12) and two pairs (4)
// make the 16 points given below.
constexpr std::array kQuadrupleRun = {MakePattern("221"), MakePattern("212"), MakePattern("122")};
// Three runs of three (9) and three of a kind (6) make 15.
constexpr std::array kTripleRun = {MakePattern("311"), MakePattern("131"), MakePattern("113")};
// Two runs of four (8) and a pair (2) make 10.
constexpr std::array kDoubleFourCardRun = {MakePattern("1121"), MakePattern("1112"),
                                           MakePattern("1211"), MakePattern("2111")};
constexpr Pattern kFour = MakePattern("4");
constexpr Pattern kThree = MakePattern("3");
constexpr Pattern kTwo = MakePattern("2");
constexpr Pattern kRunOfThree = MakePattern("111");
constexpr Pattern kRunOfFour = MakePattern("1111");
constexpr Pattern kRunOfFive = MakePattern("11111");

// `count` sorted cards starting at the first card of `rank`.
CardSet CardsFrom(const std::array<Rank, kCardsInHand>& sorted, Rank rank, int count) {
    for (int i = 0; i < kCardsInHand; ++i) {
        if (sorted[i] == rank) {
            CardSet set = 0;
            // Takes neighbouring positions, which relies on the hand being sorted. For 3 4 4 5 9,
            // rank 3 and count 4 give positions 0 to 3, the set 0x0F.
            for (int k = i; k < i + count && k < kCardsInHand; ++k) {
                set = static_cast<CardSet>(set | (1u << k));
            }
            return set;
        }
    }
    return 0;
}

CardSet CardsOfRank(const std::array<Rank, kCardsInHand>& sorted, Rank rank) {
    CardSet set = 0;
    for (int i = 0; i < kCardsInHand; ++i) {
        if (sorted[i] == rank) {
            set = static_cast<CardSet>(set | (1u << i));
        }
    }
    return set;
}

// Groups keep the order of the calls. An empty second set means the group has a single line. The
// slot is taken without a bounds check, so callers must not add more groups than the array holds.
void AddGroup(RankCount& count, HandCategory category, int16_t points, CardSet line,
              CardSet secondLine = 0) {
    CountedGroup& group = count.groups[count.groupCount++];
    group.category = category;
    group.points = points;
    group.lineCount = secondLine == 0 ? 1 : 2;
    group.lines = {line, secondLine};
}

void AddFifteen(RankCount& count, CardSet cards) {
    count.fifteens[count.fifteenCount++] = cards;
}

// Records the fifteens by size: two cards, then three, four and five. Each set is found once
// because the indices only rise. Pip values 5 5 5 10 10 give six pairs and one triple, seven sets
// in all.
void FindFifteens(const std::array<Rank, kCardsInHand>& sorted, RankCount& count) {
    std::array<int16_t, kCardsInHand> pip{};
    int total = 0;
    for (int i = 0; i < kCardsInHand; ++i) {
        pip[i] = PipValue(sorted[i]);
        total += pip[i];
    }
    for (int i = 0; i < kCardsInHand; ++i) {
        for (int j = i + 1; j < kCardsInHand; ++j) {
            if (pip[i] + pip[j] == 15) {
                AddFifteen(count, static_cast<CardSet>((1u << i) | (1u << j)));
            }
        }
    }
    for (int i = 0; i < kCardsInHand; ++i) {
        for (int j = i + 1; j < kCardsInHand; ++j) {
            for (int k = j + 1; k < kCardsInHand; ++k) {
                if (pip[i] + pip[j] + pip[k] == 15) {
                    AddFifteen(count, static_cast<CardSet>((1u << i) | (1u << j) | (1u << k)));
                }
            }
        }
    }
    // A set of four is the whole hand less one card, so it is enough to subtract each card from
    // the total. Pip values 1 2 3 9 10 total 25; leaving out the 10 gives 15.
    for (int left = 0; left < kCardsInHand; ++left) {
        if (total - pip[left] == 15) {
            AddFifteen(count, static_cast<CardSet>(kAllFiveCards & ~(1u << left)));
        }
    }
    if (total == 15) {
        AddFifteen(count, kAllFiveCards);
    }
}

// No run with a repeated rank in it: count the same-rank groups and a plain run.
void CountGroupsAndPlainRun(const std::array<Rank, kCardsInHand>& sorted, PackedCounts counts,
                            RankCount& count) {
    if (const Rank rank = Find(counts, kFour); rank != 0) {
        AddGroup(count, HandCategory::FourOfAKind, 12, CardsOfRank(sorted, rank));
    }
    // Not exclusive with the pair test below: 7 7 7 9 9 adds three of a kind and then a pair.
    if (const Rank rank = Find(counts, kThree); rank != 0) {
        AddGroup(count, HandCategory::ThreeOfAKind, 6, CardsOfRank(sorted, rank));
    }
    if (const Rank first = Find(counts, kTwo); first != 0) {
        // Clearing the first pair lets the same search find a second one: 3 3 8 8 K gives one
        // group of 4 points with two lines. Only the local copy of the counts changes, and the run
        // search below is unaffected, since a digit 2 never matches a 1.
        ClearDigit(counts, first);
        if (const Rank second = Find(counts, kTwo); second != 0) {
            AddGroup(count, HandCategory::Pairs, 4, CardsFrom(sorted, first, 2),
                     CardsFrom(sorted, second, 2));
        } else {
            AddGroup(count, HandCategory::Pairs, 2, CardsFrom(sorted, first, 2));
        }
    }
    // A longer run contains the shorter ones, so the tests are nested and only the longest is
    // added. A pair outside the run can still stand beside it: 3 4 5 K K gives a pair and a run of
    // three.
    if (const Rank three = Find(counts, kRunOfThree); three != 0) {
        if (const Rank four = Find(counts, kRunOfFour); four != 0) {
            if (Find(counts, kRunOfFive) != 0) {
                AddGroup(count, HandCategory::FiveCardRun, 5, kAllFiveCards);
            } else {
                AddGroup(count, HandCategory::FourCardRun, 4, CardsFrom(sorted, four, 4));
            }
        } else {
            AddGroup(count, HandCategory::ThreeCardRun, 3, CardsFrom(sorted, three, 3));
        }
    }
}

// Exactly one branch runs, and the order matters: the double four-card pattern "1121" also
// contains "112" and "121", so it must be tested before the three-card ones. Points for a run with
// repeated ranks already include its pairs, so CountGroupsAndPlainRun is reached only when there
// is no such run. A double run of three is worth 8: two runs (6) and a pair (2).
void CountRunsAndGroups(const std::array<Rank, kCardsInHand>& sorted, PackedCounts counts,
                        RankCount& count) {
    if (FindAny(counts, kQuadrupleRun) != 0) {
        AddGroup(count, HandCategory::QuadrupleRun, 16, kAllFiveCards);
    } else if (FindAny(counts, kTripleRun) != 0) {
        AddGroup(count, HandCategory::TripleRun, 15, kAllFiveCards);
    } else if (FindAny(counts, kDoubleFourCardRun) != 0) {
        AddGroup(count, HandCategory::DoubleFourCardRun, 10, kAllFiveCards);
    } else if (const Rank lowest = static_cast<Rank>(Find(counts, MakePattern("112")) |
                                                     Find(counts, MakePattern("211")) |
                                                     Find(counts, MakePattern("121")));
               lowest != 0) {
        // Only one of the three can occur in five cards, so the OR is the
        // rank of the run's lowest card.
        AddGroup(count, HandCategory::DoubleThreeCardRun, 8, CardsFrom(sorted, lowest, 4));
    } else {
        CountGroupsAndPlainRun(sorted, counts, count);
    }
}

}  // namespace

// Covers what depends on ranks alone; flush and right jack are added by CountHandPoints.
int16_t RankCount::Points() const {
    int points = FifteenPoints();
    for (int g = 0; g < groupCount; ++g) {
        points += groups[g].points;
    }
    return static_cast<int16_t>(points);
}

// Both arguments must describe the same five cards, with the ranks ascending: positions in the
// resulting card sets refer to sortedRanks, while runs and groups are looked up in the counts.
RankCount CountRanks(const std::array<Rank, kCardsInHand>& sortedRanks,
                     const RankCounts& rankCounts) {
    RankCount count;
    FindFifteens(sortedRanks, count);
    CountRunsAndGroups(sortedRanks, Pack(rankCounts), count);
    return count;
}

// The counts cover all five cards, starter included, and entry s belongs to suit s + kClubs.
FlushKind FindFlush(const std::array<int16_t, 4>& suitCounts, SuitCode starterSuit) {
    for (int16_t n : suitCounts) {
        if (n == 5) {
            return FlushKind::FiveCard;
        }
    }
    for (int s = 0; s < 4; ++s) {
        if (suitCounts[s] == 4) {
            // If the starter shares the suit of the four, only three of the hand's own cards have
            // it and there is no flush. Four hearts in hand with a spade starter do count.
            return s + kClubs == starterSuit ? FlushKind::None : FlushKind::FourCard;
        }
    }
    return FlushKind::None;
}

int16_t FlushPoints(FlushKind flush) {
    switch (flush) {
        case FlushKind::FiveCard:
            return 5;
        case FlushKind::FourCard:
            return 4;
        case FlushKind::None:
            break;
    }
    return 0;
}

int16_t CountRankPoints(const std::array<Rank, 5>& ranks) {
    std::array<Rank, kCardsInHand> sorted = ranks;
    // Insertion sort on a copy, leaving the caller's array alone; CardsFrom needs equal ranks next
    // to each other.
    for (int i = 1; i < kCardsInHand; ++i) {
        for (int j = i; j > 0 && sorted[j - 1] > sorted[j]; --j) {
            std::swap(sorted[j - 1], sorted[j]);
        }
    }
    RankCounts counts{};
    for (Rank rank : sorted) {
        // A rank outside 1..13 is left out of the counts, so it can never index past them or join
        // a group or run.
        if (rank >= 1 && rank <= kRanks) {
            ++counts[rank];
        }
    }
    return CountRanks(sorted, counts).Points();
}

int16_t CountFlushPoints(const std::array<int16_t, 4>& suitCounts, SuitCode starterSuit) {
    return FlushPoints(FindFlush(suitCounts, starterSuit));
}

// The starter is cards[4] and only the four cards before it are searched, so a jack turned up as
// the starter does not count.
bool HoldsRightJack(const std::array<CardCode, 5>& cards) {
    const CardCode rightJack = NobsJackOf(SuitCodeOf(cards[4]));
    for (int i = 0; i < 4; ++i) {
        if (cards[i] == rightJack) {
            return true;
        }
    }
    return false;
}

// The order of the cards matters only in that the starter must be last; the first four may come in
// any order, since CountRankPoints sorts the ranks.
int16_t CountHandPoints(const std::array<CardCode, 5>& cards) {
    std::array<Rank, 5> ranks{};
    std::array<int16_t, 4> suitCounts{};
    for (int i = 0; i < kCardsInHand; ++i) {
        ranks[i] = RankOf(cards[i]);
        // Subtracting kClubs gives the 0..3 index that FindFlush maps back to a suit, so each
        // card's suit code must lie in kClubs to kClubs + 3.
        ++suitCounts[SuitCodeOf(cards[i]) - kClubs];
    }
    int points = CountRankPoints(ranks) + CountFlushPoints(suitCounts, SuitCodeOf(cards[4]));
    if (HoldsRightJack(cards)) {
        points += kRightJackPoints;
    }
    return static_cast<int16_t>(points);
}

}  // namespace gridwell
