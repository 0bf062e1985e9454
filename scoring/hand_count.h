// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of counting a cribbage hand, in one place.
//
// Everything that puts points on a hand goes through this file: the hand
// scorer that writes the breakdown lines, the census in the tests, and the
// tables of the outside scoring library. The count is returned in structured
// form (which cards make each fifteen, which case of runs and same-rank groups
// applies and which cards it lists, which flush), so that the scorer only has
// to format it and the point totals below are sums over the very same result.
//
// Cards are referred to by their place in the hand sorted by ascending rank
// (0..4), as a CardSet bit mask: bit i is sorted card i.
#pragma once

#include <array>
#include <cstdint>

#include "game/cards.h"

namespace gridwell {

inline constexpr int kCardsInHand = 5;  // four placed cards and the starter

// How many of the five cards have each rank, by rank 1..13; entry 0 is unused.
using RankCounts = std::array<int16_t, 14>;

// A set of sorted cards of one hand: bit i (0..4) is sorted card i.
using CardSet = uint8_t;
inline constexpr CardSet kAllFiveCards = 0x1F;

// Every category a hand scores in, in the order a count lists them:
// fifteens, runs and same-rank groups, flushes, the right jack. A RankCount
// (below) holds the ones that depend on ranks alone, from QuadrupleRun to
// ThreeCardRun.
enum class HandCategory : uint8_t {
    Fifteens,
    QuadrupleRun,
    TripleRun,
    DoubleFourCardRun,
    DoubleThreeCardRun,
    FourOfAKind,
    ThreeOfAKind,
    Pairs,
    FiveCardRun,
    FourCardRun,
    ThreeCardRun,
    FiveCardFlush,
    FourCardFlush,
    RightJack,
};

// One scoring category with the cards it lists: one card line, or two for a
// pair of pairs (the lower pair first).
struct CountedGroup {
    HandCategory category = HandCategory::Pairs;
    int16_t points = 0;
    int16_t lineCount = 0;
    std::array<CardSet, 2> lines{};
};

// What the ranks of a hand are worth. Sized for any five ranks, not only for
// hands that can be dealt (a real hand has at most 8 fifteens and 2 groups).
struct RankCount {
    int16_t fifteenCount = 0;
    std::array<CardSet, 26> fifteens{};  // in the order they are found
    int16_t groupCount = 0;
    std::array<CountedGroup, 4> groups{};

    int16_t FifteenPoints() const { return static_cast<int16_t>(2 * fifteenCount); }
    int16_t Points() const;
};

// Fifteens, runs and same-rank groups of a hand. sortedRanks are the five
// ranks in ascending order; rankCounts must count exactly those ranks.
//
// Fifteens are found two cards at a time (i < j), then three, then four (the
// cards other than i, for i = 0..4), then all five. Runs and groups are
// decided on the rank counts read as a row of 13 digits: a double-double run
// ("221", "212", "122") is 16, a triple run ("311", "131", "113") 15, a double
// four-card run ("1121", "1112", "1211", "2111") 10, a double three-card run
// ("211", "121", "112") 8, each including the pairs inside it; otherwise four
// of a kind 12, three of a kind 6, one pair 2 or two pairs 4, and a run of
// five, four or three cards.
RankCount CountRanks(const std::array<Rank, kCardsInHand>& sortedRanks,
                     const RankCounts& rankCounts);

enum class FlushKind : uint8_t { None, FourCard, FiveCard };

// suitCounts[0..3]: how many of the five cards are clubs, diamonds, hearts,
// spades. Five of a suit is a five-card flush; four of a suit other than the
// starter's is a four-card flush (the four hand cards); four that include the
// starter are no flush.
FlushKind FindFlush(const std::array<int16_t, 4>& suitCounts, SuitCode starterSuit);
int16_t FlushPoints(FlushKind flush);

// Points of the fifteens, pairs and runs of a five-card hand (four hand cards
// then the starter, in any order); these depend on the ranks alone.
int16_t CountRankPoints(const std::array<Rank, 5>& ranks);

// Flush points: suitCounts[0..3] are how many of the five cards are clubs,
// diamonds, hearts, spades. Five of a suit: 5; four of a suit that is not the
// starter's: 4; otherwise 0.
int16_t CountFlushPoints(const std::array<int16_t, 4>& suitCounts, SuitCode starterSuit);

// The right jack: a hand card (not the starter) that is the jack of the
// starter's suit is worth one point.
inline constexpr int16_t kRightJackPoints = 1;

// cards: the four hand cards, then the starter.
bool HoldsRightJack(const std::array<CardCode, 5>& cards);

// Everything the hand is worth: ranks, flush and the right jack (not the two
// points of a jack turned as starter, which belong to no hand).
int16_t CountHandPoints(const std::array<CardCode, 5>& cards);

}  // namespace gridwell
