// SPDX-License-Identifier: GPL-3.0-or-later
// The five rows of the High Scores window: a place, a name and a score per
// row, each a label at its designed pixel place. Assistive technology reads
// the whole as a table of five rows and three columns ("Place", "Name",
// "Score") whose cells are named by what they show.
#pragma once

#include <QLabel>
#include <QWidget>

#include <array>

#include "storage/high_score_record.h"

namespace gridwell {

class ScoreTable final : public QWidget {
  public:
    enum Column { kPlace, kName, kScore, kColumns };

    // Covers `parent` from its top-left corner, so that the cells' places
    // are the window's own coordinates. The places read "1." to "5.".
    explicit ScoreTable(QWidget* parent);

    // Row 0..4, column as above.
    QLabel& Cell(int row, Column column) const;

  private:
    std::array<std::array<QLabel*, kColumns>, kHighScoreRows> cells_{};
};

}  // namespace gridwell
