// What a screen reader finds on the main window, walked through Qt's
// accessibility interfaces from the window down as the system bridge walks
// them: the squares as named buttons that place a card when pressed, the
// card in hand, the score boxes, the result buttons, the panel, the hints.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include <map>
#include <string>

#include "tests/ui/quadix_fixture.h"
#include "ui/board/board_names.h"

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

class QuadixAccessibility : public QuadixWindow {
  protected:
    std::map<std::string, Found> Names() {
        std::map<std::string, Found> names;
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&Window());
        EXPECT_NE(root, nullptr);
        if (root != nullptr) {
            Walk(root, names);
        }
        return names;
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
    QTest::qWaitFor([&] { return State().MoveCount != 0; });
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

}  // namespace
}  // namespace gridwell
