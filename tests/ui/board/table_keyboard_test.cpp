// SPDX-License-Identifier: GPL-3.0-or-later
// The table driven by the keyboard alone: the cursor over the open squares
// with its frame, placing with Enter and Space, the focus after a placement,
// an undo and a redo, and after the game the result buttons, the score
// boxes and the note in Tab order, with Escape closing the note.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <vector>

#include "tests/ui/main_window_fixture.h"

namespace gridwell {
namespace {

// Drives the table through key events and reads back where the focus went. Focus() is an optional,
// and an empty one equals no item, so a comparison with a square also fails when nothing has the
// focus.
class TableKeyboard : public MainWindowTest {
  protected:
    std::optional<TableItem> Focus() { return Table().FocusedItem(); }
    static TableItem Square(int p) { return {TableItemKind::Square, p}; }

    // A key as the player presses it, to the window's focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The key goes to whatever widget has the window's focus, not straight to the table, so a
        // focus that strayed shows up as a failure. The ASSERT leaves Press() alone, not the test
        // that called it.
        QWidget* target = Window().focusWidget();
        ASSERT_NE(target, nullptr) << "the focus got lost";
        QTest::keyClick(target, key, modifiers);
        // Lets posted events, repaints among them, run before the caller looks at the result.
        QCoreApplication::processEvents();
    }

    // Samples one pixel on the frame's left side and one on its right. The image starts at the
    // square's own corner, and width - inset - 1 is the mirror image of column inset. Both must
    // have the focus colour.
    bool FrameAt(int p) {
        const QRect square = SquareRect(static_cast<GridPosition>(p));
        const QImage image = Screen(square);
        return image.pixelColor(kSquareFocusInset, kSquareFocusInset + 20) == kSquareFocusColour &&
               image.pixelColor(square.width() - kSquareFocusInset - 1, 40) == kSquareFocusColour;
    }
};

TEST_F(TableKeyboard, TheGameStartsWithTheFirstSquareFocusedAndFramed) {
    Open();
    EXPECT_EQ(Window().focusWidget(), &Table());
    EXPECT_EQ(Focus(), Square(0));
    EXPECT_TRUE(FrameAt(0));
    EXPECT_FALSE(FrameAt(1));
    Press(Qt::Key_Right);
    EXPECT_FALSE(FrameAt(0));
    EXPECT_TRUE(FrameAt(1));
}

// One arrow or Home key: the squares filled beforehand, the square the focus starts on, the key,
// and the square it should end on. An expected square equal to the start means the key finds
// nowhere to go.
struct ArrowCase {
    std::vector<int> filled;  // placed with the keyboard before the key
    int from;
    Qt::Key key;
    int expected;
};

class TableArrows : public TableKeyboard, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(TableArrows, MoveTheFocusToTheNearestOpenSquare) {
    const ArrowCase& c = GetParam();
    Open();
    for (int p : c.filled) {
        // Each placement moves the focus on, so it is set anew for every square to fill, and once
        // more below for the start.
        Table().FocusSquare(static_cast<GridPosition>(p));
        Press(Qt::Key_Return);
    }
    Table().FocusSquare(static_cast<GridPosition>(c.from));
    Press(c.key);
    EXPECT_EQ(Focus(), Square(c.expected));
    // The moves are exactly those made in the setup.
    EXPECT_EQ(Game().MovesMade(), static_cast<int>(c.filled.size())) << "a move key placed a card";
}

// On an empty board 5 goes left to 4, up to 1 and down to 9, and 3 stays at the right edge instead
// of wrapping to the next row. With 6 filled, Right from 5 skips to 7; with 9 and 13 filled,
// nothing is open below 5 and it stays. Home goes to the first open square: with 0 and 1 filled,
// that is 2.
INSTANTIATE_TEST_SUITE_P(
    Table, TableArrows,
    ::testing::Values(ArrowCase{{}, 5, Qt::Key_Left, 4}, ArrowCase{{}, 5, Qt::Key_Up, 1},
                      ArrowCase{{}, 5, Qt::Key_Down, 9}, ArrowCase{{}, 3, Qt::Key_Right, 3},
                      ArrowCase{{6}, 5, Qt::Key_Right, 7}, ArrowCase{{9, 13}, 5, Qt::Key_Down, 5},
                      ArrowCase{{0, 1, 2}, 3, Qt::Key_Left, 3},
                      ArrowCase{{0, 1}, 10, Qt::Key_Home, 2}));

TEST_F(TableKeyboard, EnterAndSpacePlaceOnTheFocusedSquareAndTheFocusGoesOnInReadingOrder) {
    Open();
    Table().FocusSquare(5);
    const CardCode first = State().DeckOrder[0];
    Press(Qt::Key_Return);
    EXPECT_TRUE(Game().IsSquareFilled(5));
    EXPECT_EQ(State().Board[5], first);
    EXPECT_EQ(Focus(), Square(6));
    // Square 15 is the last, so the search for the next open square has to wrap, and 0 is still
    // open.
    Table().FocusSquare(15);
    Press(Qt::Key_Space);
    EXPECT_EQ(State().Board[15], State().DeckOrder[1]);
    EXPECT_EQ(Focus(), Square(0)) << "after the last square, round to the first";
}

TEST_F(TableKeyboard, UndoPutsTheFocusOnTheFreedSquareAndRedoMovesOnAgain) {
    Open();
    Table().FocusSquare(9);
    Press(Qt::Key_Return);
    ASSERT_EQ(Focus(), Square(10));
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Game().IsSquareFilled(9));
    EXPECT_EQ(Focus(), Square(9));
    // Two shortcuts redo: Ctrl+Shift+Z here and Ctrl+Y below. The undo between them gives the
    // second one a move to redo.
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Game().IsSquareFilled(9));
    EXPECT_EQ(Focus(), Square(10));
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(Game().IsSquareFilled(9));
}

