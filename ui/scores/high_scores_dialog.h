// SPDX-License-Identifier: GPL-3.0-or-later
// The High Scores window: the table of the five best totals, and the place
// where a player who earned one types a name.
//
// The window decides nothing itself. Opening asks LoadHighScoresWindow what
// to show (display mode, or entry mode when HighScoreRank is set); OK hands
// the name box to HighScoresOk and Clear, once confirmed, calls
// HighScoresClear; the model's HighScoreState and the file carry the answer
// back to the game.
//
// It is modal to the main window and stays until the player answers: OK,
// Clear, or Escape, which closes it without saving and leaves a pending
// entry pending, to be offered again the next time it opens. Turning to the
// main window does not close it, and the main window takes no command while
// it is open, so nothing there (a new game) can drop an entry the player has
// not answered.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <cstdint>
#include <string>

#include "storage/high_score_file.h"
#include "storage/high_scores.h"

namespace gridwell {

class ScoreTable;

class HighScoresDialog final : public QDialog {
  public:
    // `appFolder` ends in "/" and holds the banner and, unless `tableFolder`
    // names another folder (ending in "/"), "quadix.dat"; `chosenGameNumber`
    // is shown in the name box; `mainWindow` (may be null) is the window
    // this one is placed against, belongs to and is modal to. `state`
    // outlives the window.
    HighScoresDialog(HighScoreState& state, const std::string& appFolder, int32_t chosenGameNumber,
                     QWidget* mainWindow, const std::string& tableFolder = {});

    // What a screen reader says with the window and its name box besides
    // their names: the game's results when the end of a game opens it.
    void SetNote(const QString& note);

    // The row 1..5 being entered, 0 in display mode.
    int EntryRow() const { return entryRow_; }

    // Fills the window from the state and the file, places it beside the
    // main window, shows it and gives the keyboard a visible focus: the name
    // box in entry mode, OK in display mode.
    void Open();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void ShowView(const HighScoreView& view);
    void OnOk();
    void OnClear();

    HighScoreState& state_;
    HighScoreFile file_;
    int32_t chosenGameNumber_;
    QWidget* mainWindow_;
    int entryRow_ = 0;
    ScoreTable* table_ = nullptr;
    std::array<QLineEdit*, kHighScoreRows> nameBoxes_{};
    QPushButton* ok_ = nullptr;
    QPushButton* clear_ = nullptr;
};

// Opens the High Scores window over `mainWindow`: in entry mode when an entry
// is pending (HighScoreRank set), else in display mode. The end of a game
// calls it once CheckHighScore has given a place (stored in HighScoreRank),
// and the High Scores menu item calls it. It returns at once; the window
// deletes itself when it closes. A High Scores window already open over
// `mainWindow` is closed first, so the new one always shows the current
// state and is the only one. The reference lasts until the window closes.
// `note` (SetNote) is set before the window takes the keyboard, so that a
// screen reader says it as the window comes up.
HighScoresDialog& OpenHighScoresWindow(HighScoreState& state, const std::string& appFolder,
                                       int32_t chosenGameNumber, QWidget* mainWindow,
                                       const std::string& tableFolder = {},
                                       const QString& note = {});

}  // namespace gridwell
