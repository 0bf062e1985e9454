// SPDX-License-Identifier: GPL-3.0-or-later
// The score breakdown panel: a hand's count, line by line, on the pale
// yellow note at the top right of the main window, and the same count's
// category lines as a score box's tooltip.
//
// Both read the breakdown buffer as the score boxes' handlers prepared it:
// line 1 a header, lines 2 and 3 a line feed each, the hand's lines written by
// ScoreHand from line 3 on, NextBreakdownLine just past the last one.
#pragma once

#include <QColor>
#include <QPainter>

#include <string>

#include "scoring/breakdown.h"
#include "scoring/hand_scorer.h"

namespace gridwell {

// Colours of the panel's text.
inline constexpr QColor kBreakdownCategoryColour(0, 0, 192);
inline constexpr QColor kBreakdownRedSuitColour(192, 0, 0);

// Why the buffer is being filled: a click shows the panel, pointing at a box
// fills its tooltip. The two write slightly different headers.
enum class BreakdownUse { Panel, Tooltip };

// The header of hand `index` (0..3, the box's index): "     Column 3 Score
// Breakdown" for a click on a column box, "       Col 3 Score Breakdown"
// when pointing at one, "       Row 3 Score Breakdown" for a row box either way.
std::string BreakdownHeader(HandKind kind, int index, BreakdownUse use);

// Empties lines 1..50, writes `header` into line 1 and a line feed into lines
// 2 and 3, and sets NextBreakdownLine to 3, so the hand's first line replaces
// the second line feed.
void PrepareBreakdown(BreakdownBuffer& buffer, const std::string& header);

// The category lines of lines 3..NextBreakdownLine joined by "; ": every line
// whose first three characters are not empty, three blanks, a carriage
// return or a line feed. A hand worth nothing gives "".
std::string BuildScoreTooltip(const BreakdownBuffer& buffer);

// Draws lines 1..NextBreakdownLine with the note's top left at `origin`:
// the header bold in Courier New 8.25, category lines blue in Arial, card
// lines character by character, rank labels in Courier New and suit signs in
// Symbol one pixel lower, both in their suit's colour (dark red for diamonds
// and hearts, black for clubs and spades). The caller fills the note first.
void DrawBreakdownPanel(QPainter& painter, QPoint origin, const BreakdownBuffer& buffer);

// Lines 1..NextBreakdownLine as plain text for assistive technology, one to a
// line, blank lines left out, suit signs written as their suits' names.
std::string BreakdownText(const BreakdownBuffer& buffer);

}  // namespace gridwell