TEST_F(TableKeyboard, EnterSixteenTimesPlaysAWholeGameAndTabWalksTheResults) {
    Open();
    // The focus starts on square 0 and moves on by one after each placement, so Return alone fills
    // the board in reading order.
    for (int k = 0; k < kMoves; ++k) {
        Press(Qt::Key_Return);
    }
    EXPECT_TRUE(Game().IsFinished());
    for (int k = 1; k <= kMoves; ++k) {
        // The solution is indexed by move from 1 but holds squares counted from 0: move 1 went to
        // square 0, move 16 to square 15.
        EXPECT_EQ(State().PlayerSolution[k], k - 1);
    }
    const TableItem mine{TableItemKind::Result, 0};
    EXPECT_EQ(Focus(), mine);

    // Best Possible comes from its own thread; once it is there it is a Tab
    // stop after the computer's button. The computer's button is no tab stop
    // while its search has tried nothing yet.
    QTRY_VERIFY_WITH_TIMEOUT(Game().Result(ResultKind::BestPossible).has_value(), 20000);
    // The expected Tab stops, starting after the player's button, which has the focus now: the
    // other results, the row boxes, the column boxes, the help, and the player's button again,
    // which closes the circle.
    std::vector<TableItem> order;
    if (Game().Result(ResultKind::Computer)) {
        order.push_back({TableItemKind::Result, 1});
    }
    order.push_back({TableItemKind::Result, 2});
    for (int i = 0; i < kHands; ++i) {
        order.push_back({TableItemKind::RowScore, i});
    }
    for (int i = 0; i < kHands; ++i) {
        order.push_back({TableItemKind::ColumnScore, i});
    }
    order.push_back({TableItemKind::ScoreHelp, 0});
    order.push_back(mine);
    for (const TableItem& next : order) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focus(), next);
    }
    // Backwards from the first stop the circle closes too, onto the last.
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), (TableItem{TableItemKind::ScoreHelp, 0}));
}

TEST_F(TableKeyboard, AfterTheGameKeysLayOutArrangementsAndOpenAndCloseTheNote) {
    Open();
    for (int k = 0; k < kMoves; ++k) {
        Press(Qt::Key_Return);
    }
    // The player's own arrangement, laid out again by its button's Space.
    const BoardCards board = State().Board;
    Press(Qt::Key_Space);
    EXPECT_EQ(State().Board, board);
    EXPECT_EQ(Game().LaidOut(), ResultKind::Player);

    Table().FocusItem(TableItem{TableItemKind::RowScore, 1});
    Press(Qt::Key_Return);
    // Must hold before the next line dereferences it. The index counts from 0, so 1 is the second
    // row, the box just pressed.
    ASSERT_TRUE(Table().Breakdown());
    EXPECT_EQ(Table().Breakdown()->Index, 1);
    EXPECT_EQ(Focus(), (TableItem{TableItemKind::Breakdown, 0})) << "a screen reader reads it";
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Table().Breakdown());
    // Closing the note gives the focus back to the box that opened it.
    EXPECT_EQ(Focus(), (TableItem{TableItemKind::RowScore, 1}));
    Table().FocusItem(TableItem{TableItemKind::ColumnScore, 2});
    Press(Qt::Key_Space);
    ASSERT_TRUE(Table().Breakdown());
    EXPECT_EQ(Table().Breakdown()->Kind, HandKind::Column);
}

TEST_F(TableKeyboard, TheScoreBoxesShowWhereTheKeysAre) {
    Open();
    for (int k = 0; k < kMoves; ++k) {
        Press(Qt::Key_Return);
    }
    // Taken while the focus is still on the result button. The game does not change between the
    // two pictures, so a difference comes from the focus mark; the help box below is compared the
    // same way.
    const QImage unfocused = Screen(RowBoxRect(2));
    Table().FocusItem(TableItem{TableItemKind::RowScore, 2});
    EXPECT_NE(Screen(RowBoxRect(2)), unfocused);
    const QImage help = Screen(kScoreHelpRect);
    Table().FocusItem(TableItem{TableItemKind::ScoreHelp, 0});
    EXPECT_NE(Screen(kScoreHelpRect), help);
}

}  // namespace
}  // namespace gridwell
