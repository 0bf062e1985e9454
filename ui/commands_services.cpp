// Sounds, help and the About box.
#include "ui/frm_quadix.h"
#include "ui/services/about_box.h"
#include "ui/services/help_viewer.h"
#include "ui/thinking/frm_show_computer_thinking.h"

namespace gridwell {

void frmQuadix::OnSounds() {
    // The check mark is the setting; shutdown saves it.
    mnuSounds->SetChecked(!mnuSounds->Checked());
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
    if (ThinkingWindowVisible()) {
        OnShowComputerThinking();
        ShowAboutBox(program_.AppFolder, this);
        OnShowComputerThinking();
    } else {
        ShowAboutBox(program_.AppFolder, this);
    }
}

}  // namespace gridwell
