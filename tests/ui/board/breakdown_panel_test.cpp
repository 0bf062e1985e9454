// SPDX-License-Identifier: GPL-3.0-or-later
// The score breakdown: the panel a click on a score box opens, the tooltip
// pointing at a box gives, and how the panel draws a hand's lines.
#include <gtest/gtest.h>

#include <QTest>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/application.h"
#include "tests/ui/quadix_fixture.h"
#include "ui/board/breakdown_panel.h"

namespace gridwell {
namespace {

constexpr uint32_t kPanelColour = win::RgbColour(255, 255, 224);

struct Hand {
    HandKind kind;
    int index;  // the box's, 0..3
};

// A game whose board, laid out in dealing order (card k on square k - 1),
// has a hand worth nothing and a hand of exactly one fifteen and one pair.
struct KnownGame {
    int32_t game = 0;
    Hand nothing{};
    Hand fifteenAndPair{};
};

KnownGame FindKnownGame() {
    for (int32_t game = 1;; ++game) {
        GameState state;
        state.GameNumberChosen = true;
        state.ChosenGameNumber = game;
        state.ResetGame(true);
        for (GridPosition p = 0; p < kSquares; ++p) {
            state.PlaceCardFromSolution(p);
        }
        std::optional<Hand> nothing;
        std::optional<Hand> fifteenAndPair;
        for (int index = 0; index < kHands; ++index) {
            for (HandKind kind : {HandKind::Row, HandKind::Column}) {
                BreakdownBuffer buffer;
                PrepareBreakdown(buffer, "");
                ScoreHand(state, kind, static_cast<int16_t>(index + 1), true, buffer);
                const std::string tip = BuildScoreTooltip(buffer);
                if (tip.empty()) {
                    nothing = Hand{kind, index};
                } else if (tip == "Fifteens = 2 points; Pairs = 2 points") {
                    fifteenAndPair = Hand{kind, index};
                }
            }
        }
        if (nothing && fifteenAndPair) {
            return {game, *nothing, *fifteenAndPair};
        }
    }
}

// One text drawn at a place in a font and colour.
struct Piece {
    int x;
    int y;
    std::string text;
    gdi::Font font;
    uint32_t colour;
};

// The pieces as the panel's surface would hold them, drawn on its colour.
QImage Expected(const std::vector<Piece>& pieces) {
    const QSize size(241, 279);
    const uint32_t dc = gdiCreateCompatibleDC(0);
    const uint32_t bitmap = gdiCreateCompatibleBitmap(dc, size.width(), size.height());
    const uint32_t previous = gdiSelectObject(dc, bitmap);
    gdi::FillRect(dc, QRect(QPoint(0, 0), size), kPanelColour);
    for (const Piece& piece : pieces) {
        gdi::TextStyle style;
        style.font = piece.font;
        style.colour = piece.colour;
        gdi::TextOut(dc, piece.x, piece.y, piece.text, style);
    }
    QImage image = gdi::SurfaceImage(dc).copy();
    gdiSelectObject(dc, previous);
    gdiDeleteObject(bitmap);
    gdiDeleteDC(dc);
    return image;
}

gdi::Font PanelFont(const char* name, bool bold = false) {
    return gdi::Font{name, gdi::PointsToPixels(8.25), bold};
}

class BreakdownPanel : public QuadixWindow {
  protected:
    void SetUp() override {
        QuadixWindow::SetUp();
        known_ = FindKnownGame();
        Open(known_.game);
        for (GridPosition p = 0; p < kSquares; ++p) {
            Window().PlaceNextCard(p);
        }
    }

    win::PictureBox& Box(Hand hand) {
        return hand.kind == HandKind::Row ? Window().pctRow(hand.index)
                                          : Window().pctCol(hand.index);
    }
    void PointAt(Hand hand) { QTest::mouseMove(&Box(hand), QPoint(10, 10)); }
    void ClickOn(Hand hand) { QTest::mouseClick(&Box(hand), Qt::LeftButton); }

    QImage Panel() const { return gdi::SurfaceImage(window_->pctScoreBreakdown->hDC()).copy(); }
    // The header as the panel draws it: bold Courier New at (0, 5).
    QImage HeaderStrip(const QImage& panel) const { return panel.copy(0, 5, 241, 12); }
    QImage ExpectedHeader(const std::string& header) const {
        return HeaderStrip(Expected({{0, 5, header, PanelFont("Courier New", true), win::kBlack}}));
    }

