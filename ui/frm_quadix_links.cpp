// The main window's calls into the other parts of the game, kept in one
// place so that the game flow, start-up and shutdown read as their steps.
#include "storage/preferences.h"
#include "ui/frm_quadix.h"
#include "ui/preference_menus.h"
#include "ui/scores/frm_high_scores.h"
#include "ui/services/help_viewer.h"

namespace gridwell {

void frmQuadix::SetHelpFile() {
    program_.HelpFilePath = program_.AppFolder + kHelpFileName;
}

void frmQuadix::LoadPreferences() {
    QuadixPreferenceMenus menus(*this);
    ReadPreferences(program_.Prefs, menus);
}

void frmQuadix::AddGameToHistory() {
    QuadixPreferenceMenus menus(*this);
    AddCurrentGameToHistoryArrayAndMenu(program_.State.GameNumber, program_.Prefs, menus);
}

void frmQuadix::SavePreferences() {
    QuadixPreferenceMenus menus(*this);
    WritePreferences(program_.Prefs, menus);
}

void frmQuadix::StartSearch() {
    if (program_.Search) {
        program_.Search->StartComputerSearch(program_.State.GameNumber,
                                             program_.Prefs.ComputerStrength);
    }
}

void frmQuadix::StopSearch() {
    if (program_.Search) {
        program_.Search->StopComputerSearch();
    }
}

void frmQuadix::ShowThinkingWindow() {
    program_.Thinking.Open();
}

void frmQuadix::HideThinkingWindow() {
    if (program_.Thinking.Visible()) {
        program_.Thinking.Hide();
    }
}

void frmQuadix::CloseThinkingWindow() {
    program_.Thinking.Close();
}

void frmQuadix::OpenHighScores() {
    OpenHighScoresWindow(program_.HighScores, program_.AppFolder, program_.State.ChosenGameNumber,
                         this, program_.HighScoreTableFolder());
}

void frmQuadix::CloseHelpViewer() {
    CloseHelp(program_);
}

}  // namespace gridwell
