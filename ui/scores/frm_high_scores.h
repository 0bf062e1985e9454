// SPDX-License-Identifier: GPL-3.0-or-later
// frmHighScores: the table of the five best totals, and the place where a
// player who earned one types a name.
//
// The window decides nothing itself. Loading asks LoadHighScoresWindow what
// to show (display mode, or entry mode when HighScoreRank is set); OK hands
// the name box to HighScoresOk and Clear, once confirmed, calls
// HighScoresClear. It is modeless and closes as soon as another window takes
// over, without saving: a pending entry stays in the HighScoreState and is
// offered again the next time the window opens.
#pragma once

#include <QMessageBox>
#include <QWidget>

#include <cstdint>
#include <string>

#include "platform/window/control_array.h"
#include "platform/window/controls.h"
#include "platform/window/form.h"
#include "storage/high_score_file.h"
#include "storage/high_scores.h"

namespace gridwell {

inline constexpr const char* kHighScoresFormName = "frmHighScores";

class frmHighScores final : public win::Form {
  public:
    // `appFolder` ends in "/" and holds the window's pictures and, unless
    // `tableFolder` names another folder (ending in "/"), "quadix.dat";
    // `chosenGameNumber` is shown in the name box; `mainWindow` (may be null)
    // is the window this one is placed against and belongs to.
    frmHighScores(HighScoreState& state, const std::string& appFolder, int32_t chosenGameNumber,
                  QWidget* mainWindow, const std::string& tableFolder = {});

    win::Image* imgHighScore = nullptr;
    // Holds the place, name and score labels, which assistive technology
    // reads as a table of five rows; it covers the whole window.
    QWidget* tblScores = nullptr;
    win::ControlArray<win::Label> lblPlace{"lblPlace"};  // "1." .. "5."
    win::ControlArray<win::Label> lblName{"lblName"};
    win::ControlArray<win::TextBox> txtName{"txtName"};
    win::ControlArray<win::Label> lblScore{"lblScore"};
    win::CommandButton* cmdOK = nullptr;
    win::CommandButton* cmdClear = nullptr;

    // The row 1..5 being entered, 0 in display mode.
    int EntryRow() const { return entryRow_; }

    // Load: shows the window beside the main window and fills it.
    void LoadWindow();
    void OnOK();
    void OnClear();
    void OnDeactivateWindow();

  private:
    void DesignControls(const std::string& appFolder);
    void DesignRow(int row);
    void ShowView(const HighScoreView& view);
    // A message box over this window, which stays open while the player
    // answers it.
    QMessageBox::StandardButton AskPlayer(QMessageBox::Icon icon, const std::string& title,
                                          const std::string& text,
                                          QMessageBox::StandardButtons buttons = QMessageBox::Ok);

    HighScoreState& state_;
    HighScoreFile file_;
    int32_t chosenGameNumber_;
    QWidget* mainWindow_;
    int entryRow_ = 0;
    bool askingPlayer_ = false;
};

// Opens the High Scores window over `mainWindow`: in entry mode when an entry
// is pending (HighScoreRank set), else in display mode. The end of a game
// calls it once CheckHighScore has given a place (stored in HighScoreRank),
// and the High Scores menu item calls it. A High Scores window already open
// is closed first, so the new one always shows the current state. The window
// deletes itself when it closes; the returned reference lasts until then.
frmHighScores& OpenHighScoresWindow(HighScoreState& state, const std::string& appFolder,
                                    int32_t chosenGameNumber, QWidget* mainWindow,
                                    const std::string& tableFolder = {});

}  // namespace gridwell
