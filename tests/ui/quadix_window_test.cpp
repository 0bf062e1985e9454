// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the grid it lays out, what it paints, what the mouse does
// on it, and its menus as designed.
#include <gtest/gtest.h>

#include <QTest>

#include "tests/support/application.h"
#include "tests/ui/quadix_fixture.h"
#include "ui/board/board_painting.h"

namespace gridwell {
namespace {

using QuadixBoard = QuadixWindow;

// Compares rectangles read back from the Quadix window with pictures the fixture builds for a card
// or the bare table, and checks the controls beside them. A test opens the window first, brings
// about a position by placing cards or ticking cheat items, and usually calls Refresh so that the
// pixels come from a complete repaint. Expected cards are taken from the deck order in the game
// state, so few tests depend on a particular deal.
TEST_F(QuadixBoard, BuildGridLaysTheSquaresEdgeToEdgeFromTheFirstButton) {
    Open();
    // The steps equal the button's size, 73 across and 97 down, so neighbours touch: 8 + 73 = 81
    // and 8 + 97 = 105. Square 6 is column 2 of row 1, at (154, 105).
    const std::array<int16_t, 4> columns = {8, 81, 154, 227};
    const std::array<int16_t, 4> rows = {8, 105, 202, 299};
    for (int p = 0; p < kSquares; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Window().SquareLeft[p], columns[p % 4]);
        EXPECT_EQ(Window().SquareTop[p], rows[p / 4]);
        const win::CommandButton& button = Window().cmdGrid(p);
        EXPECT_EQ(button.geometry(), QRect(columns[p % 4], rows[p / 4], 73, 97));
        EXPECT_TRUE(button.Visible());
        EXPECT_EQ(button.ToolTipText(), "Press to position card here");
    }
    // The keyboard starts on the first square; BuildGrid itself still ends
    // on cmdDefault, which start-up then leaves for the square.
    EXPECT_TRUE(Window().cmdGrid(0).hasFocus());
}

TEST_F(QuadixBoard, ARepaintBeforeTheFirstPlacementDrawsTheDeckAndTheCardInHandAndNoBox) {
    Open();
    Window().Client().Refresh();
    EXPECT_EQ(Screen({390, 300, 71, 96}), Card(State().DeckOrder[0]));
    EXPECT_EQ(Screen({504, 304, 71, 96}), Card(kDeckBack, kBackMode));
    // The deck is painted as a stack whose top card is at (504, 304); this strip, four pixels
    // further left and up, must show the left edge of another card back.
    EXPECT_EQ(Screen({500, 300, 2, 96}), Card(kDeckBack, kBackMode).copy(0, 0, 2, 96));
    for (int i = 0; i < kHands; ++i) {
        EXPECT_FALSE(Window().pctRow(i).Visible());
        EXPECT_FALSE(Window().pctCol(i).Visible());
    }
    EXPECT_FALSE(Window().pctScoreHelp->Visible());
    // The strip begins where the last column ends, 227 + 73 = 300, and runs the height of the
    // grid, from 8 to 299 + 97 = 396.
    EXPECT_EQ(Screen({300, 8, 30, 388}), Table({300, 8, 30, 388}));
}

TEST_F(QuadixBoard, AFullBoardShowsTheStarterOnTheDeckAndNoCardInHand) {
    Open();
    // Both previews are switched on so that their absence below is due to the finished game and
    // not to the menu.
    Window().mnuCheatsShowStarter->SetChecked(true);
    Window().mnuCheatsPreviewNextCard->SetChecked(true);
    LayOutFullBoard(InDealingOrder());
    Window().Client().Refresh();
    // The squares take the deck's entries 0 to kSquares - 1, so the starter is the entry right
    // after them.
    EXPECT_EQ(Screen({504, 304, 71, 96}), Card(State().DeckOrder[kSquares]));
    EXPECT_EQ(Screen({390, 300, 71, 96}), Table({390, 300, 71, 96}));
    EXPECT_EQ(Screen(kStarterPreview), Table(kStarterPreview)) << "no previews once it is over";
    for (int p = 0; p < kSquares; ++p) {
        EXPECT_EQ(Screen({Window().SquareLeft[p], Window().SquareTop[p], 71, 96}),
                  Card(State().DeckOrder[p]))
            << p;
    }
}

TEST_F(QuadixBoard, AJackStarterPrintsTheHeelsNoteInWhiteAtEveryRepaint) {
    // The heels note needs a jack as starter, so the deal is searched for by the starter's rank,
    // 11.
    Open(FindGame(1, [](CardCode starter) { return RankOf(starter) == 11; }));
    const QRect note(kHeelsNoteX, kHeelsNoteY, 140, 16);
    for (int p = 0; p < kSquares; ++p) {
        Window().PlaceNextCard(static_cast<GridPosition>(p));
    }
    ASSERT_TRUE(Window().HeelsNoteShown);
    Window().Client().Refresh();
    const QImage drawn = Screen(note);
    // Grows to the smallest rectangle around the white pixels; it stays empty if there are none,
    // which the assertion below catches.
    QRect white;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) == qRgb(255, 255, 255)) {
                white |= QRect(x, y, 1, 1);
            }
        }
    }
    ASSERT_FALSE(white.isEmpty());
    EXPECT_LE(white.left(), 2) << "the text starts at x = 477";
    // A minimum width tells a line of text from a few stray white pixels.
    EXPECT_GT(white.width(), 80);

    // With the flag cleared, the next repaint must bring back the bare table, so the note may not
    // linger from the earlier painting.
    Window().HeelsNoteShown = false;
    Window().Client().Refresh();
    EXPECT_EQ(Screen(note), Table(note));
}

