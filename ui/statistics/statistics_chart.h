// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the last games: the player's totals and the computer's, oldest
// on the left and spread over the whole width, as two lines over a scale of
// whole numbers, with a legend. It draws whatever it was last given and keeps
// no other state. Assistive technology finds it as a chart that Tab reaches,
// its description giving every total in words (ChartSummary).
#pragma once

#include <QWidget>

#include <deque>

#include "storage/game_statistics.h"

namespace gridwell {

inline constexpr QRgb kPlayerLineColour = 0xff1f5fbf;
inline constexpr QRgb kComputerLineColour = 0xffc0392b;

class StatisticsChart final : public QWidget {
  public:
    explicit StatisticsChart(QWidget* parent = nullptr);

    void SetGames(const std::deque<FinishedGame>& games);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::deque<FinishedGame> games_;
};

}  // namespace gridwell
