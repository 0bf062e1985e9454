// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven by the keyboard alone: the cursor over the open
// squares with its frame, placing with Enter and Space, the focus after a
// placement and after an undo, and after the game the result buttons and
// score boxes in Tab order with Escape closing the breakdown panel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <initializer_list>
#include <vector>

#include "tests/ui/quadix_fixture.h"
#include "ui/board/board_painting.h"

namespace gridwell {
namespace {

class QuadixKeyboard : public QuadixWindow {
  protected:
    QWidget* Focus() { return Window().focusWidget(); }

    // A key as the player presses it: to whatever holds the window's focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = Focus();
        ASSERT_NE(target, nullptr) << "the focus got lost";
        QTest::keyClick(target, key, modifiers);
        win::LetWaitingEventsRun();
    }

    bool FrameAt(win::CommandButton& square) {
        const QImage image = square.grab().toImage();
        const QColor navy = win::ToQColor(kSquareFocusColour);
        return image.pixelColor(kSquareFocusInset, kSquareFocusInset + 20) == navy &&
               image.pixelColor(square.width() - kSquareFocusInset - 1, 40) == navy;
    }
};

TEST_F(QuadixKeyboard, TheGameStartsWithTheFirstSquareFocusedAndFramed) {
    Open();
    EXPECT_EQ(Focus(), &Window().cmdGrid(0));
    EXPECT_TRUE(FrameAt(Window().cmdGrid(0)));
    EXPECT_FALSE(FrameAt(Window().cmdGrid(1)));
    Press(Qt::Key_Right);
    EXPECT_FALSE(FrameAt(Window().cmdGrid(0)));
    EXPECT_TRUE(FrameAt(Window().cmdGrid(1)));
}

struct ArrowCase {
    std::vector<int> filled;  // placed with the keyboard before the key
    int from;
    Qt::Key key;
    int expected;
};

class QuadixArrows : public QuadixKeyboard, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(QuadixArrows, MoveTheFocusToTheNearestOpenSquare) {
    const ArrowCase& c = GetParam();
    Open();
    for (int p : c.filled) {
        Window().FocusSquare(static_cast<GridPosition>(p));
        Press(Qt::Key_Return);
    }
    Window().FocusSquare(static_cast<GridPosition>(c.from));
    Press(c.key);
    EXPECT_EQ(Focus(), &Window().cmdGrid(c.expected));
    EXPECT_EQ(State().MoveCount, static_cast<int>(c.filled.size())) << "a move key placed a card";
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuadixArrows,
    ::testing::Values(ArrowCase{{}, 5, Qt::Key_Left, 4}, ArrowCase{{}, 5, Qt::Key_Up, 1},
                      ArrowCase{{}, 5, Qt::Key_Down, 9}, ArrowCase{{}, 3, Qt::Key_Right, 3},
                      ArrowCase{{6}, 5, Qt::Key_Right, 7}, ArrowCase{{9, 13}, 5, Qt::Key_Down, 5},
                      ArrowCase{{0, 1, 2}, 3, Qt::Key_Left, 3},
                      ArrowCase{{0, 1}, 10, Qt::Key_Home, 2}));

TEST_F(QuadixKeyboard, EnterAndSpacePlaceOnTheFocusedSquareAndTheFocusGoesOnInReadingOrder) {
    Open();
    Window().FocusSquare(5);
    const CardCode first = State().DeckOrder[0];
    Press(Qt::Key_Return);
    EXPECT_FALSE(Window().cmdGrid(5).Visible());
    EXPECT_EQ(State().Board[5], first);
    EXPECT_EQ(Focus(), &Window().cmdGrid(6));
    Window().FocusSquare(15);
    Press(Qt::Key_Space);
    EXPECT_EQ(State().Board[15], State().DeckOrder[1]);
    EXPECT_EQ(Focus(), &Window().cmdGrid(0)) << "after the last square, round to the first";
}

TEST_F(QuadixKeyboard, AnUndoPutsTheFocusOnTheFreedSquare) {
    Open();
    Window().FocusSquare(9);
    Press(Qt::Key_Return);
    ASSERT_EQ(Focus(), &Window().cmdGrid(10));
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Window().cmdGrid(9).Visible());
    EXPECT_EQ(Focus(), &Window().cmdGrid(9));
}

