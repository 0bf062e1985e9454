// SPDX-License-Identifier: GPL-3.0-or-later
// The Move List command: its two refusals, going back to a clicked move, and
// how each line is laid out and coloured.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

#include "platform/gdi/surface.h"
#include "tests/ui/cheats/cheats_fixture.h"
#include "ui/board/board_painting.h"
#include "ui/moves/frm_move_list.h"

namespace gridwell {
namespace {

class MoveList : public CheatsWindow {
  protected:
    // Runs the command; while the list is open, `whileOpen` gets it (and
    // must close it). Returns whether the list opened.
    bool RunMoveList(const std::function<void(frmMoveList&)>& whileOpen) {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto* list = dynamic_cast<frmMoveList*>(win::FindForm(kMoveListFormName));
            if (list == nullptr) {
                return;
            }
            opened = true;
            whileOpen(*list);
            // A test that forgot to close it must not hang.
            if (list->Loaded()) {
                list->Unload();
            }
        });
        Window().OnMoveList();
        win::LetWaitingEventsRun();
        return opened;
    }

    static void ClickLine(frmMoveList& list, int k) {
        QTest::mouseClick(&list.pctMoveList(k), Qt::LeftButton, {}, QPoint(20, 8));
    }
};

struct RefusalCase {
    const char* name;
    int placed;
    const char* message;
};

class MoveListRefusal : public MoveList, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MoveListRefusal, TellsWhyAndOpensNoWindow) {
    Open();
    Place(GetParam().placed);
    const GameState before = State();
    EXPECT_FALSE(RunMoveList([](frmMoveList&) {}));
    ASSERT_EQ(told_.size(), 1u);
    EXPECT_EQ(told_[0].Text, GetParam().message);
    EXPECT_EQ(told_[0].Title, "Move List");
    EXPECT_EQ(told_[0].Icon, QMessageBox::Information);
    EXPECT_EQ(told_[0].Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(told_[0].Parent, &Window());
    EXPECT_EQ(State().MoveCount, before.MoveCount);
}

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
    int lines = 0;
    EXPECT_TRUE(RunMoveList([&](frmMoveList& list) {
        lines = list.pctMoveList.Count() - 1;
        EXPECT_EQ(list.Caption(), "Moves");
        EXPECT_EQ(list.MoveListChoice, 0);
        EXPECT_EQ(list.pctMoveList(3).Pointer(), win::MousePointer::Custom);
        ClickLine(list, 3);
        EXPECT_FALSE(list.Loaded()) << "a click closes the list";
    }));
    EXPECT_EQ(lines, 7);
    EXPECT_EQ(State().MoveCount, 3);
    EXPECT_EQ(State().CardIndex, 3);
    EXPECT_EQ(State().Board[kHandSquare], State().DeckOrder[3]);
    for (int p = 0; p < kSquares; ++p) {
        EXPECT_EQ(Window().cmdGrid(p).Visible(), p >= 3) << "square " << p;
    }
    EXPECT_TRUE(Window().mnuUndo->Enabled());
    EXPECT_EQ(Screen({kHandCardX, kHandCardY, kCardWidth, kCardHeight}),
              Card(State().DeckOrder[3]));
}

