// SPDX-License-Identifier: GPL-3.0-or-later
// The scorer's points and, line by line, the breakdown it writes for hands
// of every shape the rules distinguish.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scoring/breakdown.h"
#include "scoring/hand_count.h"
#include "scoring/hand_scorer.h"

namespace gridwell {
namespace {

// "5C", "10H", "AS", "JD".
CardCode Card(std::string_view text) {
    // The suit is the last character and the label is everything before it, so "10H" splits into
    // "10" and "H". The text must not be empty.
    const std::string_view label = text.substr(0, text.size() - 1);
    Rank rank = 0;
    // The label is compared with the program's own rank labels, so this helper has no second table
    // to keep in step. A label that matches none leaves the rank at 0.
    for (Rank r = 1; r <= 13; ++r) {
        if (RankLabel(r) == label) {
            rank = r;
        }
    }
    // The position in "CDHS" is added to the code for clubs, so S gives kClubs + 3. This relies on
    // the suit codes being consecutive in that order, and the letter must be one of the four.
    const SuitCode suit =
        static_cast<SuitCode>(kClubs + std::string_view("CDHS").find(text.back()));
    return CardOf(rank, suit);
}

// Expected lines are written with the suit signs; the buffer holds the glyph
// bytes 167..170 instead.
std::string WithGlyphs(std::string line) {
    const std::pair<std::string_view, char> signs[] = {
        {"♣", char(167)}, {"♦", char(168)}, {"♥", char(169)}, {"♠", char(170)}};
    for (const auto& [sign, glyph] : signs) {
        // Each sign takes several bytes in the source text and shrinks to one, so the search
        // starts again from the front after each replacement. It ends because the glyph byte never
        // contains the sign.
        for (size_t at; (at = line.find(sign)) != std::string::npos;) {
            line.replace(at, sign.size(), 1, glyph);
        }
    }
    return line;
}

// A finished board whose first row holds `hand` (placed left to right) with
// `starter` turned; the other squares get the lowest cards left over.
GameState BoardWithFirstRow(const std::vector<std::string_view>& hand, std::string_view starter) {
    Deck deck{};
    std::vector<CardCode> used;
    for (std::string_view card : hand) {
        used.push_back(Card(card));
    }
    // The starter joins the used cards only to keep it off the board. The copy below takes the
    // first four entries, so the hand must have exactly four cards.
    used.push_back(Card(starter));
    std::copy(used.begin(), used.begin() + 4, deck.begin());
    int next = 4;
    for (CardCode c = 0; c < kCardsInDeck; ++c) {
        if (std::find(used.begin(), used.end(), c) == used.end()) {
            // Slot 16 is reserved for the starter. When the count reaches it, the card goes to
            // slot 17 instead and the count continues from 18. The 47 cards left over thus fill
            // slots 4 to 15 and 17 to 51 exactly.
            deck[next == 16 ? ++next : next] = c;
            ++next;
        }
    }
    deck[16] = Card(starter);

    GameState state;
    // The order matters: the board is emptied, then the prepared deck goes in, and only then are
    // cards placed, since each placement takes the next card from the deck. Squares are filled in
    // ascending order, so deck slot n lands on square n and slots 0 to 3 form the first row.
    state.ResetGame(false);
    state.DeckOrder = deck;
    for (GridPosition p = 0; p < kSquares; ++p) {
        state.PlaceCardFromSolution(p);
    }
    return state;
}

// One hand with its expected result. A hand worth nothing has an empty list, because the scorer
// then writes no line at all.
struct HandCase {
    const char* name;
    std::vector<std::string_view> hand;  // slots 1..4
    std::string_view starter;
    int16_t points;
    std::vector<std::string> lines;  // with suit signs
};

void PrintTo(const HandCase& c, std::ostream* os) {
    *os << c.name;
}

// The lines are compared exactly, blanks included. A group is a heading, its combinations and an
// empty line, but the right jack's group has no empty line after it. Fifteens of two or three
// cards and the right jack end without a space; other card lines end with one. Runs with repeated
// ranks include the points of their pairs: a double three-card run is 2 * 3 + 2 = 8, a triple run
// 3 * 3 + 6 = 15 and a quadruple run 4 * 3 + 2 * 2 = 16.
const HandCase kExampleHands[] = {
    {"TwentyNine",
     {"5C", "5D", "5H", "JS"},
     "5S",
     29,
     {"Fifteens = 16 points", "   5♠ J♠", "   5♥ J♠", "   5♦ J♠", "   5♣ J♠", "   5♠ 5♥ 5♦",
      "   5♠ 5♥ 5♣", "   5♠ 5♦ 5♣", "   5♥ 5♦ 5♣", "", "Four of a Kind = 12 points",
      "   5♠ 5♥ 5♦ 5♣ ", "", "Right Jack = 1 point", "   J♠"}},
    {"JackOfAnotherSuitIsNoRightJack",
     {"5C", "5D", "5H", "JH"},
     "5S",
     28,
     {"Fifteens = 16 points", "   5♠ J♥", "   5♥ J♥", "   5♦ J♥", "   5♣ J♥", "   5♠ 5♥ 5♦",
      "   5♠ 5♥ 5♣", "   5♠ 5♦ 5♣", "   5♥ 5♦ 5♣", "", "Four of a Kind = 12 points",
      "   5♠ 5♥ 5♦ 5♣ ", ""}},
    {"Nothing", {"2C", "4D", "6H", "8S"}, "KC", 0, {}},
    {"TripleAndFourCardFifteensWithDoubleRun",
     {"3C", "3D", "4H", "5S"},
     "9C",
     12,
     {"Fifteens = 4 points", "   3♦ 3♣ 9♣", "   3♦ 3♣ 4♥ 5♠ ", "",
      "Double Three-Card Run = 8 points", "   3♦ 3♣ 4♥ 5♠ ", ""}},
    {"DoubleRunListedFromItsLowestRank",
     {"AC", "9D", "10H", "10S"},
     "JC",
     8,
     {"Double Three-Card Run = 8 points", "   9♦ 10♠ 10♥ J♣ ", ""}},
    {"QuadrupleRun",
     {"4C", "4D", "5H", "5S"},
     "6C",
     24,
     {"Fifteens = 8 points", "   4♦ 5♠ 6♣", "   4♦ 5♥ 6♣", "   4♣ 5♠ 6♣", "   4♣ 5♥ 6♣", "",
      "Quadruple Run = 16 points", "   4♦ 4♣ 5♠ 5♥ 6♣ ", ""}},
    {"TripleRun",
     {"7C", "7D", "7H", "8S"},
     "9C",
     21,
     {"Fifteens = 6 points", "   7♥ 8♠", "   7♦ 8♠", "   7♣ 8♠", "", "Triple Run = 15 points",
      "   7♥ 7♦ 7♣ 8♠ 9♣ ", ""}},
    {"DoubleFourCardRun",
     {"3C", "4D", "5H", "6S"},
     "6C",
     16,
     {"Fifteens = 6 points", "   3♣ 6♣ 6♠", "   4♦ 5♥ 6♣", "   4♦ 5♥ 6♠", "",
      "Double Four-Card Run = 10 points", "   3♣ 4♦ 5♥ 6♣ 6♠ ", ""}},
    {"TwoPairsLowerFirst",
     {"2C", "2D", "9H", "9S"},
     "KC",
     4,
     {"Pairs = 4 points", "   2♦ 2♣ ", "   9♠ 9♥ ", ""}},
    {"ThreeOfAKindBeforeThePair",
     {"3C", "3D", "3H", "KS"},
     "KC",
     8,
     {"Three of a Kind = 6 points", "   3♥ 3♦ 3♣ ", "", "Pairs = 2 points", "   K♣ K♠ ", ""}},
    {"PairThenRunWithAFourCardFifteen",
     {"2C", "2D", "5H", "6S"},
     "7C",
     11,
     {"Fifteens = 6 points", "   2♦ 6♠ 7♣", "   2♣ 6♠ 7♣", "   2♦ 2♣ 5♥ 6♠ ", "",
      "Pairs = 2 points", "   2♦ 2♣ ", "", "Three-Card Run = 3 points", "   5♥ 6♠ 7♣ ", ""}},
    {"FourCardRunAboveALowCard",
     {"9C", "10D", "JH", "QS"},
     "2C",
     4,
     {"Four-Card Run = 4 points", "   9♣ 10♦ J♥ Q♠ ", ""}},
    {"FiveCardRunAndFiveCardFifteen",
     {"AC", "2D", "3H", "4S"},
     "5C",
     7,
     {"Fifteens = 2 points", "   A♣ 2♦ 3♥ 4♠ 5♣ ", "", "Five-Card Run = 5 points",
      "   A♣ 2♦ 3♥ 4♠ 5♣ ", ""}},
    {"FourCardFlushLeavesOutTheStarter",
     {"2H", "4H", "8H", "10H"},
     "6C",
     4,
     {"Four-Card Flush = 4 points", "   2♥ 4♥ 8♥ 10♥ ", ""}},
    {"FourOfTheStartersSuitIsNoFlush", {"2H", "4H", "6H", "8C"}, "KH", 0, {}},
    {"FiveCardFlush",
     {"2H", "4H", "6H", "8H"},
     "KH",
     5,
     {"Five-Card Flush = 5 points", "   2♥ 4♥ 6♥ 8♥ K♥ ", ""}},
    {"JackStarterPairsAHandJackButIsNoRightJack",
     {"2C", "4D", "6H", "JD"},
     "JC",
     2,
     {"Pairs = 2 points", "   J♣ J♦ ", ""}},
};

class ExampleHand : public ::testing::TestWithParam<HandCase> {};

TEST_P(ExampleHand, ScoresItsPointsAndWritesExactlyItsLines) {
    const HandCase& c = GetParam();
    const GameState state = BoardWithFirstRow(c.hand, c.starter);
    BreakdownBuffer breakdown;
    // Two lines are filled in advance and the next line is set to 3, so the scorer has to continue
    // where the buffer stands and leave earlier text alone.
    breakdown.BreakdownLines[1] = "header";
    breakdown.BreakdownLines[2] = "kept";
    breakdown.NextBreakdownLine = 3;

    EXPECT_EQ(ScoreHand(state, HandKind::Row, 1, true, breakdown), c.points);
    // Scoring without a breakdown must give the same points as scoring with one.
    EXPECT_EQ(ScoreHand(state, HandKind::Row, 1), c.points);

    std::vector<std::string> expected;
    for (const std::string& line : c.lines) {
        expected.push_back(WithGlyphs(line));
    }
    const auto first = breakdown.BreakdownLines.begin() + 3;
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<long>(expected.size())),
              expected);
    // The counter ends on the first free line. The hand of 29 points writes 15 lines and leaves it
    // at 18, and a hand without points leaves it at 3.
    EXPECT_EQ(breakdown.NextBreakdownLine, 3 + static_cast<int>(expected.size()));
    EXPECT_EQ(breakdown.BreakdownLines[1], "header");
    EXPECT_EQ(breakdown.BreakdownLines[2], "kept");
    // Lines beyond the expected ones must be empty, which catches output written past the counter.
    for (int line = 3 + static_cast<int>(expected.size()); line <= kBreakdownLines; ++line) {
        EXPECT_EQ(breakdown.BreakdownLines[line], "") << "line " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExampleHand, ::testing::ValuesIn(kExampleHands),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreHand, RightJackCountsInItsRowAndItsColumnOnly) {
    // JS on square 5 (row 2, column 2) with the five of spades turned.
    GameState state = BoardWithFirstRow({"AC", "2C", "3C", "4C"}, "5S");
    // The reset empties the board but keeps the deck, so the five of spades is still the starter
    // when the cards are placed again.
    state.ResetGame(false);
    // Swapping keeps every card in the deck exactly once: the jack takes slot 5 and the card from
    // there takes the jack's old slot.
    std::swap(state.DeckOrder[5],
              *std::find(state.DeckOrder.begin(), state.DeckOrder.end(), Card("JS")));
    for (GridPosition p = 0; p < kSquares; ++p) {
        state.PlaceCardFromSolution(p);
    }
    ASSERT_EQ(state.Board[5], Card("JS"));

    for (HandKind kind : {HandKind::Row, HandKind::Column}) {
        for (int16_t index = 1; index <= kHands; ++index) {
            BreakdownBuffer breakdown;
            ScoreHand(state, kind, index, true, breakdown);
            // The right jack's group is written last and has no empty line after it, so its
            // heading is on the last line but one and its card on the last. The test for at least
            // 2 keeps the index valid when little or nothing was written.
            const int last = breakdown.NextBreakdownLine - 1;
            const bool scored =
                last >= 2 && breakdown.BreakdownLines[last - 1] == "Right Jack = 1 point";
            // Only index 2 may score the jack, once as a row and once as a column, since square 5
            // is (2 - 1) * 4 + (2 - 1).
            EXPECT_EQ(scored, index == 2) << HandKindName(kind) << ' ' << index;
            if (scored) {
                EXPECT_EQ(breakdown.BreakdownLines[last], WithGlyphs("   J♠"));
            }
        }
    }
}

// Across many dealt boards: the scorer (which reads the tallies) agrees with
// the count from the five cards alone that the census checks, the breakdown
// never changes the points, and the lines' own points add up to them, as
// the groups of the count as data do.
TEST(ScoreHand, AgreesWithTheCensusCountAndItsOwnLinesOnDealtBoards) {
    GameState state;
    state.GameNumberChosen = true;
    for (int32_t game = 1; game <= 300; ++game) {
        // Numbered games make the deals repeatable, so the game number in a failure message is
        // enough to get the same board again.
        state.ChosenGameNumber = game;
        state.ResetGame(true);
        for (GridPosition p = 0; p < kSquares; ++p) {
            state.PlaceCardFromSolution(p);
        }
        for (HandKind kind : {HandKind::Row, HandKind::Column}) {
            for (int16_t index = 1; index <= kHands; ++index) {
                std::array<CardCode, 5> cards{};
                for (int k = 0; k < 4; ++k) {
                    // Row 2 reads squares 4, 5, 6 and 7, while column 2 reads 1, 5, 9 and 13.
                    const GridPosition p = static_cast<GridPosition>(
                        kind == HandKind::Row ? (index - 1) * 4 + k : k * 4 + index - 1);
                    cards[k] = state.Board[p];
                }
                // The starter has to be in the last place, as in the census. Flushes and the right
                // jack treat it differently from the four hand cards.
                cards[4] = state.DeckOrder[16];

                BreakdownBuffer breakdown;
                breakdown.NextBreakdownLine = 3;
                const int16_t points = ScoreHand(state, kind, index, true, breakdown);
                ASSERT_EQ(points, CountHandPoints(cards)) << "game " << game;
                ASSERT_EQ(ScoreHand(state, kind, index), points);
                ASSERT_LE(breakdown.NextBreakdownLine - 3, 21);

                int listed = 0;
                for (int line = 3; line < breakdown.NextBreakdownLine; ++line) {
                    const std::string& text = breakdown.BreakdownLines[line];
                    // Only headings contain " = ", so lines of cards are skipped. The number
                    // starts three characters further on and stoi stops at the space after it:
                    // "Fifteens = 16 points" adds 16.
                    if (const size_t at = text.find(" = "); at != std::string::npos) {
                        listed += std::stoi(text.substr(at + 3));
                    }
                }
                ASSERT_EQ(listed, points) << "game " << game;

                // The count as data is the same count.
                const HandBreakdown counted = BreakDownHand(state, kind, index);
                int grouped = 0;
                for (const BreakdownGroup& group : counted.Groups) {
                    grouped += group.Points;
                }
                ASSERT_EQ(counted.Points, points) << "game " << game;
                ASSERT_EQ(grouped, points) << "game " << game;
            }
        }
    }
}

TEST(ScoreHand, ResettingTheGameEmptiesTheBreakdown) {
    GameState state = BoardWithFirstRow({"5C", "5D", "5H", "JS"}, "5S");
    BreakdownBuffer breakdown;
    // The buffer is tied to the game state here, before the reset that is meant to empty it.
    ClearBreakdownWithEachGame(breakdown, state);
    breakdown.NextBreakdownLine = 3;
    ScoreHand(state, HandKind::Row, 1, true, breakdown);
    // Something must have been written first, or the empty lines checked below would prove nothing
    // about the reset.
    ASSERT_NE(breakdown.BreakdownLines[3], "");
    state.ResetGame(false);
    for (int line = 1; line <= kBreakdownLines; ++line) {
        EXPECT_EQ(breakdown.BreakdownLines[line], "") << "line " << line;
    }
}

TEST(ScoreHand, KindWords) {
    EXPECT_EQ(HandKindName(HandKind::Row), "Row");
    EXPECT_EQ(HandKindName(HandKind::Column), "Column");
}

}  // namespace
}  // namespace gridwell
