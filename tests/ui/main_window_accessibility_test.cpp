// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds on the main window, walked through Qt's
// accessibility interfaces from the window down as the system bridge walks
// them: the squares as named buttons that place a card when pressed, the
// card in hand and the deck as pictures, the score boxes, the result
// buttons, the panel, the hints, the totals once the game ends; the
// thinking window, the High Scores table and the Cards Remaining list.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QTest>

#include <map>
#include <string>
#include <vector>

#include "tests/ui/cheats/cheats_fixture.h"
#include "ui/board/board_names.h"
#include "ui/cheats/frm_peek.h"
#include "ui/scores/high_scores_dialog.h"
#include "ui/thinking/frm_show_computer_thinking.h"

namespace gridwell {
namespace {

struct Found {
    QAccessible::Role role;
    QAccessible::State state;
    QAccessibleInterface* node;
};

// Every named node under `root`, by name.
void Walk(QAccessibleInterface* node, std::map<std::string, Found>& names) {
    const std::string name = node->text(QAccessible::Name).toStdString();
    if (!name.empty()) {
        names.emplace(name, Found{node->role(), node->state(), node});
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            Walk(child, names);
        }
    }
}

class QuadixAccessibility : public CheatsWindow {
  protected:
    // The main window's names, or those of another window of the game.
    std::map<std::string, Found> Names(QWidget* window = nullptr) {
        std::map<std::string, Found> names;
        QAccessibleInterface* root =
            QAccessible::queryAccessibleInterface(window != nullptr ? window : &Window());
        EXPECT_NE(root, nullptr);
        if (root != nullptr) {
            Walk(root, names);
        }
        return names;
    }

    // The first node of `role` under `node`.
    static QAccessibleInterface* FindRole(QAccessibleInterface* node, QAccessible::Role role) {
        if (node->role() == role) {
            return node;
        }
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (QAccessibleInterface* found = child ? FindRole(child, role) : nullptr) {
                return found;
            }
        }
        return nullptr;
    }
};

TEST(BoardNames, SayThePlaceAndWhatLiesThere) {
    EXPECT_EQ(SquareName(6, true, 0), "Row 2, column 3, empty");
    EXPECT_EQ(SquareName(6, false, CardOf(7, kHearts)), "Row 2, column 3, seven of hearts");
    EXPECT_EQ(ScoreBoxName(true, 1, " 8"), "Row 2: 8 points");
    EXPECT_EQ(ScoreBoxName(false, 3, " 1"), "Column 4: 1 point");
}

TEST_F(QuadixAccessibility, DuringPlayTheSquaresAreFocusableButtonsThatPlaceWhenPressed) {
    Open();
    auto names = Names();
    for (GridPosition p = 0; p < kSquares; ++p) {
        const std::string name = SquareName(p, true, 0);
        ASSERT_EQ(names.count(name), 1u) << name;
        EXPECT_EQ(names.at(name).role, QAccessible::Button);
        EXPECT_TRUE(names.at(name).state.focusable);
    }
    const std::string hand = "Card to place: " + CardName(State().DeckOrder[0]);
    EXPECT_EQ(names.count(hand), 1u) << hand;
    EXPECT_EQ(names.count("Click in the grid above to position the card"), 1u);

    // The press action is the placement, as a click.
    QAccessibleActionInterface* action = names.at(SquareName(6, true, 0)).node->actionInterface();
    ASSERT_NE(action, nullptr);
    action->doAction(QAccessibleActionInterface::pressAction());
    // Qt animates the press and clicks when the animation ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return State().MoveCount != 0; }));
    EXPECT_EQ(State().MoveCount, 1);
    names = Names();
    EXPECT_EQ(names.count(SquareName(6, false, State().DeckOrder[0])), 1u);
    EXPECT_EQ(names.count("Card to place: " + CardName(State().DeckOrder[1])), 1u);
}

