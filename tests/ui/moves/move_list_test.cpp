// SPDX-License-Identifier: GPL-3.0-or-later
// The Move List command: its two refusals, going back to a chosen move, and
// how each line is laid out, coloured and shown.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include "platform/gdi/text.h"
#include "platform/shipped/pictures.h"
#include "tests/ui/cheats/cheats_fixture.h"
#include "ui/board/table_names.h"
#include "ui/moves/move_list_dialog.h"

namespace gridwell {
namespace {

// Opens the modal move list over a game with a known number of placed cards, acts on it from
// inside and then checks what the game kept. The open list holds up the command that showed it, so
// RunMoveList queues the acting code as a timer event first, and that code runs in the list's own
// event loop. The other helpers turn a move number counted from 1 into the place or pixels of its
// line. Cases that differ only in data are parameterised, and two plain tests check the number
// text and the ink without a window.
class MoveList : public CheatsWindow {
  protected:
    // Runs the command; while the list is open, `whileOpen` gets it (and
    // must close it). Returns whether the list opened.
    bool RunMoveList(const std::function<void(MoveListDialog&)>& whileOpen) {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* list = Window().findChild<MoveListDialog*>();
            // A dialog that exists but is hidden counts as not opened, so `whileOpen` never gets
            // one that is not on screen.
            if (list == nullptr || !list->isVisible()) {
                return;
            }
            // Set before `whileOpen` runs, so the result still tells that the list opened when a
            // failed ASSERT leaves that callback early.
            opened = true;
            whileOpen(*list);
            // A test that forgot to close it must not hang.
            if (list->isVisible()) {
                list->reject();
            }
        });
        Window().OnMoveList();
        // If the command came back without running an event loop, the timer is still waiting. It
        // must fire here, while the locals it holds by reference are alive, and not during a later
        // step of the test.
        QCoreApplication::processEvents();
        return opened;
    }

    // The lookup is not checked for null, so the dialog must contain a QListWidget; the first one
    // found is taken.
    static QListWidget& Lines(MoveListDialog& list) { return *list.findChild<QListWidget*>(); }

    // Where line k lies in the window.
    static QRect LinePlace(MoveListDialog& list, int k) {
        QListWidget& lines = Lines(list);
        return lines.visualItemRect(lines.item(k - 1))
            .translated(lines.viewport()->mapTo(&list, QPoint(0, 0)));
    }

    static void ClickLine(MoveListDialog& list, int k) {
        QListWidget& lines = Lines(list);
        // The viewport is the widget that receives an item view's mouse events, and visualItemRect
        // uses its coordinates. The offset of 20 and 8 falls inside the 59 by 17 pixels that a
        // line's picture is compared on.
        QTest::mouseClick(lines.viewport(), Qt::LeftButton, {},
                          lines.visualItemRect(lines.item(k - 1)).topLeft() + QPoint(20, 8));
    }

