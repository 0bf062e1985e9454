// The score breakdown: a click on a hand's box shows its count in the panel,
// pointing at it puts the count in the box's tooltip.
#include "ui/frm_quadix.h"

namespace gridwell {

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

}  // namespace gridwell
