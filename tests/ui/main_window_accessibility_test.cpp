// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the windows the main window opens, walked
// through Qt's accessibility interfaces as the system bridge walks them: the
// thinking window, the High Scores table and the Cards Remaining list. The
// table's own items are board/table_accessible_test's.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QTest>

#include <map>
#include <string>
#include <vector>

#include "game/cards.h"
#include "tests/support/accessible_names.h"
#include "tests/support/application.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/cheats/remaining_cards_window.h"
#include "ui/scores/high_scores_dialog.h"
#include "ui/thinking/thinking_window.h"

namespace gridwell {
namespace {

using Found = testing_support::AccessibleNode;
using testing_support::AccessibleNamesOf;

// Opens a window from the running game, finds the node of interest by its role and compares its
// texts with the game's state or with the labels on screen. Each test calls Open() first, because
// the windows show a game that has been dealt. FindRole gives null when the role is absent, so its
// result is asserted before use.
class MainWindowAccessibility : public MainWindowTest {
  protected:
    // The main window's names, or those of another window of the game.
    std::map<std::string, Found> Names(QWidget* window = nullptr) {
        return AccessibleNamesOf(window != nullptr ? *window : Window());
    }

    // The first node of `role` under `node`.
    static QAccessibleInterface* FindRole(QAccessibleInterface* node, QAccessible::Role role) {
        // The node is tested before its children, depth first, so an outer match wins over one
        // nested inside it. `node` itself must not be null.
        if (node->role() == role) {
            return node;
        }
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            // A child may come back as null; it is skipped, not followed.
            if (QAccessibleInterface* found = child ? FindRole(child, role) : nullptr) {
                return found;
            }
        }
        return nullptr;
    }
};

TEST_F(MainWindowAccessibility, TheThinkingWindowNamesItsBestTotalAndItsCards) {
    Open();
    program_.Thinking.Open();
    ThinkingWindow* thinking = program_.Thinking.Window();
    ASSERT_NE(thinking, nullptr);
    // The search's first trial.
    QTRY_VERIFY_WITH_TIMEOUT(program_.Search->Results().TrialsRun() > 0, 20000);
    // The caption is refreshed right before the expected text is built, since a later trial may
    // raise the best score.
    thinking->ShowScoreInCaption();
    const std::string caption =
        kThinkingCaptionPrefix + std::to_string(program_.ThinkingFeed.ComputerBestScore());
    QAccessibleInterface* picture =
        FindRole(QAccessible::queryAccessibleInterface(thinking), QAccessible::Graphic);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->text(QAccessible::Name).toStdString(), caption);
    const std::string cards = picture->text(QAccessible::Description).toStdString();
    const Solution& best = program_.ThinkingFeed.ComputerSolution();
    const std::string first = CardName(State().DeckOrder[0]);
    // best[1] is the square of the first card dealt, counted from 0 in rows of four: square 6
    // gives 6 / 4 + 1, so "Row 2: ".
    EXPECT_NE(cards.find("Row " + std::to_string(best[1] / 4 + 1) + ": "), std::string::npos);
    EXPECT_NE(cards.find(first), std::string::npos) << cards;
}

TEST_F(MainWindowAccessibility, HighScoresAreATableOfPlacesNamesAndScores) {
    Open();
    Window().OnHighScores();
    // OnHighScores has to return with the dialog still open, since the test looks it up among the
    // main window's children.
    auto* scores = FindChildWindow<HighScoresDialog>(Window());
    ASSERT_NE(scores, nullptr);
    QAccessibleInterface* node =
        FindRole(QAccessible::queryAccessibleInterface(scores), QAccessible::Table);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(QAccessible::Name).toStdString(), "High Scores");
    QAccessibleTableInterface* table = node->tableInterface();
    ASSERT_NE(table, nullptr);
    // Both counts are asserted, not just expected, because the loops below ask for cells up to
    // these bounds.
    ASSERT_EQ(table->rowCount(), kHighScoreRows);
    ASSERT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->columnDescription(1).toStdString(), "Name");
    // The expected texts come from the dialog's own labels, so the test holds whatever scores the
    // table has. Labels count from 1 and table rows from 0: row 0 is "1.", lblName1 and lblScore1.
    for (int row = 0; row < kHighScoreRows; ++row) {
        const std::array<std::string, 3> texts = {
            std::to_string(row + 1) + ".",
            scores->findChild<QLabel*>(QString("lblName%1").arg(row + 1))->text().toStdString(),
            scores->findChild<QLabel*>(QString("lblScore%1").arg(row + 1))->text().toStdString()};
        for (int column = 0; column < 3; ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), texts[column]);
            ASSERT_NE(cell->tableCellInterface(), nullptr);
            // A cell must report the same position it was fetched by.
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column);
        }
    }
    scores->reject();
}

TEST_F(MainWindowAccessibility, CardsRemainingIsAListOfTheCardsThenTheStarter) {
    Open();
    PlaceInReadingOrder(5);
    Window().OnShowRemainingCards();
    auto* peek = FindChildWindow<RemainingCardsWindow>(Window());
    ASSERT_NE(peek, nullptr);
    QAccessibleInterface* list =
        FindRole(QAccessible::queryAccessibleInterface(peek), QAccessible::List);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name).toStdString(), "Cards remaining");
    std::vector<std::string> expected;
    // The five placed cards were DeckOrder[0] to [4], so the list starts at index 5, the card now
    // in hand, and runs to index 15: eleven cards.
    for (int i = 5; i < kSquares; ++i) {
        expected.push_back(CardName(State().DeckOrder[i]));
    }
    // The starter follows the sixteen cards to be placed, at DeckOrder[16], and is the twelfth and
    // last item.
    expected.push_back("Starter: " + CardName(State().DeckOrder[kSquares]));
    std::vector<std::string> items;
    for (int i = 0; i < list->childCount(); ++i) {
        EXPECT_EQ(list->child(i)->role(), QAccessible::ListItem) << i;
        items.push_back(list->child(i)->text(QAccessible::Name).toStdString());
    }
    // Comparing whole lists also catches a missing or extra item and a changed order.
    EXPECT_EQ(items, expected);
    peek->close();
}

}  // namespace
}  // namespace gridwell
