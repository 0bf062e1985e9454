// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/hand_scorer.h"

#include <cassert>
#include <string>

#include "scoring/hand_count.h"

namespace gridwell {
namespace {

// Counts one row or column of a finished board by picking its tally and card slots, sorting the
// cards and handing ranks and suits to the rules in scoring/hand_count.h. Count does this work for
// each public entry point; they differ only in whether a breakdown is built and in how it is
// handed back. The counts come from the tally but the listed cards come from the slots, so both
// must describe the same five cards. Describe formats the very RankCount and flush that gave the
// total, which keeps the two in step.
struct ChosenHand {
    const HandTally* tally;
    const HandCardSlots* cards;
};

ChosenHand Choose(const GameState& state, HandKind kind, int16_t index) {
    if (kind == HandKind::Row) {
        return {&state.RowTally[index], &state.RowHandCards[index]};
    }
    return {&state.ColumnTally[index], &state.ColumnHandCards[index]};
}

// A NobsRow of 0 means that no hand scores the jack. Otherwise one jack counts twice, once in its
// row and once in its column: with NobsRow 2 and NobsColumn 3, both row 2 and column 3 get the
// point.
bool ScoresRightJack(const GameState& state, HandKind kind, int16_t index) {
    if (state.NobsRow == 0) {
        return false;
    }
    return kind == HandKind::Row ? index == state.NobsRow : index == state.NobsColumn;
}

int CardsIn(CardSet cards) {
    int size = 0;
    for (int i = 0; i < kCardsInHand; ++i) {
        size += (cards >> i) & 1;
    }
    return size;
}

// Bits are walked from low to high, so a line lists its cards in sorted order: the mask 0b10010
// gives sorted[1], then sorted[4].
BreakdownCardLine LineOf(const std::array<HandCard, kHandSlots>& sorted, CardSet cards,
                         bool joined = false) {
    BreakdownCardLine line;
    line.Joined = joined;
    for (int i = 0; i < kCardsInHand; ++i) {
        if (cards & (1u << i)) {
            line.Cards.push_back(sorted[i]);
        }
    }
    return line;
}

// Every card of the sorted hand but the starter: the four hand cards.
CardSet AllButStarter(const std::array<HandCard, kHandSlots>& sorted, const GameState& state) {
    CardSet cards = 0;
    for (int i = 0; i < kCardsInHand; ++i) {
        // Sorting has lost the slot numbers, so the starter is recognised by suit and rank
        // together; rank alone would also drop a hand card that pairs it.
        const bool isStarter = sorted[i].Glyph == SuitGlyphOf(state.StarterSuit) &&
                               sorted[i].Rank == state.StarterRank;
        if (!isStarter) {
            cards = static_cast<CardSet>(cards | (1u << i));
        }
    }
    return cards;
}

HandBreakdown Describe(const GameState& state, const std::array<HandCard, kHandSlots>& sorted,
                       const RankCount& ranks, FlushKind flush, bool rightJack) {
    HandBreakdown breakdown;
    // A hand without fifteens gets no group at all, not a group worth 0.
    if (ranks.FifteenPoints() > 0) {
        BreakdownGroup fifteens{HandCategory::Fifteens, ranks.FifteenPoints(), {}};
        for (int f = 0; f < ranks.fifteenCount; ++f) {
            // Two or three cards read as a sum; four or five as a list.
            const CardSet cards = ranks.fifteens[f];
            fifteens.Lines.push_back(LineOf(sorted, cards, CardsIn(cards) < 4));
        }
        breakdown.Groups.push_back(std::move(fifteens));
    }
    for (int g = 0; g < ranks.groupCount; ++g) {
        const CountedGroup& counted = ranks.groups[g];
        BreakdownGroup group{counted.category, counted.points, {}};
        for (int line = 0; line < counted.lineCount; ++line) {
            group.Lines.push_back(LineOf(sorted, counted.lines[line]));
        }
        breakdown.Groups.push_back(std::move(group));
    }
    if (flush == FlushKind::FiveCard) {
        breakdown.Groups.push_back(
            {HandCategory::FiveCardFlush, FlushPoints(flush), {LineOf(sorted, kAllFiveCards)}});
    } else if (flush == FlushKind::FourCard) {
        breakdown.Groups.push_back({HandCategory::FourCardFlush,
                                    FlushPoints(flush),
                                    {LineOf(sorted, AllButStarter(sorted, state))}});
    }
    if (rightJack) {
        // The jack is built from rank 11 and the starter's suit, not searched for among the sorted
        // cards, because the right jack can be no other card.
        const HandCard jack{11, SuitGlyphOf(state.StarterSuit)};
        breakdown.Groups.push_back(
            {HandCategory::RightJack, kRightJackPoints, {BreakdownCardLine{{jack}, true}}});
    }
    // This is the same sum that Count makes for its own points; a change to one must be made to
    // the other.
    breakdown.Points = static_cast<int16_t>(ranks.Points() + FlushPoints(flush) +
                                            (rightJack ? kRightJackPoints : 0));
    return breakdown;
}

struct CountedHand {
    int16_t points = 0;
    HandBreakdown breakdown;
};

CountedHand Count(const GameState& state, HandKind kind, int16_t index, bool describe) {
    // Hands are numbered from 1. The asserts disappear in a build with NDEBUG, so callers have to
    // keep the precondition themselves.
    assert(index >= 1 && index <= kHands);
    assert(state.StarterRank >= 1 && state.StarterRank <= 13);
    const ChosenHand hand = Choose(state, kind, index);
    std::array<HandCard, kHandSlots> sorted{};
    // Slots are numbered from 1 and the array from 0, so slot 1 lands in sorted[0]. The cards are
    // copied because the sort works in place and the state is const.
    for (int slot = 1; slot <= kHandSlots; ++slot) {
        sorted[slot - 1] = (*hand.cards)[slot];
    }
    RankCounts rankCounts{};
    for (int rank = 1; rank <= 13; ++rank) {
        rankCounts[rank] = hand.tally->Count(rank);
    }
    std::array<int16_t, 4> suitCounts{};
    for (int suit = 0; suit < 4; ++suit) {
        // The tally answers for suits as well as ranks, with suit codes running on from kClubs.
        // The order here must be the clubs, diamonds, hearts, spades that FindFlush expects.
        suitCounts[suit] = hand.tally->Count(kClubs + suit);
    }
    // The sort must come before the ranks are read: CountRanks needs them ascending, and the bits
    // of its card sets are places in this sorted array, which Describe later uses to look the
    // cards up.
    SortHandCards(sorted);

    std::array<Rank, kCardsInHand> sortedRanks{};
    for (int i = 0; i < kCardsInHand; ++i) {
        sortedRanks[i] = sorted[i].Rank;
    }
    const RankCount ranks = CountRanks(sortedRanks, rankCounts);
    const FlushKind flush = FindFlush(suitCounts, state.StarterSuit);
    const bool rightJack = ScoresRightJack(state, kind, index);

    CountedHand counted;
    counted.points = static_cast<int16_t>(ranks.Points() + FlushPoints(flush) +
                                          (rightJack ? kRightJackPoints : 0));
    if (describe) {
        counted.breakdown = Describe(state, sorted, ranks, flush, rightJack);
    }
    return counted;
}

}  // namespace

std::string_view HandKindName(HandKind kind) {
    return kind == HandKind::Row ? "Row" : "Column";
}

int16_t ScoreHand(const GameState& state, HandKind kind, int16_t index, bool writeBreakdown,
                  BreakdownBuffer& breakdown) {
    const CountedHand counted = Count(state, kind, index, writeBreakdown);
    if (writeBreakdown) {
        for (std::string& line : BreakdownTextLines(counted.breakdown)) {
            breakdown.WriteLine(std::move(line));
        }
    }
    return counted.points;
}

HandBreakdown BreakDownHand(const GameState& state, HandKind kind, int16_t index) {
    return Count(state, kind, index, true).breakdown;
}

int16_t ScoreHand(const GameState& state, HandKind kind, int16_t index) {
    return Count(state, kind, index, false).points;
}

// Selection sort: each pass takes the lowest rank not yet taken. Ranks 5, 9, 5, 2, 5 in slots 0 to
// 4 come out as slots 3, 4, 2, 0, 1.
void SortHandCards(std::array<HandCard, kHandSlots>& cards) {
    std::array<HandCard, kHandSlots> sorted{};
    std::array<bool, kHandSlots> taken{};
    for (int pass = 0; pass < kHandSlots; ++pass) {
        int best = -1;
        Rank bestRank = 14;
        for (int slot = 0; slot < kHandSlots; ++slot) {
            // The <= lets a later slot win a tie, which gives the promised order among equal
            // ranks. The best < 0 test accepts the first free slot whatever its rank, so best is a
            // valid index after the loop.
            if (!taken[slot] && (best < 0 || cards[slot].Rank <= bestRank)) {
                best = slot;
                bestRank = cards[slot].Rank;
            }
        }
        taken[best] = true;
        sorted[pass] = cards[best];
    }
    cards = sorted;
}

}  // namespace gridwell