    KnownGame known_;
};

TEST_F(BreakdownPanel, ClickingColumnBoxThreeShowsItsHeaderInBold) {
    ClickOn({HandKind::Column, 2});
    ASSERT_TRUE(Window().pctScoreBreakdown->Visible());
    win::LetWaitingEventsRun();
    const std::string header = "     Column 3 Score Breakdown";
    EXPECT_EQ(program_.Breakdown.BreakdownLines[1], header);
    EXPECT_EQ(HeaderStrip(Panel()), ExpectedHeader(header));

    ClickOn({HandKind::Row, 0});
    EXPECT_EQ(program_.Breakdown.BreakdownLines[1], "       Row 1 Score Breakdown");
    EXPECT_EQ(HeaderStrip(Panel()), ExpectedHeader("       Row 1 Score Breakdown"));
}

TEST_F(BreakdownPanel, AHandWorthNothingShowsTheHeaderAloneAndAnEmptyTooltip) {
    PointAt(known_.nothing);
    EXPECT_EQ(Box(known_.nothing).ToolTipText(), "");
    ClickOn(known_.nothing);
    win::LetWaitingEventsRun();
    EXPECT_EQ(program_.Breakdown.BreakdownLines[2], "\n");
    EXPECT_EQ(program_.Breakdown.BreakdownLines[3], "\n");
    EXPECT_EQ(program_.Breakdown.NextBreakdownLine, 3);
    const QImage panel = Panel();
    const QImage below = panel.copy(0, 20, 241, 279 - 20);
    QImage blank(below.size(), below.format());
    blank.fill(win::ToQColor(kPanelColour));
    EXPECT_EQ(below, blank) << "the two line feeds draw nothing";
}

TEST_F(BreakdownPanel, AFifteenAndAPairMakeTheTooltip) {
    PointAt(known_.fifteenAndPair);
    EXPECT_EQ(Box(known_.fifteenAndPair).ToolTipText(), "Fifteens = 2 points; Pairs = 2 points");
    EXPECT_EQ(Box(known_.fifteenAndPair).Pointer(), win::MousePointer::Custom);
}

TEST_F(BreakdownPanel, PointingAtAnotherBoxThenRepaintingShowsThatHandUnderItsPointingHeader) {
    ClickOn({HandKind::Column, 0});
    PointAt({HandKind::Row, 1});
    Window().pctScoreBreakdown->Refresh();
    EXPECT_EQ(program_.Breakdown.BreakdownLines[1], "       Row 2 Score Breakdown");
    EXPECT_EQ(HeaderStrip(Panel()), ExpectedHeader("       Row 2 Score Breakdown"));
}

TEST_F(BreakdownPanel, ClickingABoxHidesTheThinkingWindowFirst) {
    program_.Thinking.Open();
    ASSERT_TRUE(program_.Thinking.Visible());
    ClickOn({HandKind::Row, 3});
    EXPECT_FALSE(program_.Thinking.Visible());
    EXPECT_TRUE(Window().pctScoreBreakdown->Visible());
}

// The drawing alone, on a buffer written by hand.
TEST_F(QuadixWindow, TheTenOfHeartsIsDrawnInDarkRedWithItsSignOnePixelLower) {
    BreakdownBuffer buffer;
    PrepareBreakdown(buffer, "       Row 1 Score Breakdown");
    buffer.NextBreakdownLine = 3;
    buffer.WriteLine("Pairs = 2 points");
    buffer.WriteLine("   10\xA9 10\xA7 ");
    win::PictureBox& panel = *Window().pctScoreBreakdown;
    panel.SetVisible(true);
    panel.Cls();
    DrawBreakdownPanel(panel, buffer);
    const QImage drawn = gdi::SurfaceImage(panel.hDC()).copy();

    const gdi::Font mono = PanelFont("Courier New");
    const gdi::Font symbol = PanelFont("Symbol");
    const int h = gdi::TextExtent("sample", mono).height();
    const int cardTop = 7 + 3 * h;  // lines 2, 3 and 4 each one h lower
    const int one = 35 + gdi::TextExtent("1", mono).width();
    const int zero = one + gdi::TextExtent("0", mono).width();
    const int heart = zero + gdi::TextExtent("\xA9", symbol).width();
    const uint32_t red = kBreakdownRedSuitColour;
    const QImage expected = Expected({{one, cardTop, "1", mono, red},
                                      {zero, cardTop, "0", mono, red},
                                      {heart, cardTop + 1, "\xA9", symbol, red}});
    const QRect ten(one, cardTop, heart + gdi::TextExtent("\xA9", symbol).width() - one, h + 1);
    EXPECT_EQ(drawn.copy(ten), expected.copy(ten));
    int redPixels = 0;
    for (int y = ten.top(); y <= ten.bottom(); ++y) {
        for (int x = ten.left(); x <= ten.right(); ++x) {
            redPixels += drawn.pixel(x, y) == win::ToQColor(red).rgb() ? 1 : 0;
        }
    }
    EXPECT_GT(redPixels, 20) << "the ten and its sign are there, in dark red";
}

}  // namespace
}  // namespace gridwell
