// SPDX-License-Identifier: GPL-3.0-or-later
// The table: where it lays the squares out, what it paints, and what the
// mouse does on it.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/gdi/text.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/board/table_items.h"

namespace gridwell {
namespace {

using TableBoard = MainWindowTest;

// The smallest rectangle around the pixels in which two pictures differ; null if they are equal.
// Uniting with a null QRect gives the other operand, so the first differing pixel starts it.
// Differences at (3, 2) and (7, 5) give a rectangle 5 wide and 4 high. `under` must be at least as
// large as `drawn`.
QRect Ink(const QImage& drawn, const QImage& under) {
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != under.pixel(x, y)) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

TEST_F(TableBoard, TheSquaresLieEdgeToEdgeFromTheFirst) {
    Open();
    const std::array<int, 4> columns = {8, 81, 154, 227};
    const std::array<int, 4> rows = {8, 105, 202, 299};
    for (int p = 0; p < kSquares; ++p) {
        SCOPED_TRACE(p);
        // The columns are 73 apart and the rows 97, exactly a square's size, so neighbours touch.
        // Square 6 lies at columns[2], rows[1]: (154, 105).
        EXPECT_EQ(ItemRect({TableItemKind::Square, p}), QRect(columns[p % 4], rows[p / 4], 73, 97));
        EXPECT_FALSE(Game().IsSquareFilled(static_cast<GridPosition>(p)));
    }
    // The keyboard starts on the first square.
    EXPECT_TRUE(Table().hasFocus());
    EXPECT_EQ(Table().FocusedItem(), (TableItem{TableItemKind::Square, 0}));
}

TEST_F(TableBoard, BeforeTheFirstPlacementItDrawsTheDeckAndTheCardInHandAndNoBox) {
    Open();
    EXPECT_EQ(Screen({390, 300, 71, 96}), Card(State().DeckOrder[0]));
    EXPECT_EQ(Screen({504, 304, 71, 96}), Card(kDefaultCardBack, kBackMode));
    // The deck shows a second back 4 pixels left of and above the top one; these two columns are
    // its uncovered left edge.
    EXPECT_EQ(Screen({500, 300, 2, 96}), Card(kDefaultCardBack, kBackMode).copy(0, 0, 2, 96));
    // The strip right of the squares, which end at 227 + 73 = 300, is still bare table over the
    // full height of 4 * 97 = 388.
    EXPECT_EQ(Screen({300, 8, 30, 388}), Table({300, 8, 30, 388}));
}

TEST_F(TableBoard, AFullBoardShowsTheStarterOnTheDeckAndNoCardInHand) {
    Open();
    // Both previews are switched on before the board is filled, so that their absence afterwards
    // is due to the game's end and not to the options.
    Game().SetShowStarterCard(true);
    Game().SetPreviewNextCard(true);
    PlaceInReadingOrder();
    EXPECT_EQ(Screen({504, 304, 71, 96}), Card(State().DeckOrder[kSquares]));
    // Above the result buttons, which now lie over where it was.
    EXPECT_EQ(Screen({390, 300, 71, 42}), Table({390, 300, 71, 42}));
    EXPECT_EQ(Screen(kStarterPreview), Table(kStarterPreview)) << "no previews once it is over";
    for (int p = 0; p < kSquares; ++p) {
        // A square is 73 by 97 and a card 71 by 96, so two columns and one row are trimmed before
        // comparing.
        EXPECT_EQ(Screen(SquareRect(static_cast<GridPosition>(p)).adjusted(0, 0, -2, -1)),
                  Card(State().DeckOrder[p]))
            << p;
    }
}

TEST_F(TableBoard, AJackStarterPrintsTheHeelsNoteInWhite) {
    // Picks a deal whose starter has rank 11, a jack, since the note depends on it.
    Open(FindGame(1, [](CardCode starter) { return RankOf(starter) == 11; }));
    const QRect note(kHeelsNoteX, kHeelsNoteY, 140, 16);
    EXPECT_EQ(Screen(note), Table(note)) << "nothing before the starter is turned";
    PlaceInReadingOrder();
    ASSERT_TRUE(Game().HeelsScored());
    const QImage drawn = Screen(note);
    QRect white;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) == qRgb(255, 255, 255)) {
                white |= QRect(x, y, 1, 1);
            }
        }
    }
    ASSERT_FALSE(white.isEmpty());
    // Coordinates are relative to the note's rectangle, so the leftmost white pixel must lie
    // within two pixels of its left edge. The width below shows that a line of text was drawn, not
    // just a speck.
    EXPECT_LE(white.left(), 2) << "the text starts at x = 477";
    EXPECT_GT(white.width(), 80);
}

