// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/cards.h"

#include <array>

namespace gridwell {

// Turns ranks and cards into text and fills the search's lookup tables, using the conversions from
// the header. RankLabel takes any rank, while CardName needs a code of 0..51 because it indexes
// its name arrays with the result.
std::string RankLabel(Rank rank) {
    switch (rank) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            if (rank >= 2 && rank <= 10) {
                return std::to_string(rank);
            }
            return {};
    }
}

std::string CardName(CardCode card) {
    static constexpr std::array<const char*, 14> kRanks = {"",     "ace",  "two",   "three", "four",
                                                           "five", "six",  "seven", "eight", "nine",
                                                           "ten",  "jack", "queen", "king"};
    static constexpr std::array<const char*, 4> kSuits = {"clubs", "diamonds", "hearts", "spades"};
    // Card 26 has rank 26 / 4 + 1 = 7 and suit index 26 % 4 = 2: "seven of hearts". The empty name
    // at 0 lets the rank be the index.
    return std::string(kRanks[RankOf(card)]) + " of " + kSuits[SuitCodeOf(card) - kClubs];
}

LookupTables BuildLookupTables() {
    LookupTables tables;
    for (GridPosition p = 0; p < kSquares; ++p) {
        // Column comes first: square 6 gives {3, 2}.
        tables.squareTable[p] = {ColumnOf(p), RowOf(p)};
    }
    for (CardCode c = 0; c < kCardsInDeck; ++c) {
        tables.cardTable[c] = {RankOf(c), SuitCodeOf(c)};
    }
    return tables;
}

}  // namespace gridwell
