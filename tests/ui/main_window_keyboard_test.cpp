// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard across the main window and its boxes: after a box closes,
// the keys go back to the table. The table's own keys are
// board/table_keyboard_test's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "tests/support/application.h"
#include "tests/ui/main_window_fixture.h"

namespace gridwell {
namespace {

// Select Game's own box, answered from the keyboard: Escape as its Cancel
// deals nothing and leaves the keys on the board, Enter deals what was typed.
struct SelectGameKeysCase {
    const char* name;
    Qt::Key last;
    int32_t game;
};

class MainWindowSelectGameKeys : public MainWindowTest,
                                 public ::testing::WithParamInterface<SelectGameKeysCase> {};

TEST_P(MainWindowSelectGameKeys, AnswerTheBoxAsItsButtonsAndGiveTheKeysBackToTheTable) {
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
    QCoreApplication::processEvents();
    EXPECT_EQ(State().ChosenGameNumber, GetParam().game);
    EXPECT_EQ(State().MoveCount, 0);
    Window().activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(Table().hasFocus());
    QTest::keyClick(&Table(), Qt::Key_Return);
    EXPECT_EQ(State().MoveCount, 1) << "the keyboard still drives the game";
}

INSTANTIATE_TEST_SUITE_P(Cases, MainWindowSelectGameKeys,
                         ::testing::Values(SelectGameKeysCase{"Escape", Qt::Key_Escape, 482},
                                           SelectGameKeysCase{"Enter", Qt::Key_Return, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gridwell
