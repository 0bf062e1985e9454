// SPDX-License-Identifier: GPL-3.0-or-later
// Placing, taking back and laying out again must keep the two views of each
// hand (tally and hand cards) and the move log in step: the scorer trusts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "game/game_state.h"

namespace gridwell {

void PrintTo(const HandTally& tally, std::ostream* os) {
    *os << '"' << tally.Text() << '"';
}

namespace {

// A fixed deal, so that the squares of particular cards are known.
GameState StateWithDeck(const Deck& deck) {
    GameState state;
    state.ResetGame(false);
    state.DeckOrder = deck;
    return state;
}

Deck OrderedDeck() {
    Deck deck{};
    std::iota(deck.begin(), deck.end(), CardCode{0});
    return deck;
}

Solution SolutionOf(std::initializer_list<GridPosition> squares) {
    Solution solution{};
    std::copy(squares.begin(), squares.end(), solution.begin() + 1);
    return solution;
}

// A scrambled arrangement: every square once.
const Solution kScrambled = SolutionOf({5, 12, 0, 15, 3, 9, 6, 10, 1, 14, 7, 2, 11, 4, 13, 8});

void PlaceAll(GameState& state, const Solution& solution) {
    for (int k = 1; k <= kMoves; ++k) {
        state.PlaceCardFromSolution(solution[k]);
    }
}

// Every field of the board and hands, compared one by one so that a failure
// names the field.
void ExpectSameGame(const GameState& actual, const GameState& expected) {
    EXPECT_EQ(actual.DeckOrder, expected.DeckOrder);
    EXPECT_EQ(actual.CardIndex, expected.CardIndex);
    EXPECT_EQ(actual.Board, expected.Board);
    EXPECT_EQ(actual.RowTally, expected.RowTally);
    EXPECT_EQ(actual.ColumnTally, expected.ColumnTally);
    EXPECT_EQ(actual.RowHandCards, expected.RowHandCards);
    EXPECT_EQ(actual.ColumnHandCards, expected.ColumnHandCards);
    EXPECT_EQ(actual.RowCardCount, expected.RowCardCount);
    EXPECT_EQ(actual.ColumnCardCount, expected.ColumnCardCount);
    EXPECT_EQ(actual.MoveCount, expected.MoveCount);
    // Entries past MoveCount are left over from moves taken back or an
    // earlier game, and mean nothing.
    for (int k = 1; k <= std::min(actual.MoveCount, expected.MoveCount); ++k) {
        EXPECT_EQ(actual.MoveLog[k], expected.MoveLog[k]) << "move " << k;
    }
    EXPECT_EQ(actual.StarterRank, expected.StarterRank);
    EXPECT_EQ(actual.StarterSuit, expected.StarterSuit);
    EXPECT_EQ(actual.NobsRow, expected.NobsRow);
    EXPECT_EQ(actual.NobsColumn, expected.NobsColumn);
}

// The tally a hand's listed cards add up to.
HandTally TallyOfCards(const HandCardSlots& cards, int slots) {
    HandTally tally;
    for (int slot = 1; slot <= slots; ++slot) {
        tally.AddToCount(cards[slot].Rank, 1);
        tally.AddToCount(cards[slot].Glyph - 152, 1);
    }
    return tally;
}

void ExpectTalliesMatchHandCards(const GameState& state, int starterSlots) {
    for (int hand = 1; hand <= kHands; ++hand) {
        EXPECT_EQ(state.RowTally[hand],
                  TallyOfCards(state.RowHandCards[hand], state.RowCardCount[hand] + starterSlots))
            << "row " << hand;
        EXPECT_EQ(state.ColumnTally[hand], TallyOfCards(state.ColumnHandCards[hand],
                                                        state.ColumnCardCount[hand] + starterSlots))
            << "column " << hand;
    }
}

TEST(GameState, ResetGameDealsAChosenNumberAndRunsTheOwnersHooks) {
    GameState state;
    std::vector<std::string> ran;
    state.OnResetGame.Add([&] { ran.push_back("breakdown"); });
    state.OnResetGame.Add([&] { ran.push_back("high scores"); });
    state.GameNumberChosen = true;
    state.ChosenGameNumber = 482;
    state.ResetGame(true);

    EXPECT_EQ(ran, (std::vector<std::string>{"breakdown", "high scores"}));
    EXPECT_EQ(state.GameNumber, 482);
    EXPECT_EQ(state.DeckOrder, DeckFromGameNumber(482, state.Random));
    EXPECT_EQ(state.CardIndex, 0);
    for (int hand = 1; hand <= kHands; ++hand) {
        EXPECT_EQ(state.RowTally[hand].Text(), "000000000000000000");
        EXPECT_EQ(state.ColumnTally[hand].Text(), "000000000000000000");
    }
}

TEST(GameState, ResetWithoutDealKeepsTheDealAndTheSolutionAndClearsTheRest) {
    GameState state = StateWithDeck(OrderedDeck());
    state.GameNumber = 77;
    PlaceAll(state, kScrambled);
    state.PlayerSolution = kScrambled;

    state.ResetGame(false);

    GameState fresh = StateWithDeck(OrderedDeck());
    ExpectSameGame(state, fresh);
    EXPECT_EQ(state.GameNumber, 77);
    EXPECT_EQ(state.PlayerSolution, kScrambled);
}

TEST(GameState, AFinishedGameHasFiveCardsInEveryHandAndTheStarterInSlotFive) {
    GameState state = StateWithDeck(OrderedDeck());
    for (int k = 1; k <= kMoves; ++k) {
        const bool last = state.PlaceCard(kScrambled[k]);
        EXPECT_EQ(last, k == kMoves);
        EXPECT_EQ(state.MoveCount, state.CardIndex);
        EXPECT_EQ(state.Board[kHandSquare], state.DeckOrder[k]);
        ExpectTalliesMatchHandCards(state, 0);
    }
    state.TurnStarter();

    const CardCode starter = state.DeckOrder[16];
    EXPECT_EQ(state.Board[kHandSquare], starter);
    EXPECT_EQ(state.StarterRank, RankOf(starter));
    EXPECT_EQ(state.StarterSuit, SuitCodeOf(starter));
    ExpectTalliesMatchHandCards(state, 1);
    for (int hand = 1; hand <= kHands; ++hand) {
        for (const HandTally* tally : {&state.RowTally[hand], &state.ColumnTally[hand]}) {
            int ranks = 0;
            int suits = 0;
            for (int k = 1; k <= 13; ++k) {
                ranks += tally->Count(k);
            }
            for (int k = 15; k <= 18; ++k) {
                suits += tally->Count(k);
            }
            EXPECT_EQ(ranks, 5);
            EXPECT_EQ(suits, 5);
            EXPECT_EQ(tally->Count(14), 0);
        }
        const HandCard starterCard{RankOf(starter), SuitGlyphOf(SuitCodeOf(starter))};
        EXPECT_EQ(state.RowHandCards[hand][5], starterCard);
        EXPECT_EQ(state.ColumnHandCards[hand][5], starterCard);
    }
    // Each card sits on the square the arrangement gave it.
    for (int k = 1; k <= kMoves; ++k) {
        EXPECT_EQ(state.Board[kScrambled[k]], state.DeckOrder[k - 1]);
        EXPECT_EQ(state.MoveLog[k].Position, kScrambled[k]);
        EXPECT_EQ(state.MoveLog[k].Card, state.DeckOrder[k - 1]);
    }
}

struct NobsCase {
    const char* name;
    CardCode starter;
    CardCode sixthCard;  // dealt sixth, so placed on square kScrambled[6] = 9
    int16_t row;
    int16_t column;
};

class NobsSquare : public ::testing::TestWithParam<NobsCase> {};

TEST_P(NobsSquare, IsTheSquareOfTheStartersJackWhenThatJackIsPlaced) {
    Deck deck = OrderedDeck();
    std::swap(deck[16], *std::find(deck.begin(), deck.end(), GetParam().starter));
    std::swap(deck[5], *std::find(deck.begin(), deck.end(), GetParam().sixthCard));
    GameState state = StateWithDeck(deck);
    PlaceAll(state, kScrambled);
    EXPECT_EQ(state.NobsRow, GetParam().row);
    EXPECT_EQ(state.NobsColumn, GetParam().column);
}

// Square 9 is row 3, column 2. Cards: 6 is 2H, 42 is JH, 41 is JD, 40 is JC.
INSTANTIATE_TEST_SUITE_P(Cases, NobsSquare,
                         ::testing::Values(NobsCase{"JackOfStartersSuitPlaced", 6, 42, 3, 2},
                                           NobsCase{"JackOfAnotherSuitPlaced", 6, 41, 0, 0},
                                           NobsCase{"StarterIsAJack", 42, 41, 0, 0},
                                           NobsCase{"StartersJackNeverDealt", 30, 6, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameState, TakingBackEveryPlacementRestoresTheStateBeforeIt) {
    GameState state = StateWithDeck(OrderedDeck());
    for (int k = 1; k <= kMoves - 1; ++k) {
        const GameState before = state;
        state.PlaceCard(kScrambled[k]);
        const MoveRecord taken = state.TakeBackLastCard();

        const CardCode card = before.DeckOrder[k - 1];
        EXPECT_EQ(taken, (MoveRecord{RowOf(kScrambled[k]), ColumnOf(kScrambled[k]), kScrambled[k],
                                     card, RankOf(card), SuitCodeOf(card)}));
        // The reopened square and the hand-card entries keep the card until
        // they are overwritten; everything else is as before.
        EXPECT_EQ(state.Board[kScrambled[k]], card);
        EXPECT_EQ(state.Board[kHandSquare], card);
        GameState expected = before;
        expected.Board[kScrambled[k]] = card;
        expected.Board[kHandSquare] = card;
        expected.RowHandCards = state.RowHandCards;
        expected.ColumnHandCards = state.ColumnHandCards;
        ExpectSameGame(state, expected);

        state.PlaceCard(kScrambled[k]);
    }
}

TEST(GameState, UndoThenPlacingElsewhereEqualsPlacingThereDirectly) {
    // Squares 5 and 6 differ in row and column both, so every count moves.
    const Solution direct = SolutionOf({6, 12, 0, 15, 3, 9, 5, 10, 1, 14, 7, 2, 11, 4, 13, 8});
    GameState undone = StateWithDeck(OrderedDeck());
    GameState straight = StateWithDeck(OrderedDeck());
    undone.PlaceCard(kScrambled[1]);
    undone.PlaceCard(kScrambled[2]);
    undone.TakeBackLastCard();
    undone.TakeBackLastCard();
    for (int k = 1; k <= kMoves; ++k) {
        undone.PlaceCardFromSolution(direct[k]);
        straight.PlaceCardFromSolution(direct[k]);
    }
    ExpectSameGame(undone, straight);
}

TEST(GameState, LayingOutAStoredArrangementReproducesTheFinishedGame) {
    // The starter's jack lies on the board, so the nobs square is reproduced too.
    Deck deck = OrderedDeck();
    std::swap(deck[16], deck[6]);  // starter 2H, whose jack (42) is dealt 11th
    std::swap(deck[10], deck[42]);
    GameState played = StateWithDeck(deck);
    // Played with second thoughts along the way.
    for (int k = 1; k <= kMoves; ++k) {
        if (k % 5 == 0) {
            played.PlaceCard(kScrambled[k + 1]);
            played.TakeBackLastCard();
        }
        played.PlaceCard(kScrambled[k]);
    }
    played.TurnStarter();
    ASSERT_NE(played.NobsRow, 0);
    Solution stored{};
    for (int k = 1; k <= kMoves; ++k) {
        stored[k] = played.MoveLog[k].Position;
    }

    // Shown after another arrangement of the same deal was on the board.
    GameState shown = StateWithDeck(deck);
    PlaceAll(shown, SolutionOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    shown.ResetGame(false);
    PlaceAll(shown, stored);

    EXPECT_EQ(stored, kScrambled);
    ExpectSameGame(shown, played);
}

TEST(GameState, ACopyDoesNotCarryTheOwnersHooks) {
    GameState state;
    int resets = 0;
    state.OnResetGame.Add([&] { ++resets; });
    GameState copy = state;
    copy.ResetGame(false);
    EXPECT_EQ(resets, 0);
    state = copy;  // restoring from a snapshot keeps the owners registered
    state.ResetGame(false);
    EXPECT_EQ(resets, 1);
}

// The test build checks every index and keeps assertions on: an index one
// past a 1-based array lands in the record's next member, where the address
// sanitizer sees nothing, and a broken precondition would go on silently.
using GameStateDeathTest = ::testing::Test;

TEST_F(GameStateDeathTest, AnIndexOnePastAOneBasedArrayOrABrokenPreconditionAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GameState state;
    volatile int pastTheLastMove = kMoves + 1;
    EXPECT_DEATH(state.PlayerSolution[pastTheLastMove] = 0, "");
    EXPECT_DEATH(state.TakeBackLastCard(), "");
}

}  // namespace
}  // namespace gridwell