TEST_F(TableBoard, AScoreBoxShowsItsTextCentredOverItsPicture) {
    Open();
    PlaceInReadingOrder();
    const QRect box = ColumnBoxRect(2);
    const QImage picture(QString::fromStdString(program_.AppFolder + "colbox.png"));
    ASSERT_FALSE(picture.isNull());
    // What differs from the bare picture is the text. The picture is converted to RGB32 so that
    // its pixels compare with the screen's.
    const QRect ink = Ink(Screen(box), picture.convertToFormat(QImage::Format_RGB32));
    ASSERT_FALSE(ink.isEmpty());
    // The blank in front counts in the centring: the digits sit half a blank
    // right of the middle.
    const QFontMetrics metrics(gdi::ToQFont({"MS Serif", 13, true}));
    const double blank = metrics.horizontalAdvance(' ');
    // Adding 0.5 turns a pixel's index into its middle: ink on columns 0 to 8 has centre pixel 4
    // and its true middle at 4.5. The tolerances leave room for the shapes of the digits.
    EXPECT_NEAR(ink.center().x() + 0.5, box.width() / 2.0 + blank / 2, 5.0);
    EXPECT_NEAR(ink.center().y() + 0.5, box.height() / 2.0, 3.0);
}

TEST_F(TableBoard, TheStarterPreviewIsTheStarterAtSeventyPerCentBesideTheDeck) {
    Open();
    Game().SetShowStarterCard(true);
    EXPECT_EQ(kStarterPreview, QRect(576, 300, 50, 66));
    EXPECT_EQ(Screen(kStarterPreview), StarterPreview(State().DeckOrder[kSquares]));
    // This strip begins where the preview ends, at 576 + 50 = 626, and the next one below it at
    // 300 + 66 = 366: the preview must not spill over either edge.
    EXPECT_EQ(Screen({626, 300, 9, 66}), Table({626, 300, 9, 66}));
    EXPECT_EQ(Screen({576, 366, 50, 40}), Table({576, 366, 50, 40}));
}

TEST_F(TableBoard, TheNextCardPreviewPutsTheNextCardsCornerOnTheDecksTopCard) {
    Open();
    Window().Place(6);
    Game().SetPreviewNextCard(true);
    QImage expected = Card(kDefaultCardBack, kBackMode);
    // After one placement CardIndex is 1, the card in hand, so the corner comes from DeckOrder[2].
    const QImage next = Card(State().DeckOrder[State().CardIndex + 1]);
    // The painter is a temporary, so it has finished with the image by the end of this line.
    QPainter(&expected).drawImage(0, 0, next.copy(0, 0, kCornerSize, kCornerSize));
    EXPECT_EQ(Screen({504, 304, 71, 96}), expected);
}

// Closing releases the card library; a paint after that (the window's last,
// say) draws from the pictures already made and calls nothing in it.
TEST_F(TableBoard, ARepaintAfterShutdownCallsNothingInTheReleasedLibrary) {
    Open();
    // Grabbed while the library is still loaded, as the measure for the repaint after it is gone.
    const QImage before = Screen({390, 300, 71, 96});
    Window().Shutdown();
    EXPECT_FALSE(program_.Deckpix.Loaded());
    EXPECT_EQ(Screen({390, 300, 71, 96}), before);
}

TEST_F(TableBoard, PressingAResultButtonTwiceLaysTheSameArrangementOutWithTheSameScores) {
    Open();
    // The computer's arrangement is its search's: wait for its first.
    QTRY_VERIFY_WITH_TIMEOUT(program_.Search->Results().TrialsRun() > 0, 20000);
    PlaceInReadingOrder();
    // Kept from the end of the game, to check the laid-out board against it below.
    const std::optional<GameResult> computers = Game().Result(ResultKind::Computer);
    ASSERT_TRUE(computers);

    const QPoint button = ResultButtonRect(1).center();
    Click(button);
    // Board and scores are copied after the first press, so the second press is compared with them
    // and not with itself.
    const BoardCards first = State().Board;
    const HandScores firstScores = Game().Scores();
    Click(button);
    EXPECT_EQ(State().Board, first);
    EXPECT_EQ(Game().Scores().Rows, firstScores.Rows);
    EXPECT_EQ(Game().Scores().Columns, firstScores.Columns);
    // The arrangement is indexed by card from 1 and gives a square, while the deck order counts
    // from 0: Arrangement[1] is where DeckOrder[0] belongs.
    EXPECT_EQ(State().Board[computers->Arrangement[1]], State().DeckOrder[0])
        << "the first card on its square";
    EXPECT_EQ(Game().LaidOut(), ResultKind::Computer);
}

TEST_F(TableBoard, AClickOnAFilledSquareOrTheFeltPlacesNothing) {
    Open();
    Click(SquareRect(5).center());
    ASSERT_TRUE(Game().IsSquareFilled(5));
    Click(SquareRect(5).center());
    // The squares end at x = 300, so this point is on the felt. The one move counted is the first
    // click's.
    Click(QPoint(360, 50));
    EXPECT_EQ(Game().MovesMade(), 1);
}

}  // namespace
}  // namespace gridwell
