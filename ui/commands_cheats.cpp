// SPDX-License-Identifier: GPL-3.0-or-later
// The move list and the three cheats: none of the cheats changes the game,
// they only show cards of the deal the player would not see yet.
#include "ui/board/board_painting.h"
#include "ui/cheats/frm_peek.h"
#include "ui/frm_quadix.h"
#include "ui/moves/frm_move_list.h"
#include "ui/services/message_box.h"

namespace gridwell {
void frmQuadix::OnMoveList() {
    const GameState& state = program_.State;
    if (state.CardIndex == 0) {
        TellPlayer(this, QMessageBox::Information, "Move List", "No moves have been made yet.");
        return;
    }
    if (state.CardIndex == kSquares) {
        TellPlayer(this, QMessageBox::Information, "Move List",
                   "The game is over.  Undo is not allowed at this point in the game.");
        return;
    }
    const int16_t choice = ShowMoveList(state, *this);
    if (choice == 0) {
        return;
    }
    // Each undo takes back one card with all its effects (and its sound).
    while (state.MoveCount > choice) {
        UndoLastMove();
    }
}

void frmQuadix::OnShowStarterCard() {
    const bool on = !mnuCheatsShowStarter->Checked();
    mnuCheatsShowStarter->SetChecked(on);
    if (on) {
        DrawStarterPreview(*this);
    } else {
        Client().RepaintRect(kStarterPreview);
    }
}

void frmQuadix::OnPreviewNextCard() {
    const bool on = !mnuCheatsPreviewNextCard->Checked();
    mnuCheatsPreviewNextCard->SetChecked(on);
    const bool gameOver = program_.State.CardIndex == kSquares;
    if (!on) {
        if (gameOver) {
            // The turned starter lies on the deck: a plain back would hide it.
            Client().RepaintRect(QRect(kStarterX, kStarterY, kCardWidth, kPreviewCardHeight));
        } else {
            program_.Deckpix.ckCardDraw(hDC(), kStarterX, kStarterY, CardBack(), kBackMode,
                                        kTableColour);
        }
        return;
    }
    if (gameOver) {
        TellPlayer(
            this, QMessageBox::Information, "Preview Next Card",
            "The game is over. This feature will take effect at the start of the next game.");
        return;
    }
    DrawNextCardPreview(*this);
}

void frmQuadix::OnShowRemainingCards() {
    if (program_.State.CardIndex == kSquares) {
        TellPlayer(this, QMessageBox::Warning, "Show Remaining Cards",
                   "All the cards have been played.");
        return;
    }
    OpenPeekWindow(program_.State, program_.Deckpix, *this);
}

}  // namespace gridwell
