// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's calls into the other parts of the game, kept in one
// place so that the game flow, start-up and shutdown read as their steps.
#include "storage/preferences.h"
#include "ui/frm_quadix.h"
#include "ui/preference_menus.h"
#include "ui/scores/high_scores_dialog.h"
#include "ui/services/help_viewer.h"
#include "ui/services/message_box.h"

namespace gridwell {
namespace {

// Tells the player of a failed read or write once: the flag sits in Program, so LoadPreferences
// and SavePreferences share it, and a failed read followed by a failed write brings one box, not
// two.
void ReportPreferencesProblem(QWidget* window, Program& program, const FileOutcome& outcome,
                              const char* what) {
    if (outcome || program.PreferencesProblemShown) {
        return;
    }
    // Set before TellPlayer runs, so a failure reported while the box is still up opens no second
    // one.
    program.PreferencesProblemShown = true;
    TellPlayer(window, QMessageBox::Warning, kPreferencesProblemTitle,
               QString::fromStdString(std::string(what) + "\n\n" + outcome.Reason));
}

}  // namespace

void frmQuadix::SetHelpFile() {
    program_.HelpFilePath = program_.AppFolder + kHelpFileName;
}

void frmQuadix::LoadPreferences() {
    // The menus object is built on this window for the one call and goes when the method returns;
    // AddGameToHistory and SavePreferences do the same.
    QuadixPreferenceMenus menus(*this);
    ReportPreferencesProblem(this, program_, ReadPreferences(program_.Prefs, menus),
                             kPreferencesNotRead);
}

void frmQuadix::AddGameToHistory() {
    QuadixPreferenceMenus menus(*this);
    AddCurrentGameToHistoryArrayAndMenu(program_.State.GameNumber, program_.Prefs, menus);
}

void frmQuadix::SavePreferences() {
    QuadixPreferenceMenus menus(*this);
    ReportPreferencesProblem(this, program_, WritePreferences(program_.Prefs, menus),
                             kPreferencesNotSaved);
}

void frmQuadix::StartSearch() {
    // Every search starts a game: its best arrangement is sought beside it.
    program_.BestPossible.Request(program_.State.GameNumber, program_.State.DeckOrder);
    // Search may be null. The request above goes out all the same, so the best arrangement is
    // sought even without a computer search.
    if (program_.Search) {
        program_.Search->StartComputerSearch(program_.State.GameNumber,
                                             program_.Prefs.ComputerStrength);
    }
}

// Ends the computer's search only; the request StartSearch made to BestPossible is not touched.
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

void frmQuadix::ReportUnreadableHighScores(const std::string& reason) {
    if (unreadableHighScoresReported_) {
        return;
    }
    // Kept in the window rather than in Program, so there is one report per window object; raised
    // before the box for the same reason as the preferences flag.
    unreadableHighScoresReported_ = true;
    TellPlayer(this, QMessageBox::Warning, kHighScoresCaption,
               QString::fromStdString(std::string(kHighScoresNotRead) + "\n\n" + reason));
}

void frmQuadix::CloseHelpViewer() {
    CloseHelp(program_);
}

}  // namespace gridwell
