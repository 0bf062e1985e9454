// SPDX-License-Identifier: GPL-3.0-or-later
// Everything painted straight onto the main window: the cards on the grid,
// the deck with the starter or the card in hand beside it, the his-heels
// note, the two cheat previews; the nine score boxes; and switching the
// board between the player's and the computer's arrangement.
//
// All drawing goes through the card library with the table colour as the
// corner colour, into the window's surface; every device context and bitmap
// made for a drawing is released before the call returns.
#pragma once

#include <QRect>

#include <cstdint>
#include <string>
#include <string_view>

#include "deckpix/deckpix_binding.h"
#include "game/game_state.h"
#include "platform/window/controls.h"
#include "storage/preferences.h"

namespace gridwell {

class frmQuadix;

// Where things lie on the main window, in pixels.
inline constexpr int kHandCardX = 390;
inline constexpr int kHandCardY = 300;
inline constexpr int kStarterX = 504;  // on top of the deck
inline constexpr int kStarterY = 304;
// The back the deck shows until the player picks another.
inline constexpr int kDeckBack = kDefaultCardBack;
// The three backs of the deck, each 2 pixels lower right than the last.
inline constexpr int kDeckLeft = 500;
inline constexpr int kDeckTop = 300;
inline constexpr int kDeckWidth = 4 + kCardWidth;
inline constexpr int kDeckHeight = 4 + kCardHeight;
inline constexpr int kHeelsNoteX = 477;
inline constexpr int kHeelsNoteY = 272;
inline constexpr const char* kHeelsNote = "His Heels (2 points)";
// The cheat previews: the starter at 70 % beside the deck, and the corner of
// the next card on the deck's top card (its bottom two rows left out).
inline constexpr int kPreviewCardHeight = 94;
inline constexpr QRect kStarterPreview(576, 300, 50, 66);
inline constexpr int kCornerSize = 30;
// The frame on the square that has the keyboard: dark enough for the light
// grey of an open square, inside its edge so the neighbours' frames never meet.
inline constexpr uint32_t kSquareFocusColour = 0x00800000;  // navy, as 0x00BBGGRR
inline constexpr int kSquareFocusWidth = 3;
inline constexpr int kSquareFocusInset = 3;

// A hand's points as its score box shows them and keeps them in its Tag:
// a blank, then the decimal digits (" 12").
std::string ScoreText(int points);

// Repaints the window's drawn content (nothing while the window is closing
// or hidden): placed cards, the deck, the starter or the card in hand, the
// boxes from their Tags while pctRow(0) is shown, the his-heels note, and
// during play the cheat previews whose check marks are on.
void PaintBoard(frmQuadix& window);

// Clears `box` (its picture stays) and draws `text` centred in it, showing
// the box first if it is hidden. Lets waiting window events run after
// showing and after clearing. A box that does not measure in pixels draws
// nothing.
void DrawBoxText(win::PictureBox& box, std::string_view text);

// The cheat previews whose check marks are on, as PaintBoard draws them
// during play. A placement calls it itself: the repaint of the square it
// uncovers keeps to the square, so the preview of the next card would stay
// that of the card now in hand.
void DrawCheatPreviews(frmQuadix& window);
// The starter at 50 x 66 at (576, 300).
void DrawStarterPreview(frmQuadix& window);
// A back with the top-left 30 x 30 of the card after the card in hand, at
// (504, 304).
void DrawNextCardPreview(frmQuadix& window);

// Scores the eight hands of a finished board into their boxes (DrawBoxText)
// and their Tags, row 1 then column 1, and so on.
void ShowHandScores(frmQuadix& window);

// Lays `solution` out with PlaceCardFromSolution (the game must have been
// reset without a deal), scores the eight hands into their boxes and Tags,
// and repaints.
void ShowArrangement(frmQuadix& window, const Solution& solution);

inline constexpr int kResultButtons = 3;

// Mouse-up on optShowSolution(index): that button's caption bold, the
// others' regular; the game reset without a deal; the breakdown panel hidden;
// the player's (0), the computer's (1) or the best possible (2) arrangement
// laid out.
void ShowSolutionMouseUp(frmQuadix& window, int index);
// Mouse-move on optShowSolution(index): the window's pointer picture over it
// while it is shown.
void ShowSolutionMouseMove(frmQuadix& window, int index);

}  // namespace gridwell
