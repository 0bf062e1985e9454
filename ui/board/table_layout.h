// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything lies on the table, in the design's pixels: the client
// area of the main window below its menu bar. The drawing, the mouse, the
// keyboard's focus frame and the screen reader's geometry all read these.
#pragma once

#include <QColor>
#include <QRect>

#include <array>

#include "deckpix/card_picture.h"
#include "game/cards.h"

namespace gridwell {

// The table: the design's layout plus a margin below the column boxes.
inline constexpr int kTableWidth = 635;
inline constexpr int kTableHeight = 436;

inline const QColor kPaleYellow(255, 255, 224);
inline const QColor kLightGrey(192, 192, 192);

// The sixteen squares, row by row from the top left, each an empty place
// picture on light grey while open.
inline constexpr int kSquareLeft = 8;
inline constexpr int kSquareTop = 8;
inline constexpr int kSquareWidth = 73;
inline constexpr int kSquareHeight = 97;
constexpr QRect SquareRect(GridPosition position) {
    return QRect(kSquareLeft + kSquareWidth * (position % 4),
                 kSquareTop + kSquareHeight * (position / 4), kSquareWidth, kSquareHeight);
}
// The frame on the square that has the keyboard: dark enough for the light
// grey of an open square, inside its edge so the neighbours' frames never meet.
inline const QColor kSquareFocusColour(0, 0, 128);
// The square a hint recommends: a frame on its edge, outside the keyboard's,
// and the expected final total along its foot.
inline const QColor kHintColour(224, 112, 0);
inline const QColor kHintTextColour(128, 48, 0);
inline constexpr int kHintFrameWidth = 2;
inline constexpr int kHintTextHeight = 14;
inline constexpr int kSquareFocusWidth = 3;
inline constexpr int kSquareFocusInset = 3;

// The card in hand, and the area that picks it up to drag it.
inline constexpr int kHandCardX = 390;
inline constexpr int kHandCardY = 300;
inline constexpr QRect kHandCardGrip(388, 299, 73, 98);
// The deck: three backs, each a little lower right than the last; the
// starter lies on the top one once the game is over.
inline constexpr int kDeckLeft = 500;
inline constexpr int kDeckTop = 300;
inline constexpr int kDeckBacks = 3;
inline constexpr QRect kDeckRect(kDeckLeft, kDeckTop, 4 + kCardWidth, 4 + kCardHeight);
inline constexpr int kStarterX = 504;
inline constexpr int kStarterY = 304;
inline constexpr int kHeelsNoteX = 477;
inline constexpr int kHeelsNoteY = 272;
// The cheat previews: the starter at 70 % beside the deck, and the corner of
// the next card on the deck's top card (its bottom two rows left out).
inline constexpr int kPreviewCardHeight = 94;
inline constexpr QRect kStarterPreview(576, 300, 50, 66);
inline constexpr int kCornerSize = 30;

// The score boxes: the rows' down the right of the grid, the columns' below
// it, and "?" where they meet.
constexpr QRect RowBoxRect(int index) {
    return QRect(300, 8 + 96 * index, 30, 97);
}
constexpr QRect ColumnBoxRect(int index) {
    return QRect(8 + 72 * index, 396, 73, 30);
}
inline constexpr QRect kScoreHelpRect(300, 396, 30, 30);

// The hints below and beside the grid.
inline constexpr QRect kGameHelpRect(8, 404, 291, 29);
inline constexpr QRect kClickForScoreRect(392, 100, 185, 100);

// The three result buttons, stacked beside the column boxes.
constexpr QRect ResultButtonRect(int index) {
    return QRect(336, 342 + 30 * index, 153, 25);
}

// The breakdown note with its two pins.
inline constexpr QRect kBreakdownRect(350, 12, 241, 279);
inline constexpr std::array<int, 2> kPinLefts = {0, 216};
inline constexpr int kPinSize = 32;

}  // namespace gridwell
