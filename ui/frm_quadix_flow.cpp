// Placing, undoing and ending a game on the main window: plain stand-ins
// that drive the model and the board painting, so that the window can be
// played and looked at before the full game flow (sounds, the computer's
// search, high scores) takes these three over.
#include "scoring/display/board_painting.h"
#include "ui/frm_quadix.h"

namespace gridwell {

void frmQuadix::PlaceNextCard(GridPosition position) {
    if (!cmdGrid(position).Visible()) {
        return;
    }
    cmdDefault->SetFocus();
    // Hiding the button uncovers the square; the repaint that follows draws
    // the card placed there.
    cmdGrid(position).SetVisible(false);
    GameState& state = program_.State;
    state.PlaceCard(position);
    if (state.CardIndex < kSquares) {
        DrawCardInHand();
        if (!mnuUndo->Enabled()) {
            mnuUndo->SetEnabled(true);
        }
        return;
    }
    FinishGame();
}

void frmQuadix::UndoLastMove() {
    GameState& state = program_.State;
    const MoveRecord move = state.TakeBackLastCard();
    cmdGrid(move.Position).SetVisible(true);
    DrawCardInHand();
    if (state.MoveCount == 0) {
        mnuUndo->SetEnabled(false);
    }
    PaintBoard(*this);
}

void frmQuadix::FinishGame() {
    GameState& state = program_.State;
    imgDrag->SetEnabled(false);
    program_.Deckpix.ckCardDraw(hDC(), kStarterX, kStarterY, state.DeckOrder[kSquares], kFaceMode,
                                kTableColour);
    // The last card placed is still drawn where the card in hand lies, though
    // no card is in hand any more: clear it away.
    win::RepaintRect(*this, kHandCardX, kHandCardY, kHandCardX + kCardWidth,
                     kHandCardY + kCardHeight);
    mnuUndo->SetEnabled(false);
    state.TurnStarter();
    int total = 0;
    for (int16_t hand = 1; hand <= kHands; ++hand) {
        for (HandKind kind : {HandKind::Row, HandKind::Column}) {
            win::PictureBox& box = kind == HandKind::Row ? pctRow(hand - 1) : pctCol(hand - 1);
            const int16_t points = ScoreHand(state, kind, hand);
            DrawBoxText(box, ScoreText(points));
            box.Tag = ScoreText(points);
            total += points;
        }
    }
    pctScoreHelp->SetVisible(true);
    DrawBoxText(*pctScoreHelp, "?");
    lblGameHelp->SetVisible(false);
    if (state.StarterRank == 11) {
        total += 2;
        HeelsNoteShown = true;
        PaintBoard(*this);
    }
    for (int k = 1; k <= kMoves; ++k) {
        state.PlayerSolution[k] = state.MoveLog[k].Position;
    }
    optShowSolution(0).SetCaption(" Your Score = " + std::to_string(total));
    optShowSolution(1).SetCaption("Computer Score = " + std::to_string(program_.ComputerBestScore));
    lblClickForScore->SetVisible(true);
    optShowSolution(0).SetFontBold(true);
    optShowSolution(1).SetFontBold(false);
    optShowSolution(0).SetVisible(true);
    optShowSolution(1).SetVisible(true);
}

}  // namespace gridwell
