// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds on the main window, walked through Qt's
// accessibility interfaces from the window down as the system bridge walks
// them: every
// square with what lies on it, all game long; the card in hand, the deck,
// the score boxes, the result buttons, the note and the hints; and on the
// item the keys rest on, what just happened there.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include <map>
#include <string>
#include <vector>

#include "tests/support/accessible_names.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/board/table_accessible.h"
#include "ui/board/table_names.h"

namespace gridwell {
namespace {

using Found = testing_support::AccessibleNode;
using testing_support::AccessibleNamesOf;

// Two ways into the accessible tree. Names() walks it from the window and files the nodes under
// their names; Item() asks the table's interface for one child directly, which also reaches an
// item that has no name to be found by.
class TableAccessibility : public MainWindowTest {
  protected:
    std::map<std::string, Found> Names() { return AccessibleNamesOf(Window()); }

    // The interface belongs to Qt's accessibility cache, so callers use it and never delete it.
    QAccessibleInterface* Item(const TableItem& item) {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&Table());
        return table->child(AccessibleChildOf(Table(), item));
    }
};

TEST(TableNames, SayThePlaceAndWhatLiesThere) {
    // Positions count from 0 in reading order, four to a row, while speech counts from 1: 6 = 1 *
    // 4 + 2 is row index 1, column index 2, spoken as "Row 2, column 3". With the flag true the
    // square is called empty, with false the card is named.
    EXPECT_EQ(SquareName(6, true, 0), "Row 2, column 3, empty");
    EXPECT_EQ(SquareName(6, false, CardOf(7, kHearts)), "Row 2, column 3, seven of hearts");
    EXPECT_EQ(ScoreBoxName(true, 1, 8), "Row 2: 8 points");
    // The index counts from 0 here too, so 3 is column 4, and a score of 1 takes the singular
    // "point".
    EXPECT_EQ(ScoreBoxName(false, 3, 1), "Column 4: 1 point");
}

TEST(TableNames, AHandsCountIsSpokenWithItsCardsInWords) {
    HandBreakdown count;
    // Seven and eight make fifteen, as do five and king (a king counts ten), at two points each: 4
    // in all. In speech, commas part the cards, semicolons the combinations and a full stop the
    // groups.
    count.Groups.push_back({HandCategory::Fifteens,
                            4,
                            {{{{7, SuitGlyphOf(kHearts)}, {8, SuitGlyphOf(kDiamonds)}}, true},
                             {{{5, SuitGlyphOf(kClubs)}, {13, SuitGlyphOf(kSpades)}}, true}}});
    count.Groups.push_back({HandCategory::RightJack, 1, {{{{11, SuitGlyphOf(kSpades)}}, true}}});
    EXPECT_EQ(BreakdownSpeech(count),
              "Fifteens = 4 points: seven of hearts, eight of diamonds; five of clubs, king of "
              "spades. Right Jack = 1 point: jack of spades.");
    // A hand without groups still says something, not an empty string.
    EXPECT_EQ(BreakdownSpeech({}), "No points.");
}

TEST_F(TableAccessibility, TheWindowIsAFrameAndItsTableAPane) {
    Open();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&Window())->role(), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&Table())->role(), QAccessible::Pane);
}

TEST_F(TableAccessibility, DuringPlayTheSquaresAreFocusableButtonsThatPlaceWhenPressed) {
    Open();
    auto names = Names();
    for (GridPosition p = 0; p < kSquares; ++p) {
        const std::string name = SquareName(p, true, 0);
        // The map holds a name at most once, so a count of 1 proves that the name is there. It has
        // to be an ASSERT: at() below throws on a missing key.
        ASSERT_EQ(names.count(name), 1u) << name;
        EXPECT_EQ(names.at(name).role, QAccessible::Button);
        EXPECT_TRUE(names.at(name).state.focusable);
    }
    // No card has been placed yet, so the card in hand is the first of the deck order.
    const std::string hand = "Card to place: " + CardName(State().DeckOrder[0]);
    EXPECT_EQ(names.count(hand), 1u) << hand;
    EXPECT_EQ(names.count("Click in the grid above to position the card"), 1u);

    // The press action is the placement, as a click.
    QAccessibleActionInterface* action = names.at(SquareName(6, true, 0)).node->actionInterface();
    // Stops here on null, because the next line calls through the pointer.
    ASSERT_NE(action, nullptr);
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Game().MovesMade(), 1);
    // The map was filled before the placement, so the tree is walked again. One move on, the card
    // in hand is DeckOrder[1].
    names = Names();
    EXPECT_EQ(names.count("Card to place: " + CardName(State().DeckOrder[1])), 1u);
}

TEST_F(TableAccessibility, PlacedCardsStayOnTheBoardForReview) {
    Open();
    // Filling the squares in order from 0 puts the deck's card p on square p, which is what the
    // names below are built from.
    for (GridPosition p = 0; p < 5; ++p) {
        Window().Place(p);
    }
    const auto names = Names();
    for (GridPosition p = 0; p < 5; ++p) {
        const std::string name = SquareName(p, false, State().DeckOrder[p]);
        ASSERT_EQ(names.count(name), 1u) << name;
        EXPECT_FALSE(names.at(name).state.invisible);
        EXPECT_FALSE(names.at(name).state.focusable) << "nothing more goes there";
        // A filled square keeps its rectangle, so a reader can still point at it though the keys
        // no longer stop there.
        EXPECT_FALSE(names.at(name).node->rect().isEmpty());
    }
}

