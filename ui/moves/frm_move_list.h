// SPDX-License-Identifier: GPL-3.0-or-later
// frmMoveList: the small modal window of Options > Move List, one line per
// card placed so far, and a click on a line to go back to just after that
// move.
//
// Line k reads "k.  " (two spaces up to 9, one from 10 on, so the ranks line
// up), then the card's rank label and its suit sign, the rank and sign red
// for diamonds and hearts and black otherwise; the number is always black.
#pragma once

#include <cstdint>
#include <string>

#include "game/game_state.h"
#include "platform/window/control_array.h"
#include "platform/window/controls.h"
#include "platform/window/form.h"

namespace gridwell {

inline constexpr const char* kMoveListFormName = "frmMoveList";
inline constexpr int kMoveLineHeight = 17;
inline constexpr int kMoveLineWidth = 60;
inline constexpr int kMoveLineTextLeft = 4;

// "7.  " or "12. ": the number of line k as it is printed.
std::string MoveNumberText(int k);
// Red (255, 0, 0) for the diamond and heart signs, black for the club and
// spade signs.
uint32_t MoveLineInk(SuitGlyph glyph);

class frmMoveList final : public win::Form {
  public:
    // The window's Load: MoveListChoice is 0 and the lines 1..MoveCount are
    // made from the hidden template, stacked from the top, and drawn from
    // `state`'s MoveLog. The lines show `owner`'s own pointer picture.
    frmMoveList(const GameState& state, win::Form& owner);

    // pctMoveList(0) is the hidden template; 1..MoveCount are the lines.
    win::ControlArray<win::PictureBox> pctMoveList{"pctMoveList"};
    // The line clicked, 0 while none was (the close box leaves it 0).
    int16_t MoveListChoice = 0;

  private:
    void DrawLine(int k, const MoveRecord& move);
    // Up and Down move between the lines, Enter and Space choose one as a
    // click does; the last line has the keyboard when the window opens, and
    // the line with the keyboard shows inverted.
    void OnLineKey(int k, win::KeyArgs& args);

    int lastLine_ = 0;
};

// Shows the move list of `state` modally over `owner` and returns the line
// clicked, or 0 when the window was closed without a click.
int16_t ShowMoveList(const GameState& state, win::Form& owner);

}  // namespace gridwell
