// SPDX-License-Identifier: GPL-3.0-or-later
// A board's total depends on which cards share a row or a column, not on
// where those lines lie: reordering rows or columns, or turning rows into
// columns, must leave it unchanged. This catches a hand read from the wrong
// squares, the wrong tally or the wrong nobs square.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <string>

#include "scoring/hand_scorer.h"

namespace gridwell {
namespace {

struct BoardCase {
    const char* name;
    int32_t gameNumber;
    bool rightJackOnBoard;  // move the starter's jack onto the board
};

void PrintTo(const BoardCase& c, std::ostream* os) {
    *os << c.name;
}

const BoardCase kBoards[] = {
    {"Game1", 1, false},
    {"Game2", 2, false},
    {"Game482", 482, false},
    {"Game500000", 500000, false},
    {"Game1WithRightJack", 1, true},
    {"Game500000WithRightJack", 500000, true},
};

using SquareMap = std::function<GridPosition(int16_t row, int16_t column)>;

GridPosition Square(int row, int column) {
    return static_cast<GridPosition>((row - 1) * 4 + column - 1);
}

SquareMap RowsReordered(std::array<int16_t, 5> to) {
    return [to](int16_t row, int16_t column) { return Square(to[row], column); };
}
SquareMap ColumnsReordered(std::array<int16_t, 5> to) {
    return [to](int16_t row, int16_t column) { return Square(row, to[column]); };
}

struct Rearrangement {
    const char* name;
    SquareMap map;
};

const Rearrangement kRearrangements[] = {
    {"rows swapped in pairs", RowsReordered({0, 2, 1, 4, 3})},
    {"rows reversed", RowsReordered({0, 4, 3, 2, 1})},
    {"rows rotated", RowsReordered({0, 3, 1, 4, 2})},
    {"columns swapped in pairs", ColumnsReordered({0, 2, 1, 4, 3})},
    {"columns rotated", ColumnsReordered({0, 2, 3, 4, 1})},
    {"transposed", [](int16_t row, int16_t column) { return Square(column, row); }},
    {"transposed with rows reversed",
     [](int16_t row, int16_t column) { return Square(column, 5 - row); }},
};

int TotalOf(const GameState& state) {
    int total = 0;
    for (int16_t index = 1; index <= kHands; ++index) {
        total += ScoreHand(state, HandKind::Row, index) + ScoreHand(state, HandKind::Column, index);
    }
    return total;
}

void LayOut(GameState& state, const Solution& solution) {
    state.ResetGame(false);
    for (int k = 1; k <= kMoves; ++k) {
        state.PlaceCardFromSolution(solution[k]);
    }
}

class BoardTotal : public ::testing::TestWithParam<BoardCase> {};

TEST_P(BoardTotal, SurvivesReorderedRowsAndColumnsAndTransposition) {
    GameState state;
    state.GameNumberChosen = true;
    state.ChosenGameNumber = GetParam().gameNumber;
    state.ResetGame(true);
    if (GetParam().rightJackOnBoard) {
        Deck& deck = state.DeckOrder;
        const auto jack = std::find(deck.begin(), deck.end(), NobsJackOf(SuitCodeOf(deck[16])));
        std::swap(deck[9], *jack);
    }
    // A scrambled base arrangement, so that dealing order and squares differ.
    const Solution base = {0, 5, 12, 0, 15, 3, 9, 6, 10, 1, 14, 7, 2, 11, 4, 13, 8};
    LayOut(state, base);
    if (GetParam().rightJackOnBoard) {
        ASSERT_NE(state.NobsRow, 0);
    }
    const int total = TotalOf(state);

    for (const Rearrangement& rearrangement : kRearrangements) {
        Solution moved{};
        for (int k = 1; k <= kMoves; ++k) {
            moved[k] = rearrangement.map(RowOf(base[k]), ColumnOf(base[k]));
        }
        LayOut(state, moved);
        EXPECT_EQ(TotalOf(state), total) << rearrangement.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardTotal, ::testing::ValuesIn(kBoards),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gridwell
