// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring/hand_scorer.h"

#include <cassert>
#include <string>

#include "scoring/hand_count.h"

namespace gridwell {
namespace {

constexpr std::string_view kIndent = "   ";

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

bool ScoresRightJack(const GameState& state, HandKind kind, int16_t index) {
    if (state.NobsRow == 0) {
        return false;
    }
    return kind == HandKind::Row ? index == state.NobsRow : index == state.NobsColumn;
}

std::string_view CategoryName(HandCategory category) {
    switch (category) {
        case HandCategory::QuadrupleRun:
            return "Quadruple Run";
        case HandCategory::TripleRun:
            return "Triple Run";
        case HandCategory::DoubleFourCardRun:
            return "Double Four-Card Run";
        case HandCategory::DoubleThreeCardRun:
            return "Double Three-Card Run";
        case HandCategory::FourOfAKind:
            return "Four of a Kind";
        case HandCategory::ThreeOfAKind:
            return "Three of a Kind";
        case HandCategory::Pairs:
            return "Pairs";
        case HandCategory::FiveCardRun:
            return "Five-Card Run";
        case HandCategory::FourCardRun:
            return "Four-Card Run";
        case HandCategory::ThreeCardRun:
            return "Three-Card Run";
    }
    return {};
}

std::string Header(std::string_view name, int points) {
    return std::string(name) + " = " + std::to_string(points) + " points";
}

// The sorted hand as the lines show it: each card as its rank label followed
// by its suit character.
class CardTexts {
  public:
    explicit CardTexts(const std::array<HandCard, kHandSlots>& sorted) {
        for (int i = 0; i < kCardsInHand; ++i) {
            texts_[i] = RankLabel(sorted[i].Rank) + static_cast<char>(sorted[i].Glyph);
        }
    }

    // Three blanks, then each card of the set followed by a blank.
    std::string CardLine(CardSet cards) const {
        std::string line(kIndent);
        for (int i = 0; i < kCardsInHand; ++i) {
            if (cards & (1u << i)) {
                line += texts_[i] + ' ';
            }
        }
        return line;
    }

    // Two or three cards are joined by single blanks; four or five are
    // written as a card line.
    std::string FifteenLine(CardSet cards) const {
        int size = 0;
        for (int i = 0; i < kCardsInHand; ++i) {
            size += (cards >> i) & 1;
        }
        if (size >= 4) {
            return CardLine(cards);
        }
        std::string line(kIndent);
        for (int i = 0; i < kCardsInHand; ++i) {
            if (cards & (1u << i)) {
                if (line.size() > kIndent.size()) {
                    line += ' ';
                }
                line += texts_[i];
            }
        }
        return line;
    }

  private:
    std::array<std::string, kCardsInHand> texts_;
};

// Every card of the sorted hand but the starter: the four hand cards.
CardSet AllButStarter(const std::array<HandCard, kHandSlots>& sorted, const GameState& state) {
    CardSet cards = 0;
    for (int i = 0; i < kCardsInHand; ++i) {
        const bool isStarter = sorted[i].Glyph == SuitGlyphOf(state.StarterSuit) &&
                               sorted[i].Rank == state.StarterRank;
        if (!isStarter) {
            cards = static_cast<CardSet>(cards | (1u << i));
        }
    }
    return cards;
}

void WriteBreakdown(const GameState& state, const std::array<HandCard, kHandSlots>& sorted,
                    const RankCount& ranks, FlushKind flush, bool rightJack,
                    BreakdownBuffer& breakdown) {
    const CardTexts texts(sorted);
    if (ranks.FifteenPoints() > 0) {
        breakdown.WriteLine(Header("Fifteens", ranks.FifteenPoints()));
        for (int f = 0; f < ranks.fifteenCount; ++f) {
            breakdown.WriteLine(texts.FifteenLine(ranks.fifteens[f]));
        }
        breakdown.WriteLine("");
    }
    for (int g = 0; g < ranks.groupCount; ++g) {
        const CountedGroup& group = ranks.groups[g];
        breakdown.WriteLine(Header(CategoryName(group.category), group.points));
        for (int line = 0; line < group.lineCount; ++line) {
            breakdown.WriteLine(texts.CardLine(group.lines[line]));
        }
        breakdown.WriteLine("");
    }
    if (flush == FlushKind::FiveCard) {
        breakdown.WriteLine(Header("Five-Card Flush", FlushPoints(flush)));
        breakdown.WriteLine(texts.CardLine(kAllFiveCards));
        breakdown.WriteLine("");
    } else if (flush == FlushKind::FourCard) {
        breakdown.WriteLine(Header("Four-Card Flush", FlushPoints(flush)));
        breakdown.WriteLine(texts.CardLine(AllButStarter(sorted, state)));
        breakdown.WriteLine("");
    }
    if (rightJack) {
        breakdown.WriteLine("Right Jack = 1 point");
        breakdown.WriteLine(std::string(kIndent) + "J" +
                            static_cast<char>(SuitGlyphOf(state.StarterSuit)));
    }
}

int16_t Score(const GameState& state, HandKind kind, int16_t index, BreakdownBuffer* breakdown) {
    assert(index >= 1 && index <= kHands);
    assert(state.StarterRank >= 1 && state.StarterRank <= 13);
    const ChosenHand hand = Choose(state, kind, index);
    std::array<HandCard, kHandSlots> sorted{};
    for (int slot = 1; slot <= kHandSlots; ++slot) {
        sorted[slot - 1] = (*hand.cards)[slot];
    }
    RankCounts rankCounts{};
    for (int rank = 1; rank <= 13; ++rank) {
        rankCounts[rank] = hand.tally->Count(rank);
    }
    std::array<int16_t, 4> suitCounts{};
    for (int suit = 0; suit < 4; ++suit) {
        suitCounts[suit] = hand.tally->Count(kClubs + suit);
    }
    SortHandCards(sorted);

    std::array<Rank, kCardsInHand> sortedRanks{};
    for (int i = 0; i < kCardsInHand; ++i) {
        sortedRanks[i] = sorted[i].Rank;
    }
    const RankCount ranks = CountRanks(sortedRanks, rankCounts);
    const FlushKind flush = FindFlush(suitCounts, state.StarterSuit);
    const bool rightJack = ScoresRightJack(state, kind, index);

    if (breakdown != nullptr) {
        WriteBreakdown(state, sorted, ranks, flush, rightJack, *breakdown);
    }
    return static_cast<int16_t>(ranks.Points() + FlushPoints(flush) +
                                (rightJack ? kRightJackPoints : 0));
}

}  // namespace

std::string_view HandKindName(HandKind kind) {
    return kind == HandKind::Row ? "Row" : "Column";
}

int16_t ScoreHand(const GameState& state, HandKind kind, int16_t index, bool writeBreakdown,
                  BreakdownBuffer& breakdown) {
    return Score(state, kind, index, writeBreakdown ? &breakdown : nullptr);
}

int16_t ScoreHand(const GameState& state, HandKind kind, int16_t index) {
    return Score(state, kind, index, nullptr);
}

bool StringsEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && a.compare(b) == 0;
}

void SortHandCards(std::array<HandCard, kHandSlots>& cards) {
    std::array<HandCard, kHandSlots> sorted{};
    std::array<bool, kHandSlots> taken{};
    for (int pass = 0; pass < kHandSlots; ++pass) {
        int best = -1;
        Rank bestRank = 14;
        for (int slot = 0; slot < kHandSlots; ++slot) {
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
