// SPDX-License-Identifier: GPL-3.0-or-later
// The Hint command in the window: H asks, the answer marks an open square
// and takes the keyboard there with words a screen reader says, and the
// next placement takes the mark away.
#include <gtest/gtest.h>

#include <QTest>

#include "tests/ui/main_window_fixture.h"
#include "ui/board/table_layout.h"
#include "ui/board/table_names.h"

namespace gridwell {
namespace {

using MainWindowHint = MainWindowTest;

TEST_F(MainWindowHint, HMarksAnOpenSquareSaysItAndThePlacementTakesItAway) {
    Open();
    PlaceInReadingOrder(3);
    Window().activateWindow();
    Table().setFocus();
    Key(Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Game().CurrentHint().has_value(); }, 20000));
    const Hint hint = *Game().CurrentHint();
    EXPECT_FALSE(Game().IsSquareFilled(hint.Square));
    EXPECT_GT(hint.ExpectedTotal, 0);

    EXPECT_EQ(Table().FocusedItem(), (TableItem{TableItemKind::Square, hint.Square}));
    EXPECT_EQ(Table().FocusNote(), HintNote(Game()));
    EXPECT_EQ(Table().FocusNote().rfind("Hint: " + CardName(Game().CardInHand()), 0), 0u)
        << Table().FocusNote();
    const QRect square = SquareRect(hint.Square);
    EXPECT_EQ(Screen(square).pixelColor(0, 0), kHintColour);

    Window().Place(hint.Square);
    EXPECT_FALSE(Game().CurrentHint());
    const GridPosition open = FirstOpenSquare(Game().OpenSquaresNow());
    EXPECT_NE(Screen(SquareRect(open)).pixelColor(0, 0), kHintColour);
    EXPECT_TRUE(Window().Menus().Hint->isEnabled());
    PlaceInReadingOrder(kSquares);
    EXPECT_FALSE(Window().Menus().Hint->isEnabled()) << "no card left to place";
}

}  // namespace
}  // namespace gridwell