    // The window's client area as it shows it.
    static QImage Shown(MoveListDialog& list) {
        // Image equality needs the same format as well as the same pixels, so the grab is brought
        // to one known format.
        return list.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

struct RefusalCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    int placed;
    const char* message;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one MoveList already has.
class MoveListRefusal : public MoveList, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MoveListRefusal, TellsWhyAndOpensNoWindow) {
    Open();
    Place(GetParam().placed);
    const GameState before = State();
    // Should the list open after all, RunMoveList rejects it, so the test fails here and does not
    // hang.
    EXPECT_FALSE(RunMoveList([](MoveListDialog&) {}));
    // An ASSERT, because the lines below index the first message.
    ASSERT_EQ(told_.Asked.size(), 1u);
    EXPECT_EQ(told_.Asked[0].Text, GetParam().message);
    EXPECT_EQ(told_.Asked[0].Title, "Move List");
    EXPECT_EQ(told_.Asked[0].Icon, QMessageBox::Information);
    EXPECT_EQ(told_.Asked[0].Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(told_.Asked[0].Parent, &Window());
    EXPECT_EQ(State().MoveCount, before.MoveCount);
}

// The two ends of a game: nothing placed yet, and the board full. The other tests open the list
// with counts in between, up to 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveListRefusal,
    ::testing::Values(RefusalCase{"BeforeTheFirstPlacement", 0, "No moves have been made yet."},
                      RefusalCase{
                          "AfterTheSixteenth", kSquares,
                          "The game is over.  Undo is not allowed at this point in the game."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveList, ClickingLineThreeOfSevenKeepsThreeMovesWithTheFourthCardInHand) {
    Open();
    Place(7);
    // Counted inside the callback, while the dialog is sure to exist. It stays 0 if the list never
    // opens.
    int lines = 0;
    EXPECT_TRUE(RunMoveList([&](MoveListDialog& list) {
        lines = Lines(list).count();
        EXPECT_EQ(list.windowTitle().toStdString(), "Moves");
        // Choices count from 1, which leaves 0 to mean that no line has been chosen.
        EXPECT_EQ(list.Choice(), 0);
        EXPECT_EQ(Lines(list).viewport()->cursor().pixmap().toImage(),
                  LoadCursorPicture(program_.AppFolder + "cursor.png").pixmap().toImage())
            << "the lines show the main window's own pointer";
        ClickLine(list, 3);
        EXPECT_FALSE(list.isVisible()) << "a click closes the list";
    }));
    EXPECT_EQ(lines, 7);
    EXPECT_EQ(State().MoveCount, 3);
    EXPECT_EQ(State().CardIndex, 3);
    // DeckOrder counts from 0: moves 1 to 3 used entries 0 to 2, so entry 3 is the fourth card,
    // now back in hand.
    EXPECT_EQ(State().Board[kHandSquare], State().DeckOrder[3]);
    for (int p = 0; p < kSquares; ++p) {
        const auto square = static_cast<GridPosition>(p);
        // Cards went down in square order, so the three kept moves fill squares 0 to 2 and squares
        // 3 onwards are empty again.
        const bool open = p >= 3;
        EXPECT_EQ(Game().IsSquareFilled(square), !open) << "square " << p;
        EXPECT_EQ(SquareSpoken(p), SquareName(square, open, open ? 0 : State().DeckOrder[p]));
        if (!open) {
            // The square loses two columns on the right and one row at the bottom, which gives the
            // grabbed area the size of the card's picture; images of different sizes are never
            // equal.
            EXPECT_EQ(Screen(SquareRect(square).adjusted(0, 0, -2, -1)), Card(State().DeckOrder[p]))
                << "square " << p;
        }
    }
    EXPECT_TRUE(Window().Menus().Undo->isEnabled());
    EXPECT_TRUE(Window().Menus().Redo->isEnabled()) << "the four moves taken back";
    EXPECT_EQ(Screen({kHandCardX, kHandCardY, kCardWidth, kCardHeight}),
              Card(State().DeckOrder[3]));
}

TEST_F(MoveList, UpAndEnterChooseALineAsAClickDoesAndEscapeClosesWithoutAChoice) {
    Open();
    Place(5);
    EXPECT_TRUE(RunMoveList([&](MoveListDialog& list) {
        QListWidget& lines = Lines(list);
        EXPECT_EQ(list.focusWidget(), &lines);
        EXPECT_EQ(lines.currentRow(), 4) << "the last line has the keyboard";
        QTest::keyClick(list.focusWidget(), Qt::Key_Up);
        QTest::keyClick(list.focusWidget(), Qt::Key_Up);
        QTest::keyClick(list.focusWidget(), Qt::Key_Down);
        EXPECT_EQ(lines.currentRow(), 3);
        QTest::keyClick(list.focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(list.isVisible());
    }));
    EXPECT_EQ(State().MoveCount, 4);
    EXPECT_TRUE(RunMoveList([&](MoveListDialog& list) {
        QTest::keyClick(list.focusWidget(), Qt::Key_Up);
        QTest::keyClick(list.focusWidget(), Qt::Key_Space);
        EXPECT_FALSE(list.isVisible());
        // The dialog can still be read after it closes, because this callback runs inside its
        // event loop, which has not returned yet.
        EXPECT_EQ(list.Choice(), 3) << "Space chooses as Enter does";
    }));
    EXPECT_EQ(State().MoveCount, 3);
    EXPECT_TRUE(RunMoveList([&](MoveListDialog& list) {
        QTest::keyClick(list.focusWidget(), Qt::Key_Up);
        QTest::keyClick(list.focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(list.isVisible()) << "Escape closes as the close box does";
        EXPECT_EQ(list.Choice(), 0);
    }));
    EXPECT_EQ(State().MoveCount, 3);
}

// The line with the keyboard showed nothing of it: the player walked blind.
TEST_F(MoveList, TheLineWithTheKeyboardShowsInvertedAndOnlyThatOne) {
    Open();
    Place(4);
    // Takes the image by value, so inverting it leaves the caller's picture as it was.
    auto inverted = [](QImage image) {
        image.invertPixels();
        return image;
    };
    EXPECT_TRUE(RunMoveList([&](MoveListDialog& list) {
        for (const int selected : {4, 3}) {
            // Grabbed anew on each pass, since the key press at the end of the loop changes which
            // line is inverted.
            const QImage shown = Shown(list);
            for (int k = 1; k <= 4; ++k) {
                const QImage line = MoveLinePicture(k, State().MoveLog[k]).copy(0, 0, 59, 17);
                EXPECT_EQ(shown.copy(LinePlace(list, k).topLeft().x(),
                                     LinePlace(list, k).topLeft().y(), 59, 17),
                          k == selected ? inverted(line) : line)
                    << "line " << k << " with line " << selected << " selected";
            }
            QTest::keyClick(list.focusWidget(), Qt::Key_Up);
        }
        list.reject();
    }));
}

TEST_F(MoveList, IsADialogListingTheMovesByTheirCardsNames) {
    Open();
    Place(5);
    EXPECT_TRUE(RunMoveList([&](MoveListDialog& list) {
        QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&list);
        // A failed ASSERT leaves only this lambda; RunMoveList then closes the list, so the test
        // still ends.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->role(), QAccessible::Dialog);
        EXPECT_EQ(dialog->text(QAccessible::Name).toStdString(), "Moves");
        QAccessibleInterface* lines = QAccessible::queryAccessibleInterface(&Lines(list));
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->role(), QAccessible::List);
        // Guards the loop below, which uses each child without a null check.
        ASSERT_EQ(lines->childCount(), 5);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(lines->child(k - 1)->role(), QAccessible::ListItem) << k;
            EXPECT_EQ(lines->child(k - 1)->text(QAccessible::Name).toStdString(),
                      MoveNumberText(k) + CardName(State().MoveLog[k].Card));
        }
        list.reject();
    }));
}

struct NoChangeCase {
    const char* name;
    bool clickLastLine;  // otherwise the close box
};

class MoveListNoChange : public MoveList, public ::testing::WithParamInterface<NoChangeCase> {};

TEST_P(MoveListNoChange, LeavesTheGameAsItWas) {
    Open();
    Place(5);
    // Copies, because State() refers to the live game and would be compared with itself.
    const MoveLogEntries log = State().MoveLog;
    const BoardCards board = State().Board;
    EXPECT_TRUE(RunMoveList([&](MoveListDialog& list) {
        if (GetParam().clickLastLine) {
            ClickLine(list, 5);
        } else {
            list.close();
        }
        EXPECT_FALSE(list.isVisible());
    }));
    EXPECT_EQ(State().MoveCount, 5);
    EXPECT_EQ(State().MoveLog, log);
    EXPECT_EQ(State().Board, board);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveListNoChange,
                         ::testing::Values(NoChangeCase{"LastLine", true},
                                           NoChangeCase{"CloseBox", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each text is four characters long, which gives equal widths in a fixed-pitch font. Fifteen is
// the highest number needed, as the list is refused once the board is full.
TEST(MoveListText, OneDigitNumbersTakeTwoSpacesTwoDigitsOneSoTheRanksLineUp) {
    EXPECT_EQ(MoveNumberText(1), "1.  ");
    EXPECT_EQ(MoveNumberText(9), "9.  ");
    EXPECT_EQ(MoveNumberText(10), "10. ");
    EXPECT_EQ(MoveNumberText(15), "15. ");
}

TEST(MoveListText, DiamondsAndHeartsAreRedClubsAndSpadesBlack) {
    EXPECT_EQ(MoveLineInk(SuitGlyphOf(kClubs)), QColor(0, 0, 0));
    EXPECT_EQ(MoveLineInk(SuitGlyphOf(kDiamonds)), QColor(255, 0, 0));
    EXPECT_EQ(MoveLineInk(SuitGlyphOf(kHearts)), QColor(255, 0, 0));
    EXPECT_EQ(MoveLineInk(SuitGlyphOf(kSpades)), QColor(0, 0, 0));
}

// Fifteen lines stacked without gaps; on each, the number in black left of
// where the rank starts (the same x on every line), and the rank and sign
// after it in the suit's colour.
TEST_F(MoveList, FifteenLinesStackAndDrawNumberRankAndSignInTheirColours) {
    Open();
    Place(15);
    EXPECT_TRUE(RunMoveList([&](MoveListDialog& list) {
        ASSERT_EQ(Lines(list).count(), 15);
        const QColor red(255, 0, 0);
        const QColor black(0, 0, 0);
        // Used only to measure. It has to match the font the lines are drawn in, or `rankLeft`
        // would split the number from the rank at the wrong x.
        gdi::Font courier;
        courier.name = "Courier New";
        courier.pixelSize = gdi::PointsToPixels(9);
        // Away from the current line, which shows inverted.
        Lines(list).setCurrentRow(-1);
        const QImage shown = Shown(list);
        for (int k = 1; k <= 15; ++k) {
            SCOPED_TRACE("line " + std::to_string(k));
            const QRect place = LinePlace(list, k);
            EXPECT_EQ(place.top(), kMoveLineHeight * (k - 1));
            EXPECT_EQ(place.left(), 0);
            EXPECT_EQ(place.height(), kMoveLineHeight);
            const int rankLeft = gdi::TextExtent(MoveNumberText(k), courier).width();
            EXPECT_EQ(rankLeft, gdi::TextExtent("10. ", courier).width());
            const SuitCode suit = SuitCodeOf(State().MoveLog[k].Card);
            const bool isRed = suit == kDiamonds || suit == kHearts;
            // The strip starts at x 0 of the dialog, so its x can be compared with `rankLeft`
            // directly.
            const QImage image = shown.copy(0, place.top(), 59, kMoveLineHeight);
            int numberInk = 0, suitInk = 0, redLeftOfRank = 0, blackRightOfRank = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    // Only pure red and pure black pixels are counted; the background and any
                    // other shade are passed over.
                    if (c == red) {
                        ++(x < rankLeft ? redLeftOfRank : suitInk);
                    } else if (c == black) {
                        if (x < rankLeft) {
                            ++numberInk;
                        } else {
                            // Black right of the number is proper ink for clubs and spades, but a
                            // wrong colour for diamonds and hearts, so it is counted apart and
                            // must be 0 on red lines.
                            ++blackRightOfRank;
                            if (!isRed) {
                                ++suitInk;
                            }
                        }
                    }
                }
            }
            EXPECT_GT(numberInk, 0);
            EXPECT_EQ(redLeftOfRank, 0) << "the number is black";
            EXPECT_GT(suitInk, 0);
            if (isRed) {
                EXPECT_EQ(blackRightOfRank, 0) << "rank and sign are red";
            }
        }
        // Closes the list by its last line, which keeps all fifteen moves.
        ClickLine(list, 15);
    }));
}

}  // namespace
}  // namespace gridwell