TEST_F(QuadixKeyboard, EnterSixteenTimesPlaysAWholeGameAndTabWalksTheResults) {
    Open();
    for (int k = 0; k < kMoves; ++k) {
        Press(Qt::Key_Return);
    }
    frmQuadix& w = Window();
    EXPECT_EQ(State().CardIndex, kSquares);
    for (int k = 1; k <= kMoves; ++k) {
        EXPECT_EQ(State().PlayerSolution[k], k - 1);
    }
    ASSERT_TRUE(w.optShowSolution(0).Visible());
    EXPECT_EQ(Focus(), &w.optShowSolution(0));

    // Best Possible comes from its own thread; once it is there it is a Tab
    // stop after the computer's button (it was left out of the walk, and a
    // walk that raced its arrival failed now and then). The computer's button
    // is disabled, and no tab stop, while its search has tried nothing yet.
    QTRY_VERIFY_WITH_TIMEOUT(w.optShowSolution(2).Enabled(), 20000);
    std::vector<QWidget*> order;
    if (w.optShowSolution(1).Enabled()) {
        order.push_back(&w.optShowSolution(1));
    }
    order.push_back(&w.optShowSolution(2));
    for (int i = 0; i < kHands; ++i) {
        order.push_back(&w.pctRow(i));
    }
    for (int i = 0; i < kHands; ++i) {
        order.push_back(&w.pctCol(i));
    }
    order.push_back(w.pctScoreHelp);
    order.push_back(&w.optShowSolution(0));
    for (QWidget* next : order) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focus(), next);
    }
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), w.pctScoreHelp);
}

TEST_F(QuadixKeyboard, AfterTheGameKeysLayOutArrangementsAndOpenAndCloseThePanel) {
    Open();
    for (int k = 0; k < kMoves; ++k) {
        Press(Qt::Key_Return);
    }
    frmQuadix& w = Window();
    // The player's own arrangement, laid out again by its button's Space.
    const BoardCards board = State().Board;
    Press(Qt::Key_Space);
    EXPECT_EQ(State().Board, board);
    EXPECT_TRUE(w.optShowSolution(0).Value());

    w.pctRow(1).SetFocus();
    Press(Qt::Key_Return);
    EXPECT_TRUE(w.pctScoreBreakdown->Visible());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(w.pctScoreBreakdown->Visible());
    EXPECT_EQ(Focus(), &w.pctRow(1));
    w.pctCol(2).SetFocus();
    Press(Qt::Key_Space);
    EXPECT_TRUE(w.pctScoreBreakdown->Visible());
}

// Select Game's own box, answered from the keyboard: Escape as its Cancel
// deals nothing and leaves the keys on the board, Enter deals what was typed.
struct SelectGameKeysCase {
    const char* name;
    Qt::Key last;
    int32_t game;
};

class QuadixSelectGameKeys : public QuadixKeyboard,
                             public ::testing::WithParamInterface<SelectGameKeysCase> {};

TEST_P(QuadixSelectGameKeys, AnswerTheBoxAsItsButtons) {
    Open();
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            QWidget* keys = box->focusWidget() != nullptr ? box->focusWidget() : box;
            QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(keys, "7");
            QTest::keyClick(keys, GetParam().last);
        }
    });
    Window().OnSelectGame();
    win::LetWaitingEventsRun();
    EXPECT_EQ(State().ChosenGameNumber, GetParam().game);
    EXPECT_EQ(State().MoveCount, 0);
    Window().activateWindow();
    win::LetWaitingEventsRun();
    Press(Qt::Key_Return);
    EXPECT_EQ(State().MoveCount, 1) << "the keyboard still drives the game";
}

INSTANTIATE_TEST_SUITE_P(Cases, QuadixSelectGameKeys,
                         ::testing::Values(SelectGameKeysCase{"Escape", Qt::Key_Escape, 482},
                                           SelectGameKeysCase{"Enter", Qt::Key_Return, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gridwell
