// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/square_navigation.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace gridwell {
namespace {

// Checks two ways of finding an open square on the four by four grid. A directional step stays
// within its row or column and returns the starting square when nothing open lies that way. The
// searches in reading order return kNoSquare on a full board, and the one that starts after a
// square wraps round to the top.
OpenSquares AllOpenBut(std::initializer_list<int> filled) {
    OpenSquares open;
    open.fill(true);
    for (int p : filled) {
        open[p] = false;
    }
    return open;
}

struct StepCase {
    // Copying a case copies this view and not its elements, so the cases need storage that
    // outlives the tests, as the namespace-scope kSteps has.
    std::initializer_list<int> filled;
    GridPosition from;
    SquareStep step;
    GridPosition expected;
};

class SquareSteps : public ::testing::TestWithParam<StepCase> {};

// Squares by row: 0 1 2 3 / 4 5 6 7 / 8 9 10 11 / 12 13 14 15.
const StepCase kSteps[] = {
    {{}, 5, SquareStep::Left, 4},
    {{}, 5, SquareStep::Right, 6},
    {{}, 5, SquareStep::Up, 1},
    {{}, 5, SquareStep::Down, 9},
    // The edge of the grid keeps the cursor where it is, never wrapping.
    {{}, 4, SquareStep::Left, 4},
    {{}, 3, SquareStep::Right, 3},
    {{}, 2, SquareStep::Up, 2},
    {{}, 13, SquareStep::Down, 13},
    // Filled squares are skipped.
    {{6}, 5, SquareStep::Right, 7},
    {{6, 7}, 5, SquareStep::Right, 5},
    {{9, 13}, 5, SquareStep::Down, 5},
    {{9}, 5, SquareStep::Down, 13},
    {{4, 0}, 8, SquareStep::Up, 8},
    {{1, 2}, 3, SquareStep::Left, 0},
};

TEST_P(SquareSteps, LeadToTheNearestOpenSquareInTheDirection) {
    const StepCase& c = GetParam();
    EXPECT_EQ(StepToOpenSquare(AllOpenBut(c.filled), c.from, c.step), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SquareSteps, ::testing::ValuesIn(kSteps));

TEST(SquareNavigation, FirstOpenSquareSkipsFilledOnesAndIsNoneOnAFullBoard) {
    EXPECT_EQ(FirstOpenSquare(AllOpenBut({})), 0);
    EXPECT_EQ(FirstOpenSquare(AllOpenBut({0, 1, 2})), 3);
    // Value initialisation makes every entry false, which means a full board.
    OpenSquares none{};
    EXPECT_EQ(FirstOpenSquare(none), kNoSquare);
}

TEST(SquareNavigation, NextOpenSquareGoesOnInReadingOrderAndRoundToTheTop) {
    EXPECT_EQ(NextOpenSquareAfter(AllOpenBut({5}), 5), 6);
    EXPECT_EQ(NextOpenSquareAfter(AllOpenBut({5, 6, 7}), 5), 8);
    // From 15 the search wraps to 0, finds it filled and settles on 1.
    EXPECT_EQ(NextOpenSquareAfter(AllOpenBut({15, 0}), 15), 1);
    OpenSquares onlyFive{};
    onlyFive[5] = true;
    // The starting square is itself a candidate, but the last one: the search comes all the way
    // round before returning 5.
    EXPECT_EQ(NextOpenSquareAfter(onlyFive, 5), 5);
    OpenSquares none{};
    EXPECT_EQ(NextOpenSquareAfter(none, 9), kNoSquare);
}

}  // namespace
}  // namespace gridwell
