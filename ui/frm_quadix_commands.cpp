// The menu commands and control events of the main window whose work lives
// with other parts of the game. Each has its handler here, reached from its
// menu item or control, so that part only fills the body in.
#include "ui/frm_quadix.h"

namespace gridwell {

// Starting games.
void frmQuadix::OnNewGame() {}
void frmQuadix::OnSelectGame() {}
void frmQuadix::OnReplay() {}
void frmQuadix::OnGameHistory(int /*index*/) {}

// Leaving the program: the same sequence as closing the window.
void frmQuadix::OnExit() {}

// The move list window.
void frmQuadix::OnMoveList() {}

// The computer's strength and its thinking window.
void frmQuadix::OnComputerStrength(int /*index*/) {}
void frmQuadix::OnShowComputerThinking() {}

// Sounds, high scores, help and the About box.
void frmQuadix::OnSounds() {}
void frmQuadix::OnHighScores() {}
void frmQuadix::OnHelpContents() {}
void frmQuadix::OnHowToPlay() {}
void frmQuadix::OnCribbageScoringRules() {}
void frmQuadix::OnAbout() {}

// The cheats.
void frmQuadix::OnShowStarterCard() {}
void frmQuadix::OnPreviewNextCard() {}
void frmQuadix::OnShowRemainingCards() {}

// The score breakdown: a click on a hand's box shows its count in the panel,
// pointing at it puts the count in the box's tooltip.
void frmQuadix::OnScoreBoxClick(HandKind /*kind*/, int /*index*/) {}
void frmQuadix::OnScoreBoxMouseMove(HandKind /*kind*/, int /*index*/) {}
void frmQuadix::OnBreakdownPanelPaint() {}

void frmQuadix::OnScoreHelpClick() {
    OnCribbageScoringRules();
}

void frmQuadix::OnScoreHelpMouseMove() {
    if (pctScoreHelp->Visible()) {
        pctScoreHelp->SetMouseIcon(MouseIcon());
        pctScoreHelp->SetMousePointer(win::MousePointer::Custom);
    }
}

// Window events: the first activation opens the computer's window, minimising
// takes it along, and closing the window shuts the program down.
void frmQuadix::OnActivateWindow() {}
void frmQuadix::OnMinimiseOrRestore() {}
void frmQuadix::OnUnloadWindow() {
    WindowUnloading = true;
}

}  // namespace gridwell
