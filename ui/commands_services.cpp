// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds, help and the About box.
#include "ui/backs/card_back_dialog.h"
#include "ui/board/board_painting.h"
#include "ui/frm_quadix.h"
#include "ui/services/about_box.h"
#include "ui/services/help_viewer.h"

namespace gridwell {

void frmQuadix::OnSounds() {
    // The check mark is the setting; shutdown saves it.
    mnuSounds->SetChecked(!mnuSounds->Checked());
}

void frmQuadix::OnCardBack() {
    const int16_t chosen = ShowCardBackChoice(program_.Deckpix, CardBack(), *this);
    if (chosen == 0) {
        return;
    }
    // Shutdown saves it with the other preferences.
    program_.Prefs.CardBack = chosen;
    // The whole deck, the starter or next-card corner lying on it included.
    Client().RepaintRect(QRect(kDeckLeft, kDeckTop, kDeckWidth, kDeckHeight));
}

void frmQuadix::OnHelpContents() {
    ShowHelpTopic(program_, kHelpContents);
}

void frmQuadix::OnHowToPlay() {
    ShowHelpTopic(program_, kHelpHowToPlay);
}

void frmQuadix::OnCribbageScoringRules() {
    ShowHelpTopic(program_, kHelpScoringRules);
}

void frmQuadix::OnAbout() {
    // A topmost window would stand over the modal box: put it away while
    // the box is up, and bring it back (with its usual note below Expert).
    if (program_.Thinking.Visible()) {
        OnShowComputerThinking();
        ShowAboutBox(program_.AppFolder, *this, MouseIcon());
        OnShowComputerThinking();
    } else {
        ShowAboutBox(program_.AppFolder, *this, MouseIcon());
    }
}

}  // namespace gridwell