TEST_F(QuadixBoard, AScoreBoxShowsItsTextCentredOverItsPicture) {
    Open();
    win::PictureBox& box = Window().pctCol(2);
    DrawBoxText(box, " 0");
    EXPECT_TRUE(box.Visible());
    const QImage drawn = gdi::SurfaceImage(box.hDC());
    const QImage& picture = box.Picture();
    // A picture that failed to load has no pixels to compare with, so the test stops before the
    // loop.
    ASSERT_FALSE(picture.isNull());
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != picture.pixel(x, y)) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    ASSERT_FALSE(ink.isEmpty());
    // The blank in front counts in the centring: the digit sits half a blank
    // right of the middle.
    const double blank = box.TextWidth(" ");
    // center() gives a whole pixel, and the added half moves to that pixel's middle: ink from 10
    // to 14 gives 12, then 12.5. With a blank 4 pixels wide the digit is expected 2 pixels right
    // of the box's middle.
    EXPECT_NEAR(ink.center().x() + 0.5, box.Width() / 2.0 + blank / 2, 2.0);
    EXPECT_NEAR(ink.center().y() + 0.5, box.Height() / 2.0, 3.0);
}

TEST_F(QuadixBoard, TheStarterPreviewIsTheStarterAtSeventyPerCentBesideTheDeck) {
    Open();
    Window().mnuCheatsShowStarter->SetChecked(true);
    Window().Client().Refresh();

    EXPECT_EQ(kStarterPreview, QRect(576, 300, 50, 66));
    EXPECT_EQ(Screen(kStarterPreview), StarterPreview(State().DeckOrder[kSquares]));
    // The bare strips start exactly at the preview's edges, 576 + 50 = 626 and 300 + 66 = 366, so
    // a preview drawn too large is caught.
    EXPECT_EQ(Screen({626, 300, 9, 66}), Table({626, 300, 9, 66}));
    EXPECT_EQ(Screen({576, 366, 50, 40}), Table({576, 366, 50, 40}));
}

TEST_F(QuadixBoard, TheNextCardPreviewPutsTheNextCardsCornerOnTheDecksTopCard) {
    Open();
    Window().PlaceNextCard(6);
    Window().mnuCheatsPreviewNextCard->SetChecked(true);
    Window().Client().Refresh();
    QImage expected = Card(kDeckBack, kBackMode);
    // CardIndex is the card in hand, so the one to come is the entry after it.
    const QImage next = Card(State().DeckOrder[State().CardIndex + 1]);
    QPainter(&expected).drawImage(0, 0, next.copy(0, 0, kCornerSize, kCornerSize));
    EXPECT_EQ(Screen({504, 304, 71, 96}), expected);
}

TEST_F(QuadixBoard, NothingIsDrawnWhileTheWindowIsClosing) {
    Open();
    const QImage before = Screen({0, 0, kQuadixClientWidth, kQuadixClientHeight});
    Window().WindowUnloading = true;
    // A flat patch over the card in hand serves as a marker: a PaintBoard that still drew would
    // cover it with the card.
    gdi::FillRect(Window().hDC(), QRect(390, 300, 71, 96), 0x0000FF);
    PaintBoard(Window());
    EXPECT_EQ(gdiGetPixel(Window().hDC(), 420, 350), 0x0000FFu);
    EXPECT_EQ(Screen({500, 0, 135, 290}), before.copy(500, 0, 135, 290));
}

TEST_F(QuadixBoard, PressingAResultButtonTwiceLaysTheSameArrangementOutWithTheSameScores) {
    Open();
    // The computer's arrangement is its search's: wait for its first.
    QTRY_VERIFY_WITH_TIMEOUT(program_.Search->Results().TrialsRun() > 0, 20000);
    for (int p = 0; p < kSquares; ++p) {
        Window().PlaceNextCard(static_cast<GridPosition>(p));
    }
    // Taken before the clicks, as the reference for the arrangement the button lays out.
    const Solution computers = program_.ComputerSolution();
    auto tags = [&] {
        std::vector<std::string> all;
        for (int i = 0; i < kHands; ++i) {
            all.push_back(Window().pctRow(i).Tag);
            all.push_back(Window().pctCol(i).Tag);
        }
        return all;
    };

    QTest::mouseClick(&Window().optShowSolution(1), Qt::LeftButton);
    const BoardCards first = State().Board;
    const std::vector<std::string> firstTags = tags();
    QTest::mouseClick(&Window().optShowSolution(1), Qt::LeftButton);
    EXPECT_EQ(State().Board, first);
    EXPECT_EQ(tags(), firstTags);
    // A solution counts the cards from 1 and DeckOrder counts them from 0, so computers[1] is the
    // square of DeckOrder[0].
    EXPECT_EQ(State().Board[computers[1]], State().DeckOrder[0]) << "the first card on its square";
    EXPECT_TRUE(Window().optShowSolution(1).FontBold());
    EXPECT_FALSE(Window().optShowSolution(0).FontBold());
    for (const std::string& tag : firstTags) {
        // An empty tag fails here too, since its substr is empty and not a blank.
        EXPECT_EQ(tag.substr(0, 1), " ");
    }
}

}  // namespace
}  // namespace gridwell
