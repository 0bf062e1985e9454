// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse on the main window: dragging the card in hand, the right button
// as Undo, and the pointers.
#include <gtest/gtest.h>

#include <QTest>

#include "tests/support/application.h"
#include "tests/ui/quadix_fixture.h"

namespace gridwell {
namespace {

// Plays the mouse and the keyboard on an opened Quadix window and then checks the game state, the
// controls and the painted pixels. SetUp opens the window, so a test starts with the first card in
// hand. DragCardTo makes one complete drag and leaves the outline it saw in outline_ for the test
// to check. Untouched is the shared verdict that no card lies on the board, whether none was
// placed or Undo took it back.
class QuadixMouse : public QuadixWindow {
  protected:
    void SetUp() override {
        QuadixWindow::SetUp();
        Open();
    }

    // Drags the card in hand from its middle and drops it at `to` (client pixels).
    void DragCardTo(QPoint to) {
        win::Image& card = *Window().imgDrag;
        const QPoint grab(36, 48);
        QTest::mousePress(&card, Qt::LeftButton, {}, grab);
        // Event positions count from the card's own corner: for a card at (390, 300), a drop at
        // (111, 145) is sent as (-279, -155).
        QTest::mouseMove(&card, to - card.pos());
        // The outline has to be read here, before the release ends the drag.
        outline_ = Window().Client().DragOutline();
        QTest::mouseRelease(&card, Qt::LeftButton, {}, to - card.pos());
        win::LetWaitingEventsRun();
    }

    bool Untouched() {
        if (State().CardIndex != 0 || State().MoveCount != 0 || Window().mnuUndo->Enabled()) {
            return false;
        }
        for (int p = 0; p < kSquares; ++p) {
            if (!Window().cmdGrid(p).Visible()) {
                return false;
            }
        }
        // Comparing pixels as well as state catches an undo that resets the counters but leaves
        // the wrong card painted.
        return Screen({390, 300, 71, 96}) == Card(State().DeckOrder[0]);
    }

    QRect outline_;
};

struct DropCase {
    const char* where;
    QPoint at;
};

class QuadixDropElsewhere : public QuadixMouse, public ::testing::WithParamInterface<DropCase> {};

TEST_P(QuadixDropElsewhere, LeavesTheCardInHand) {
    Window().pctCol(1).SetVisible(true);  // a score box to drop on
    DragCardTo(GetParam().at);
    EXPECT_TRUE(Untouched());
    EXPECT_FALSE(Window().Client().Dragging());
}

// The point (400, 320) lies within the card's own 71 by 96 pixels at (390, 300), so that drag ends
// where it began.
INSTANTIATE_TEST_SUITE_P(Quadix, QuadixDropElsewhere,
                         ::testing::Values(DropCase{"background", {450, 100}},
                                           DropCase{"score box", {110, 399}},
                                           DropCase{"the card itself", {400, 320}},
                                           DropCase{"outside", {700, 100}}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a test
                             // name, so "score box" becomes "score_box".
                             std::string name = info.param.where;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(QuadixMouse, DroppingTheCardOnAnOpenSquarePlacesItThere) {
    const CardCode card = State().DeckOrder[0];
    // Square 5 is column 1 of row 1, with its corner at (81, 105); the offset puts the pointer
    // well inside it.
    const QPoint square5(81 + 30, 105 + 40);
    DragCardTo(square5);
    EXPECT_EQ(outline_.size(), QSize(73, 98));
    // The corner comes to (75, 97), which is still over square 0, so the corner of the outline
    // does not choose the square.
    EXPECT_EQ(outline_.topLeft(), square5 - QPoint(36, 48));
    EXPECT_EQ(State().MoveCount, 1);
    EXPECT_EQ(State().Board[5], card);
    EXPECT_FALSE(Window().cmdGrid(5).Visible());
    EXPECT_TRUE(Window().mnuUndo->Enabled());
    EXPECT_EQ(Screen({81, 105, 71, 96}), Card(card)) << "the uncovered square shows the card";
    EXPECT_EQ(Screen({390, 300, 71, 96}), Card(State().DeckOrder[1]));

    // The card now lies there: a drop on it reaches the background.
    DragCardTo(square5);
    EXPECT_EQ(State().MoveCount, 1);
}

TEST_F(QuadixMouse, TheRightButtonUndoesOnlyWhileUndoIsEnabled) {
    QTest::mousePress(&Window().Client(), Qt::RightButton, {}, QPoint(450, 100));
    EXPECT_TRUE(Untouched());
    QTest::mousePress(&Window().cmdGrid(3), Qt::RightButton);
    EXPECT_TRUE(Untouched());

    QTest::mouseClick(&Window().cmdGrid(3), Qt::LeftButton);
    EXPECT_EQ(State().MoveCount, 1);
    QTest::mousePress(Window().imgDrag, Qt::RightButton);
    EXPECT_TRUE(Untouched());
}

TEST_F(QuadixMouse, CtrlZReachesUndoOnlyWhileItIsEnabled) {
    QTest::keyClick(&Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Untouched());
    QTest::mouseClick(&Window().cmdGrid(9), Qt::LeftButton);
    // Without a placed card the last check would pass even if Ctrl+Z did nothing, so the test
    // stops here.
    ASSERT_EQ(State().MoveCount, 1);
    QTest::keyClick(&Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Untouched());
}

TEST_F(QuadixMouse, OpenSquaresShowTheWindowsPointerAndTheBackgroundTheArrow) {
    QTest::mouseMove(&Window().cmdGrid(7), QPoint(10, 10));
    // Qt reports BitmapCursor for a pointer made from a picture; this does not tell which picture
    // it is.
    EXPECT_EQ(Window().cmdGrid(7).cursor().shape(), Qt::BitmapCursor);
    QTest::mouseMove(&Window().Client(), QPoint(450, 100));
    EXPECT_EQ(Window().Client().cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace gridwell
