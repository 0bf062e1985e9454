// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's strength and its thinking window, which opens with the
// main window's first activation and follows it when minimised.
#include "ui/frm_quadix.h"
#include "ui/services/message_box.h"

namespace gridwell {
namespace {

constexpr const char* kBelowExpertNote =
    "The computer does its deepest thinking in the Expert strength level.\n"
    "There may not be much to watch at this lower strength level.";

}  // namespace

void frmQuadix::OnComputerStrength(int index) {
    program_.Prefs.ComputerStrength = static_cast<int16_t>(index);
    for (int i = 0; i < kStrengthLevels; ++i) {
        mnuComputerStrength[i]->SetChecked(i == index);
    }
    // The running search keeps the budget it started with.
    if (program_.State.CardIndex != kSquares) {
        TellPlayer(this, QMessageBox::Information, "Change in Computer Strength",
                   "This change will take effect next game.");
    }
}

void frmQuadix::OnShowComputerThinking() {
    mnuOptionsShowComputerThinking->SetChecked(!mnuOptionsShowComputerThinking->Checked());
    ComputerThinking& thinking = program_.Thinking;
    if (mnuOptionsShowComputerThinking->Checked()) {
        if (program_.Prefs.ComputerStrength != kExpert) {
            TellPlayer(this, QMessageBox::Information, "Show Computer Thinking", kBelowExpertNote);
        }
        if (!thinking.Loaded()) {
            thinking.Open();
        }
        thinking.ShowThinking = true;
    } else {
        thinking.ShowThinking = false;
        thinking.Close();
    }
}

void frmQuadix::OnActivateWindow() {
    if (FirstActivationDone) {
        return;
    }
    program_.Thinking.Open();
    program_.Thinking.ShowThinking = true;
    FirstActivationDone = true;
}

void frmQuadix::OnMinimiseOrRestore() {
    program_.Thinking.FollowMainWindow(State() == win::WindowState::Minimized);
}

}  // namespace gridwell
