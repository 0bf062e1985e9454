// SPDX-License-Identifier: GPL-3.0-or-later
// frmStatistics: the player's figures over the games played, the results
// against the computer at each strength, a chart of the last games, and
// Reset (after a confirmation whose default is No). It opens with the keys on
// Close, the default button; Enter, Escape or Close hides it; the main window
// keeps it and refreshes it whenever the statistics change. Each value is
// read by assistive technology with its caption ("Games finished: 3").
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <string>
#include <vector>

#include "engine/strength.h"
#include "storage/statistics_file.h"
#include "ui/statistics/statistics_chart.h"

namespace gridwell {

inline constexpr const char* kStatisticsFormName = "frmStatistics";
inline constexpr const char* kStatisticsCaption = "Gridwell - Statistics";
inline constexpr const char* kResetStatisticsPrompt =
    "Clear all the statistics? This cannot be undone.";

class frmStatistics final : public QDialog {
  public:
    // `file` outlives the window; `mainWindow` is the window it belongs to.
    frmStatistics(StatisticsFile& file, QWidget* mainWindow);

    // Shows the figures as the file holds them now.
    void Refresh();
    // Asks first (ConfirmDestructive); on Yes clears every figure and writes
    // the file.
    void OnReset();

    // The value shown for the figure `name` (StatisticsFigures' names), or
    // nullptr. Its accessible name is FigureSpeech of the name and the value.
    QLabel* FigureLabel(const std::string& name) const;
    QLabel* ResultsLabel(int strength) const { return results_[strength]; }
    QLabel* NoteLabel() const { return note_; }
    StatisticsChart* Chart() const { return chart_; }
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdClose = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    StatisticsFile& file_;
    std::vector<QLabel*> figures_;
    std::array<QLabel*, kStrengthLevels> results_{};
    QLabel* note_ = nullptr;
    StatisticsChart* chart_ = nullptr;
};

}  // namespace gridwell