TEST_F(TableAccessibility, WhatIsNotOnTheTableHasNoNameAndNoPlace) {
    Open();
    for (int i = 0; i < kResultKinds; ++i) {
        // The result items are asked for by kind and index, since without a name they could not be
        // looked up in the map. They exist as children before the game ends, but invisible,
        // nameless and without a rectangle.
        QAccessibleInterface* result = Item({TableItemKind::Result, i});
        EXPECT_TRUE(result->state().invisible) << i;
        EXPECT_TRUE(result->text(QAccessible::Name).isEmpty()) << i;
        EXPECT_TRUE(result->rect().isEmpty()) << i;
    }
    // The same from the other side: no name met on the walk from the window mentions the button.
    for (const auto& [name, found] : Names()) {
        EXPECT_EQ(name.find("Best Possible"), std::string::npos) << name;
    }
}

// (The focus events themselves reach a real bridge only on a real display:
// the AT-SPI test under Xvfb listens for them.)
TEST_F(TableAccessibility, AfterAPlacementTheNextSquareTellsWhereTheCardWentAndWhatComesNext) {
    Open();
    Window().activateWindow();
    Table().setFocus();
    // Activating a window takes effect through the event loop, so the test waits for the focus
    // before it sends keys or reads the focused state.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Table().hasFocus(); }));
    Table().FocusSquare(5);
    // Return places the first card on square 5, and the focus goes on to the open square 6, whose
    // description is read below.
    QTest::keyClick(&Table(), Qt::Key_Return);

    QAccessibleInterface* now = Item({TableItemKind::Square, 6});
    EXPECT_TRUE(now->state().focused);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&Table())->focusChild(), now);
    const std::string said = now->text(QAccessible::Description).toStdString();
    // The first letter is cut off so that a capital at the start of a sentence doesn't matter: for
    // the seven of hearts this looks for "even of hearts to row 2, column 2". Square 5 is row
    // index 1, column index 1.
    EXPECT_NE(said.find(CardName(State().DeckOrder[0]).substr(1) + " to row 2, column 2"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("Card to place: " + CardName(State().DeckOrder[1])), std::string::npos)
        << said;
    // Moving on with the arrows, only the card to place is left to say.
    QTest::keyClick(&Table(), Qt::Key_Right);
    // Compared whole, not searched: this is what proves that the report of the placement is gone
    // from the description.
    EXPECT_EQ(Item({TableItemKind::Square, 7})->text(QAccessible::Description).toStdString(),
              "Card to place: " + CardName(State().DeckOrder[1]));
}

TEST_F(TableAccessibility, TheEndOfTheGameTellsTheTotalsOnTheResultButtons) {
    Open();
    PlaceInReadingOrder();
    QAccessibleInterface* mine = Item({TableItemKind::Result, 0});
    EXPECT_EQ(mine->role(), QAccessible::Button) << "it lays an arrangement out; it is no box";
    EXPECT_TRUE(mine->state().focused);
    const std::string name = mine->text(QAccessible::Name).toStdString();
    // rfind with position 0 can match at the very start and nowhere else, so this is a "starts
    // with" test.
    EXPECT_EQ(name.rfind("Your Score = ", 0), 0u) << "no blank in front: " << name;
    const std::string said = mine->text(QAccessible::Description).toStdString();
    EXPECT_NE(said.find("Game over"), std::string::npos) << said;
    EXPECT_NE(said.find("Computer"), std::string::npos) << said;
    EXPECT_NE(said.find("Best Possible"), std::string::npos) << said;
}

TEST_F(TableAccessibility, AfterTheGameTheBoxesButtonsNoteAndHintsAreNamed) {
    Open();
    PlaceInReadingOrder();
    // The note has to be open before the names are collected. Index 1 is the second row, hence
    // "Row 2" in the name expected below.
    Window().ShowBreakdown(HandKind::Row, 1);
    auto names = Names();
    for (int i = 0; i < kHands; ++i) {
        const std::string row = ScoreBoxName(true, i, Game().Scores().Rows[i]);
        ASSERT_EQ(names.count(row), 1u) << row;
        EXPECT_EQ(names.at(row).role, QAccessible::Button);
        EXPECT_NE(names.at(row).node->actionInterface(), nullptr) << "it can be pressed";
        EXPECT_EQ(names.count(ScoreBoxName(false, i, Game().Scores().Columns[i])), 1u) << i;
    }
    EXPECT_EQ(names.count("Cribbage scoring help"), 1u);
    // Its name says the count after the heading: a screen reader says a
    // label's name, not its description.
    const std::string spoken =
        "Row 2 Score Breakdown. " + BreakdownSpeech(Game().BreakdownOf(HandKind::Row, 1));
    ASSERT_EQ(names.count(spoken), 1u);
    // Opening the note also moves the focus to it.
    EXPECT_TRUE(names.at(spoken).node->state().focused);
}

TEST_F(TableAccessibility, TheCardInHandAndTheDeckArePicturesWithNames) {
    Open();
    const auto names = Names();
    const std::string hand = "Card to place: " + CardName(State().DeckOrder[0]);
    ASSERT_EQ(names.count(hand), 1u);
    EXPECT_EQ(names.at(hand).role, QAccessible::Graphic);
    ASSERT_EQ(names.count("Deck"), 1u);
    EXPECT_EQ(names.at("Deck").role, QAccessible::Graphic);
}

}  // namespace
}  // namespace gridwell
