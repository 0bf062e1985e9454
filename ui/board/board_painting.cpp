// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/board_painting.h"

#include <array>

#include "platform/gdi/gdi.h"
#include "platform/gdi/memory_bitmap.h"
#include "platform/window/events.h"
#include "platform/window/units.h"
#include "scoring/hand_scorer.h"
#include "ui/board/board_names.h"
#include "ui/frm_quadix.h"

namespace gridwell {
namespace {

// Paints the board into the window's surface and fills the score boxes. PaintBoard works in
// layers: the grid, the deck, the starter or the card in hand, the box texts, the note, and the
// cheat previews last, so a later step covers an earlier one. ShowSolutionMouseUp leads to
// ShowArrangement, which places the cards, then scores, then paints. That order matters because
// scoring leaves each box's text in its Tag and the repaint reads it from there.
struct Point {
    int x;
    int y;
};

// The deck: three backs, each a little lower right than the last.
constexpr std::array<Point, 3> kDeck = {{{500, 300}, {502, 302}, {504, 304}}};

void DrawFace(const frmQuadix& window, uint32_t dc, int x, int y, CardCode card) {
    window.Deckpix().ckCardDraw(dc, x, y, card, kFaceMode, kTableColour);
}

}  // namespace

std::string ScoreText(int points) {
    return " " + std::to_string(points);
}

void PaintBoard(frmQuadix& window) {
    if (window.IsUnloading() || !window.IsWindowVisible()) {
        return;
    }
    const GameState& state = window.Game();
    win::Canvas& surface = window.Surface();
    const uint32_t dc = surface.hDC();

    // One open square is enough to clear this. It then decides whether Board[kHandSquare] is drawn
    // as the starter or as the card in hand, and whether previews are drawn.
    bool boardFull = true;
    for (GridPosition p = 0; p < kSquares; ++p) {
        if (window.IsSquareOpen(p)) {
            boardFull = false;
        } else {
            DrawFace(window, dc, window.SquareLeftOf(p), window.SquareTopOf(p), state.Board[p]);
        }
    }
    for (const Point& back : kDeck) {
        window.Deckpix().ckCardDraw(dc, back.x, back.y, window.CardBack(), kBackMode, kTableColour);
    }
    // The starter lies exactly on the third back, at (504, 304), so it has to come after the deck
    // loop or that back would cover it.
    if (boardFull) {
        DrawFace(window, dc, kStarterX, kStarterY, state.Board[kHandSquare]);
    } else {
        DrawFace(window, dc, kHandCardX, kHandCardY, state.Board[kHandSquare]);
    }

    // The first row box answers for all nine. DrawBoxText shows a hidden box, so without this test
    // a repaint would bring hidden boxes up.
    if (window.RowBox(0).Visible()) {
        for (int i = 0; i < kHands; ++i) {
            DrawBoxText(window.RowBox(i), window.RowBox(i).Tag);
            DrawBoxText(window.ColumnBox(i), window.ColumnBox(i).Tag);
        }
        DrawBoxText(window.ScoreHelpBox(), "?");
    }

    if (window.IsHeelsNoteShown()) {
        surface.SetFontName("MS Serif");
        surface.SetFontSize(8);
        surface.SetForeColor(win::kWhite);
        surface.SetCurrentX(kHeelsNoteX);
        surface.SetCurrentY(kHeelsNoteY);
        surface.Print(kHeelsNote);
    }

    // On a full board the next-card preview would land on the starter, since both are drawn at
    // (504, 304).
    if (!boardFull) {
        DrawCheatPreviews(window);
    }
}

void DrawCheatPreviews(frmQuadix& window) {
    if (window.IsShowStarterChecked()) {
        DrawStarterPreview(window);
    }
    if (window.IsPreviewNextCardChecked()) {
        DrawNextCardPreview(window);
    }
}

void DrawBoxText(win::PictureBox& box, std::string_view text) {
    if (!box.Visible()) {
        box.SetVisible(true);
        win::LetWaitingEventsRun();
    }
    box.Cls();
    win::LetWaitingEventsRun();
    // The position is set after the waiting events have run, so a handler cannot shift it before
    // Print. In a box 40 wide, text 17 wide starts at 11.5.
    box.SetCurrentX((box.ScaleWidth() - box.TextWidth(text)) / 2.0);
    box.SetCurrentY((box.ScaleHeight() - box.TextHeight(text)) / 2.0);
    box.Print(text);
}

void DrawStarterPreview(frmQuadix& window) {
    const uint32_t dc = window.Surface().hDC();
    // ckCardDraw is given no size, so the face is drawn into a bitmap first and shrunk from there.
    // The bitmap's 94 rows cut off the rest of the card.
    gdi::MemoryBitmap card(dc, kCardWidth, kPreviewCardHeight);
    DrawFace(window, card.Dc(), 0, 0, window.Game().DeckOrder[kSquares]);
    gdiStretchBlt(dc, kStarterPreview.x(), kStarterPreview.y(), kStarterPreview.width(),
                  kStarterPreview.height(), card.Dc(), 0, 0, kCardWidth, kPreviewCardHeight);
}

void DrawNextCardPreview(frmQuadix& window) {
    const uint32_t dc = window.Surface().hDC();
    const GameState& state = window.Game();
    // This small bitmap clips the face to its corner. The corner is laid on a back off screen, and
    // the window gets the finished picture in one copy.
    gdi::MemoryBitmap corner(dc, kCornerSize, kCornerSize);
    DrawFace(window, corner.Dc(), 0, 0, state.DeckOrder[state.CardIndex + 1]);
    gdi::MemoryBitmap back(dc, kCardWidth, kPreviewCardHeight);
    window.Deckpix().ckCardDraw(back.Dc(), 0, 0, window.CardBack(), kBackMode, kTableColour);
    gdiBitBlt(back.Dc(), 0, 0, kCornerSize, kCornerSize, corner.Dc(), 0, 0);
    gdiBitBlt(dc, kStarterX, kStarterY, kCardWidth, kPreviewCardHeight, back.Dc(), 0, 0);
}

void ShowArrangement(frmQuadix& window, const Solution& solution) {
    GameState& state = window.Game();
    for (int k = 1; k <= kMoves; ++k) {
        state.PlaceCardFromSolution(solution[k]);
    }
    ShowHandScores(window);
    NameBoard(window);
    PaintBoard(window);
}

void ShowHandScores(frmQuadix& window) {
    const GameState& state = window.Game();
    for (int16_t hand = 1; hand <= kHands; ++hand) {
        for (HandKind kind : {HandKind::Row, HandKind::Column}) {
            win::PictureBox& box =
                kind == HandKind::Row ? window.RowBox(hand - 1) : window.ColumnBox(hand - 1);
            const std::string text = ScoreText(ScoreHand(state, kind, hand));
            DrawBoxText(box, text);
            box.Tag = text;
        }
    }
}

void ShowSolutionMouseUp(frmQuadix& window, int index) {
    for (int button = 0; button < kResultButtons; ++button) {
        window.ResultButton(button).SetFontBold(button == index);
    }
    window.Game().ResetGame(false);
    if (window.BreakdownPanel().Visible()) {
        window.BreakdownPanel().SetVisible(false);
    }
    // Read after the reset, so ResetGame(false) has to leave PlayerSolution intact. An index other
    // than 0 or 1 gives the best arrangement.
    const Solution& solution = index == 0   ? window.Game().PlayerSolution
                               : index == 1 ? window.ComputerSolution()
                                            : window.BestSolution();
    ShowArrangement(window, solution);
}

void ShowSolutionMouseMove(frmQuadix& window, int index) {
    win::OptionButton& button = window.ResultButton(index);
    if (!button.Visible()) {
        return;
    }
    button.SetMouseIcon(window.WindowMouseIcon());
    button.SetMousePointer(win::MousePointer::Custom);
}

}  // namespace gridwell
