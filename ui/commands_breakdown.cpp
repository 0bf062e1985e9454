// SPDX-License-Identifier: GPL-3.0-or-later
// The score breakdown: a click on a hand's box shows its count in the panel,
// pointing at it puts the count's categories in the box's tooltip.
//
// Both fill the one breakdown buffer, so a later repaint of the panel shows
// the hand last pointed at, under its pointing header.
#include "ui/board/breakdown_panel.h"
#include "ui/frm_quadix.h"

namespace gridwell {
namespace {

void CountHand(Program& program, HandKind kind, int index, BreakdownUse use) {
    PrepareBreakdown(program.Breakdown, BreakdownHeader(kind, index, use));
    ScoreHand(program.State, kind, static_cast<int16_t>(index + 1), true, program.Breakdown);
}

}  // namespace

void frmQuadix::OnScoreBoxClick(HandKind kind, int index) {
    // The thinking window would cover the panel.
    HideThinkingWindow();
    SetMousePointer(win::MousePointer::Hourglass);
    CountHand(program_, kind, index, BreakdownUse::Panel);
    if (pctScoreBreakdown->Visible()) {
        OnBreakdownPanelPaint();
    } else {
        pctScoreBreakdown->SetVisible(true);
    }
    SetMousePointer(win::MousePointer::Default);
}

void frmQuadix::OnScoreBoxMouseMove(HandKind kind, int index) {
    win::PictureBox& box = kind == HandKind::Row ? pctRow(index) : pctCol(index);
    if (!box.Visible()) {
        return;
    }
    box.SetMouseIcon(MouseIcon());
    box.SetMousePointer(win::MousePointer::Custom);
    CountHand(program_, kind, index, BreakdownUse::Tooltip);
    box.SetToolTipText(BuildScoreTooltip(program_.Breakdown));
}

void frmQuadix::OnBreakdownPanelPaint() {
    pctScoreBreakdown->Cls();
    DrawBreakdownPanel(*pctScoreBreakdown, program_.Breakdown);
    pctScoreBreakdown->SetAccessibleName(BreakdownText(program_.Breakdown));
}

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
