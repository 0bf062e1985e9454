// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/cards.h"

namespace gridwell {
namespace {

// Pins the numbering that the card and square conversions share. Card codes run from 0 to 51 with
// the four suits of a rank side by side, so 42 is 10 * 4 + 2, the jack of hearts. Squares run from
// 0 to 15 row by row, while rows and columns count from 1.
TEST(Cards, ConversionsAtTheEnds) {
    EXPECT_EQ(RankOf(0), 1);
    EXPECT_EQ(RankOf(51), 13);
    EXPECT_EQ(SuitCodeOf(0), kClubs);
    EXPECT_EQ(SuitCodeOf(51), kSpades);
    EXPECT_EQ(SuitGlyphOf(kClubs), 167);
    EXPECT_EQ(SuitGlyphOf(kSpades), 170);
    EXPECT_EQ(NobsJackOf(kHearts), 42);
    EXPECT_EQ(RankOf(NobsJackOf(kClubs)), 11);
    EXPECT_EQ(PipValue(10), 10);
    EXPECT_EQ(PipValue(13), 10);
    EXPECT_EQ(PipValue(1), 1);
    EXPECT_EQ(CardOf(13, kSpades), 51);
}

TEST(Cards, SquaresRowByRow) {
    EXPECT_EQ(RowOf(15), 4);
    EXPECT_EQ(ColumnOf(15), 4);
    EXPECT_EQ(RowOf(4), 2);
    EXPECT_EQ(ColumnOf(4), 1);
    const LookupTables tables = BuildLookupTables();
    // The table and the functions must agree on every square, so changing one without the other
    // fails here.
    for (GridPosition p = 0; p < kSquares; ++p) {
        EXPECT_EQ(tables.squareTable[p].row, RowOf(p));
        EXPECT_EQ(tables.squareTable[p].column, ColumnOf(p));
    }
    // Splitting a code through the table and joining it again must give it back, so no two codes
    // may share a rank and suit.
    for (CardCode c = 0; c < kCardsInDeck; ++c) {
        EXPECT_EQ(CardOf(tables.cardTable[c].rank, tables.cardTable[c].suitCode), c);
    }
}

TEST(Cards, RankLabels) {
    // Ranks 0 and 14 lie just outside ace to king and get an empty label.
    const std::pair<Rank, const char*> cases[] = {{0, ""},   {1, "A"},  {2, "2"},  {10, "10"},
                                                  {11, "J"}, {12, "Q"}, {13, "K"}, {14, ""}};
    for (const auto& [rank, label] : cases) {
        EXPECT_EQ(RankLabel(rank), label) << rank;
    }
}

TEST(Cards, NamesAsTheyAreSaidAloud) {
    EXPECT_EQ(CardName(CardOf(7, kHearts)), "seven of hearts");
    EXPECT_EQ(CardName(CardOf(1, kClubs)), "ace of clubs");
    EXPECT_EQ(CardName(CardOf(10, kDiamonds)), "ten of diamonds");
    EXPECT_EQ(CardName(CardOf(13, kSpades)), "king of spades");
}

TEST(Cards, BitIsSetReadsMouseButtonMasks) {
    // The second argument is a bit index counted from zero, not a mask: 2 is binary 10, so bit 1
    // is set.
    EXPECT_TRUE(BitIsSet(2, 1));
    EXPECT_FALSE(BitIsSet(1, 1));
    EXPECT_TRUE(BitIsSet(3, 0));
    EXPECT_FALSE(BitIsSet(0, 0));
}

}  // namespace
}  // namespace gridwell
