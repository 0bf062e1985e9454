// SPDX-License-Identifier: GPL-3.0-or-later
// The move list and the three cheats: none of the cheats changes the game,
// they only show cards of the deal the player would not see yet.
#include "platform/window/dialogs.h"
#include "ui/board/board_painting.h"
#include "ui/cheats/remaining_cards_window.h"
#include "ui/frm_quadix.h"
#include "ui/moves/move_list_dialog.h"

namespace gridwell {
void frmQuadix::OnMoveList() {
    const GameState& state = program_.State;
    if (state.CardIndex == 0) {
        win::MsgBox("No moves have been made yet.", win::MsgBoxButtons::Ok,
                    win::MsgBoxIcon::Information, "Move List");
        return;
    }
    if (state.CardIndex == kSquares) {
        win::MsgBox("The game is over.  Undo is not allowed at this point in the game.",
                    win::MsgBoxButtons::Ok, win::MsgBoxIcon::Information, "Move List");
        return;
    }
    const int16_t choice = ShowMoveList(state, *this, MouseIcon());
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
        win::MsgBox(
            "The game is over. This feature will take effect at the start of the next game.",
            win::MsgBoxButtons::Ok, win::MsgBoxIcon::Information, "Preview Next Card");
        return;
    }
    DrawNextCardPreview(*this);
}

void frmQuadix::OnShowRemainingCards() {
    if (program_.State.CardIndex == kSquares) {
        win::MsgBox("All the cards have been played.", win::MsgBoxButtons::Ok,
                    win::MsgBoxIcon::Exclamation, "Show Remaining Cards");
        return;
    }
    OpenRemainingCards(program_.State, program_.Deckpix, *this);
}

}  // namespace gridwell
