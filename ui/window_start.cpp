#include "ui/window_start.h"

#include "game/deal.h"
#include "platform/window/events.h"
#include "scoring/display/board_painting.h"

namespace gridwell {

std::string TitleFor(int32_t gameNumber) {
    return std::string(kProductName) + " - [Game #" + std::to_string(gameNumber) + "]";
}

void OpenWithDealtGame(frmQuadix& window, int32_t gameNumber) {
    GameState& state = window.Game();
    state.Board.fill(0);
    state.ResetTallies();
    for (int i = 0; i < kHands; ++i) {
        window.pctRow(i).SetPicture(window.pctRowPicture->Picture());
        window.pctCol(i).SetPicture(window.pctColPicture->Picture());
    }
    window.pctScoreHelp->SetPicture(window.pctSmallButtonPicture->Picture());
    window.lblGameHelp->SetBackStyle(win::BackStyle::Transparent);
    window.lblGameHelp->SetVisible(true);

    state.GameNumberChosen = gameNumber != 0;
    state.ChosenGameNumber = gameNumber;
    state.ResetGame(true);
    for (int i = 0; i < kHands; ++i) {
        window.pctRow(i).SetVisible(false);
        window.pctCol(i).SetVisible(false);
    }
    window.pctScoreHelp->SetVisible(false);
    window.mnuUndo->SetEnabled(false);

    window.Show();
    window.BuildGrid();
    state.Board[kHandSquare] = state.DeckOrder[state.CardIndex];
    window.Deckpix().ckCardDraw(window.hDC(), kHandCardX, kHandCardY, state.Board[kHandSquare],
                                kFaceMode, kTableColour);
    window.SetDefaultButton(window.cmdDefault);
    window.SetCaption(TitleFor(state.ChosenGameNumber));
    win::LetWaitingEventsRun();
}

}  // namespace gridwell