TEST_F(MoveList, UpAndEnterChooseALineAsAClickDoesAndEscapeClosesWithoutAChoice) {
    Open();
    Place(5);
    EXPECT_TRUE(RunMoveList([&](frmMoveList& list) {
        EXPECT_EQ(list.focusWidget(), &list.pctMoveList(5)) << "the last line has the keyboard";
        EXPECT_EQ(list.pctMoveList(2).AccessibleName(), "2.  " + CardName(State().MoveLog[2].Card));
        QTest::keyClick(list.focusWidget(), Qt::Key_Up);
        QTest::keyClick(list.focusWidget(), Qt::Key_Up);
        QTest::keyClick(list.focusWidget(), Qt::Key_Down);
        EXPECT_EQ(list.focusWidget(), &list.pctMoveList(4));
        QTest::keyClick(list.focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(list.Loaded());
    }));
    EXPECT_EQ(State().MoveCount, 4);
    EXPECT_TRUE(RunMoveList([&](frmMoveList& list) {
        QTest::keyClick(list.focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(list.Loaded()) << "Escape closes as the close box does";
        EXPECT_EQ(list.MoveListChoice, 0);
    }));
    EXPECT_EQ(State().MoveCount, 4);
}

// The line with the keyboard showed nothing of it: the player walked blind.
TEST_F(MoveList, TheLineWithTheKeyboardShowsInvertedAndOnlyThatOne) {
    Open();
    Place(4);
    auto shown = [](frmMoveList& list, int k) { return list.pctMoveList(k).grab().toImage(); };
    auto drawn = [](frmMoveList& list, int k) {
        return gdi::SurfaceImage(list.pctMoveList(k).hDC()).convertToFormat(QImage::Format_RGB32);
    };
    auto inverted = [](QImage image) {
        image.invertPixels();
        return image;
    };
    EXPECT_TRUE(RunMoveList([&](frmMoveList& list) {
        for (const int selected : {4, 3}) {
            for (int k = 1; k <= 4; ++k) {
                const QImage expected = k == selected ? inverted(drawn(list, k)) : drawn(list, k);
                EXPECT_EQ(shown(list, k).convertToFormat(QImage::Format_RGB32), expected)
                    << "line " << k << " with line " << selected << " selected";
            }
            QTest::keyClick(list.focusWidget(), Qt::Key_Up);
        }
        list.Unload();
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
    const MoveLogEntries log = State().MoveLog;
    const BoardCards board = State().Board;
    EXPECT_TRUE(RunMoveList([&](frmMoveList& list) {
        if (GetParam().clickLastLine) {
            ClickLine(list, 5);
        } else {
            list.close();
        }
        EXPECT_FALSE(list.Loaded());
    }));
    EXPECT_EQ(State().MoveCount, 5);
    EXPECT_EQ(State().MoveLog, log);
    EXPECT_EQ(State().Board, board);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveListNoChange,
                         ::testing::Values(NoChangeCase{"LastLine", true},
                                           NoChangeCase{"CloseBox", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoveListText, OneDigitNumbersTakeTwoSpacesTwoDigitsOneSoTheRanksLineUp) {
    EXPECT_EQ(MoveNumberText(1), "1.  ");
    EXPECT_EQ(MoveNumberText(9), "9.  ");
    EXPECT_EQ(MoveNumberText(10), "10. ");
    EXPECT_EQ(MoveNumberText(15), "15. ");
}

TEST(MoveListText, DiamondsAndHeartsAreRedClubsAndSpadesBlack) {
    EXPECT_EQ(MoveLineInk(SuitGlyphOf(kClubs)), win::kBlack);
    EXPECT_EQ(MoveLineInk(SuitGlyphOf(kDiamonds)), win::RgbColour(255, 0, 0));
    EXPECT_EQ(MoveLineInk(SuitGlyphOf(kHearts)), win::RgbColour(255, 0, 0));
    EXPECT_EQ(MoveLineInk(SuitGlyphOf(kSpades)), win::kBlack);
}

// Fifteen lines stacked without gaps; on each, the number in black left of
// where the rank starts (the same x on every line), and the rank and sign
// after it in the suit's colour.
TEST_F(MoveList, FifteenLinesStackAndDrawNumberRankAndSignInTheirColours) {
    Open();
    Place(15);
    EXPECT_TRUE(RunMoveList([&](frmMoveList& list) {
        win::LetWaitingEventsRun();
        ASSERT_EQ(list.pctMoveList.Count(), 16);
        EXPECT_FALSE(list.pctMoveList(0).Visible());
        const QColor red(255, 0, 0);
        const QColor black(0, 0, 0);
        for (int k = 1; k <= 15; ++k) {
            win::PictureBox& line = list.pctMoveList(k);
            SCOPED_TRACE("line " + std::to_string(k));
            EXPECT_EQ(line.Top(), kMoveLineHeight * (k - 1));
            EXPECT_EQ(line.Left(), 0);
            EXPECT_EQ(line.Height(), kMoveLineHeight);
            const int rankLeft = line.TextWidth(MoveNumberText(k));
            EXPECT_EQ(rankLeft, line.TextWidth("10. "));
            const SuitCode suit = SuitCodeOf(State().MoveLog[k].Card);
            const bool isRed = suit == kDiamonds || suit == kHearts;
            const QImage image = gdi::SurfaceImage(line.hDC());
            int numberInk = 0, suitInk = 0, redLeftOfRank = 0, blackRightOfRank = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c == red) {
                        ++(x < rankLeft ? redLeftOfRank : suitInk);
                    } else if (c == black) {
                        if (x < rankLeft) {
                            ++numberInk;
                        } else {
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
        ClickLine(list, 15);
    }));
}

}  // namespace
}  // namespace gridwell