TEST_F(QuadixAccessibility, AfterTheGameTheBoxesButtonsPanelAndTotalsAreNamed) {
    Open();
    for (GridPosition p = 0; p < kSquares; ++p) {
        Window().PlaceNextCard(p);
    }
    frmQuadix& w = Window();
    w.OnScoreBoxClick(HandKind::Row, 1);
    win::LetWaitingEventsRun();
    auto names = Names();
    for (int i = 0; i < kHands; ++i) {
        EXPECT_EQ(names.count(ScoreBoxName(true, i, w.pctRow(i).Tag)), 1u) << i;
        EXPECT_EQ(names.count(ScoreBoxName(false, i, w.pctCol(i).Tag)), 1u) << i;
    }
    EXPECT_EQ(names.count(w.optShowSolution(0).Caption()), 1u);
    EXPECT_EQ(names.count(w.optShowSolution(1).Caption()), 1u);
    EXPECT_EQ(names.count("Cribbage scoring help"), 1u);
    EXPECT_EQ(names.count("Click on a Column or Row score to see how the hand was counted. "), 1u);
    const std::string panel = w.pctScoreBreakdown->AccessibleName();
    EXPECT_NE(panel.find("Row 2 Score Breakdown"), std::string::npos) << panel;
    EXPECT_EQ(names.count(panel), 1u);
    bool totals = false;
    for (const auto& [name, found] : names) {
        totals = totals || (name.rfind("Starter: ", 0) == 0 &&
                            name.find("Your Score = ") != std::string::npos &&
                            name.find("Computer Score") != std::string::npos);
    }
    EXPECT_TRUE(totals) << "the end of the game tells both totals";
}

TEST_F(QuadixAccessibility, TheCardInHandAndTheDeckArePicturesWithNames) {
    Open();
    const auto names = Names();
    const std::string hand = "Card to place: " + CardName(State().DeckOrder[0]);
    ASSERT_EQ(names.count(hand), 1u);
    EXPECT_EQ(names.at(hand).role, QAccessible::Graphic);
    ASSERT_EQ(names.count("Deck"), 1u);
    EXPECT_EQ(names.at("Deck").role, QAccessible::Graphic);
}

TEST_F(QuadixAccessibility, TheThinkingWindowNamesItsBestTotalAndItsCards) {
    Open();
    auto* thinking = dynamic_cast<frmShowComputerThinking*>(win::FindForm(kThinkingWindowName));
    ASSERT_NE(thinking, nullptr);
    while (!program_.HasComputerSolution()) {
        QTest::qWait(10);  // the search's first trial
    }
    thinking->ShowScoreInCaption();
    const std::string caption =
        kThinkingCaptionPrefix + std::to_string(program_.ComputerBestScore());
    QAccessibleInterface* picture =
        FindRole(QAccessible::queryAccessibleInterface(thinking), QAccessible::Graphic);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->text(QAccessible::Name).toStdString(), caption);
    const std::string cards = picture->text(QAccessible::Description).toStdString();
    const Solution& best = program_.ComputerSolution();
    const std::string first = CardName(State().DeckOrder[0]);
    EXPECT_NE(cards.find("Row " + std::to_string(best[1] / 4 + 1) + ": "), std::string::npos);
    EXPECT_NE(cards.find(first), std::string::npos) << cards;
}

TEST_F(QuadixAccessibility, HighScoresAreATableOfPlacesNamesAndScores) {
    Open();
    Window().OnHighScores();
    auto* scores = Window().findChild<HighScoresDialog*>();
    ASSERT_NE(scores, nullptr);
    QAccessibleInterface* node =
        FindRole(QAccessible::queryAccessibleInterface(scores), QAccessible::Table);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(QAccessible::Name).toStdString(), "High Scores");
    QAccessibleTableInterface* table = node->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), kHighScoreRows);
    ASSERT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->columnDescription(1).toStdString(), "Name");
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
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column);
        }
    }
    scores->reject();
}

TEST_F(QuadixAccessibility, CardsRemainingIsAListOfTheCardsThenTheStarter) {
    Open();
    Place(5);
    Window().OnShowRemainingCards();
    auto* peek = dynamic_cast<frmPeek*>(win::FindForm(kPeekFormName));
    ASSERT_NE(peek, nullptr);
    QAccessibleInterface* list =
        FindRole(QAccessible::queryAccessibleInterface(peek), QAccessible::List);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name).toStdString(), "Cards remaining");
    std::vector<std::string> expected;
    for (int i = 5; i < kSquares; ++i) {
        expected.push_back(CardName(State().DeckOrder[i]));
    }
    expected.push_back("Starter: " + CardName(State().DeckOrder[kSquares]));
    std::vector<std::string> items;
    for (int i = 0; i < list->childCount(); ++i) {
        EXPECT_EQ(list->child(i)->role(), QAccessible::ListItem) << i;
        items.push_back(list->child(i)->text(QAccessible::Name).toStdString());
    }
    EXPECT_EQ(items, expected);
    peek->Unload();
}

}  // namespace
}  // namespace gridwell
