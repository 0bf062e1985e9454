// SPDX-License-Identifier: GPL-3.0-or-later
// One game on the main window: placing the card in hand, the end of the game
// after the sixteenth card, taking a placement back, and starting a game.
//
// The computer's search runs on a thread of its own, so nothing here waits
// for it: starting a game starts a search and returns, and the end of a game
// stops it and reads its frozen results.
#include <string>

#include "platform/window/events.h"
#include "storage/high_score_file.h"
#include "storage/high_scores.h"
#include "ui/board/board_names.h"
#include "ui/board/board_painting.h"
#include "ui/frm_quadix.h"
#include "ui/services/sound_effects.h"

namespace gridwell {
namespace {

// Where FinishGame has parts of the window repainted at once.
constexpr QRect kThinkingSpot(410, 40, 120, 120);

int TagValue(const win::PictureBox& box) {
    return std::stoi(box.Tag);
}

}  // namespace

void frmQuadix::PlaceNextCard(GridPosition position) {
    if (!cmdGrid(position).Visible()) {
        return;
    }
    cmdDefault->SetFocus();
    if (mnuSounds->Checked() && !resuming_) {
        PlaySoundEffect(program_, WaveFile::PutCard);
    }
    // Hiding the button uncovers the square; the repaint that follows draws
    // the card placed there.
    cmdGrid(position).SetVisible(false);
    GameState& state = program_.State;
    state.PlaceCard(position);
    if (state.CardIndex < kSquares) {
        DrawCardInHand();
        // The square's repaint keeps to the square and would leave the
        // previews showing the card now in hand.
        DrawCheatPreviews(*this);
        if (!mnuUndo->Enabled()) {
            mnuUndo->SetEnabled(true);
        }
        NameBoard(*this);
        FocusAfterPlacement(position);
        NoteCardsPlaced();
        return;
    }
    FinishGame();
    NameBoard(*this);
    AnnounceTotals();
    FocusAfterPlacement(position);
}

void frmQuadix::UndoLastMove() {
    GameState& state = program_.State;
    const MoveRecord move = state.TakeBackLastCard();
    cmdGrid(move.Position).SetVisible(true);
    NameBoard(*this);
    FocusSquare(move.Position);
    if (mnuSounds->Checked()) {
        PlayUndoSound(program_);
    }
    DrawCardInHand();
    if (state.MoveCount == 0) {
        mnuUndo->SetEnabled(false);
    }
    PaintBoard(*this);
    NoteCardsPlaced();
}

void frmQuadix::FinishGame() {
    GameState& state = program_.State;
    imgDrag->SetEnabled(false);
    program_.Deckpix.ckCardDraw(hDC(), kStarterX, kStarterY, state.DeckOrder[kSquares], kFaceMode,
                                kTableColour);
    Client().RepaintRect(
        QRect(SquareLeft[0], SquareTop[0], cmdGrid(0).Width(), cmdGrid(0).Height()));
    // The sixteenth card would otherwise stay drawn where the card in hand
    // lies, though no card is in hand any more.
    Client().RepaintRect(QRect(kHandCardX, kHandCardY, kCardWidth, kCardHeight));
    if (mnuOptionsShowComputerThinking->Checked()) {
        Client().RepaintRect(kThinkingSpot);
    }
    if (mnuCheatsShowStarter->Checked()) {
        Client().RepaintRect(kStarterPreview);
    }
    mnuUndo->SetEnabled(false);
    state.TurnStarter();
    ShowHandScores(*this);
    pctScoreHelp->SetVisible(true);
    lblGameHelp->SetVisible(false);
    int total = 0;
    for (int k = 0; k < kHands; ++k) {
        total += TagValue(pctRow(k)) + TagValue(pctCol(k));
    }
    if (state.StarterRank == 11) {
        total += 2;
        HeelsNoteShown = true;
        PaintBoard(*this);
    }
    StopSearch();
    CountFinishedGame(total);
    for (int k = 1; k <= kMoves; ++k) {
        state.PlayerSolution[k] = state.MoveLog[k].Position;
    }
    win::LetWaitingEventsRun();
    optShowSolution(0).SetCaption(" Your Score = " + std::to_string(total));
    CaptionComputerResult();
    CaptionBestResult();
    lblClickForScore->SetVisible(true);
    HideThinkingWindow();
    HighScoreFile file(program_.HighScoreTableFolder());
    const HighScoreCheck check =
        CheckHighScore(program_.HighScores, file, static_cast<int16_t>(total));
    if (check.Place != 0) {
        program_.HighScores.HighScoreRank = check.Place;
        if (mnuSounds->Checked()) {
            PlaySoundEffect(program_, WaveFile::HiScore);
        }
        OpenHighScores();
    }
    optShowSolution(0).SetFontBold(true);
    optShowSolution(1).SetFontBold(false);
    optShowSolution(2).SetFontBold(false);
    optShowSolution(0).SetVisible(true);
    optShowSolution(1).SetVisible(true);
    optShowSolution(2).SetVisible(true);
    if (!check.Problem.empty()) {
        ReportUnreadableHighScores(check.Problem);
    }
}

void frmQuadix::StartGame(GameKind kind, int32_t chosenGameNumber) {
    GameState& state = program_.State;
    const bool historyEntry = kind == GameKind::HistoryEntry;
    if (!historyEntry) {
        StopSearch();
        win::LetWaitingEventsRun();
    }
    state.GameNumberChosen = kind == GameKind::SelectGame || historyEntry;
    if (state.GameNumberChosen) {
        state.ChosenGameNumber = chosenGameNumber;
    }
    HeelsNoteShown = false;
    state.ResetGame(kind != GameKind::Replay);
    NoteGameStarted();

    for (int i = 0; i < kHands; ++i) {
        pctRow(i).SetVisible(false);
        pctCol(i).SetVisible(false);
    }
    pctScoreHelp->SetVisible(false);
    lblGameHelp->SetVisible(true);
    lblClickForScore->SetVisible(false);
    mnuUndo->SetEnabled(false);
    pctScoreBreakdown->SetVisible(false);
    optShowSolution(0).SetVisible(false);
    optShowSolution(1).SetVisible(false);
    optShowSolution(2).SetVisible(false);
    optShowSolution(0).SetFontBold(true);
    optShowSolution(1).SetFontBold(false);
    optShowSolution(2).SetFontBold(false);
    for (int p = 0; p < kSquares; ++p) {
        if (!cmdGrid(p).Visible()) {
            cmdGrid(p).SetVisible(true);
        }
    }
    optShowSolution(0).SetValue(true);
    Client().Refresh();
    state.Board[kHandSquare] = state.DeckOrder[state.CardIndex];
    NameBoard(*this);
    FocusSquare(FirstOpenSquare(OpenSquaresNow()));
    DrawCardInHand();
    imgDrag->SetEnabled(true);
    if (kind != GameKind::Replay) {
        UpdateTitle();
        AddGameToHistory();
    }
    if (!historyEntry) {
        if (mnuOptionsShowComputerThinking->Checked() && !program_.Thinking.Visible()) {
            ShowThinkingWindow();
        }
        win::LetWaitingEventsRun();
    }
    StartSearch();
}

}  // namespace gridwell
