// SPDX-License-Identifier: GPL-3.0-or-later
// The score breakdown: the note a click on a score box opens, the tooltip
// pointing at a box gives, and how the note draws a hand's lines.
#include <gtest/gtest.h>

#include <QTest>

#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/text.h"
#include "tests/support/application.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/board/breakdown_panel.h"
#include "ui/scores/high_scores_dialog.h"

namespace gridwell {
namespace {

constexpr uint32_t kPanelColour = 0xE0FFFF;  // pale yellow, as 0x00BBGGRR
// Between the pins and the frame the keys draw: where the note is its own.
constexpr int kClearLeft = 32;
constexpr int kClearWidth = 216 - 32;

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

class BreakdownPanel : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        known_ = FindKnownGame();
        Open(known_.game);
        PlaceInReadingOrder();
        // The first game into an empty table earns a place: its High Scores
        // window, modal to the board, waits for an answer first.
        QCoreApplication::processEvents();
        if (auto* scores = FindChildWindow<HighScoresDialog>(Window())) {
            scores->reject();
        }
    }

    static QRect Box(Hand hand) {
        return hand.kind == HandKind::Row ? RowBoxRect(hand.index) : ColumnBoxRect(hand.index);
    }
    void PointAt(Hand hand) { QTest::mouseMove(&Table(), Box(hand).topLeft() + QPoint(10, 10)); }
    void ClickOn(Hand hand) { Click(Box(hand).topLeft() + QPoint(10, 10)); }
    std::string Tooltip() { return BuildScoreTooltip(Table().BreakdownLines()); }

    QImage Panel() { return Screen(kBreakdownRect); }
    // The header as the note draws it: bold Courier New at (0, 5).
    static QImage HeaderStrip(const QImage& panel) {
        return panel.copy(kClearLeft, 5, kClearWidth, 12);
    }
    QImage ExpectedHeader(const std::string& header) const {
        return HeaderStrip(Expected({{0, 5, header, PanelFont("Courier New", true), 0}}));
    }

    KnownGame known_;
};

TEST_F(BreakdownPanel, ClickingColumnBoxThreeShowsItsHeaderInBold) {
    ClickOn({HandKind::Column, 2});
    ASSERT_TRUE(Table().Breakdown());
    const std::string header = "     Column 3 Score Breakdown";
    EXPECT_EQ(Table().BreakdownLines().BreakdownLines[1], header);
    EXPECT_EQ(HeaderStrip(Panel()), ExpectedHeader(header));

    ClickOn({HandKind::Row, 0});
    EXPECT_EQ(Table().BreakdownLines().BreakdownLines[1], "       Row 1 Score Breakdown");
    EXPECT_EQ(HeaderStrip(Panel()), ExpectedHeader("       Row 1 Score Breakdown"));
}

TEST_F(BreakdownPanel, AHandWorthNothingShowsTheHeaderAloneAndAnEmptyTooltip) {
    PointAt(known_.nothing);
    EXPECT_EQ(Tooltip(), "");
    ClickOn(known_.nothing);
    EXPECT_EQ(Table().BreakdownLines().BreakdownLines[2], "\n");
    EXPECT_EQ(Table().BreakdownLines().BreakdownLines[3], "\n");
    EXPECT_EQ(Table().BreakdownLines().NextBreakdownLine, 3);
    const QImage below = Panel().copy(kClearLeft, 20, kClearWidth, 279 - 20 - 8);
    QImage blank(below.size(), below.format());
    blank.fill(kPaleYellow);
    EXPECT_EQ(below, blank) << "the two line feeds draw nothing";
}

TEST_F(BreakdownPanel, AFifteenAndAPairMakeTheTooltip) {
    PointAt(known_.fifteenAndPair);
    EXPECT_EQ(Tooltip(), "Fifteens = 2 points; Pairs = 2 points");
    EXPECT_EQ(Table().cursor().shape(), Qt::BitmapCursor) << "the game's own pointer";
}

TEST_F(BreakdownPanel, PointingAtAnotherBoxThenRepaintingShowsThatHandUnderItsPointingHeader) {
    ClickOn({HandKind::Column, 0});
    PointAt({HandKind::Row, 1});
    Table().repaint();
    EXPECT_EQ(Table().BreakdownLines().BreakdownLines[1], "       Row 2 Score Breakdown");
    EXPECT_EQ(HeaderStrip(Panel()), ExpectedHeader("       Row 2 Score Breakdown"));
}

TEST_F(BreakdownPanel, ClickingABoxHidesTheThinkingWindowFirst) {
    program_.Thinking.Open();
    ASSERT_TRUE(program_.Thinking.Visible());
    ClickOn({HandKind::Row, 3});
    EXPECT_FALSE(program_.Thinking.Visible());
    EXPECT_TRUE(Table().Breakdown());
}

// The drawing alone, on a buffer written by hand.
TEST(BreakdownDrawing, TheTenOfHeartsIsDrawnInDarkRedWithItsSignOnePixelLower) {
    BreakdownBuffer buffer;
    PrepareBreakdown(buffer, "       Row 1 Score Breakdown");
    buffer.NextBreakdownLine = 3;
    buffer.WriteLine("Pairs = 2 points");
    buffer.WriteLine("   10\xA9 10\xA7 ");
    QImage drawn(241, 279, QImage::Format_RGB32);
    drawn.fill(kPaleYellow);
    {
        QPainter painter(&drawn);
        DrawBreakdownPanel(painter, QPoint(0, 0), buffer);
    }

    const gdi::Font mono = PanelFont("Courier New");
    const gdi::Font symbol = PanelFont("Symbol");
    const int h = gdi::TextExtent("sample", mono).height();
    const int cardTop = 7 + 3 * h;  // lines 2, 3 and 4 each one h lower
    const int one = 35 + gdi::TextExtent("1", mono).width();
    const int zero = one + gdi::TextExtent("0", mono).width();
    const int heart = zero + gdi::TextExtent("\xA9", symbol).width();
    // The drawing layer packs a colour as 0x00BBGGRR.
    const QColor dark = kBreakdownRedSuitColour;
    const uint32_t red = dark.red() | (dark.green() << 8) | (dark.blue() << 16);
    const QImage expected = Expected({{one, cardTop, "1", mono, red},
                                      {zero, cardTop, "0", mono, red},
                                      {heart, cardTop + 1, "\xA9", symbol, red}});
    const QRect ten(one, cardTop, heart + gdi::TextExtent("\xA9", symbol).width() - one, h + 1);
    EXPECT_EQ(drawn.copy(ten), expected.copy(ten));
    int redPixels = 0;
    const QRgb ink = dark.rgb();
    for (int y = ten.top(); y <= ten.bottom(); ++y) {
        for (int x = ten.left(); x <= ten.right(); ++x) {
            redPixels += drawn.pixel(x, y) == ink ? 1 : 0;
        }
    }
    EXPECT_GT(redPixels, 20) << "the ten and its sign are there, in dark red";
}

}  // namespace
}  // namespace gridwell
