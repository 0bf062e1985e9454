// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/moves/frm_move_list.h"

#include "platform/window/units.h"

namespace gridwell {
namespace {

// Shows the moves so far as a column of small picture boxes and returns the number of the one
// chosen. The constructor sets up a hidden template at index 0, then loads, stacks and draws one
// line per move. A click or a key stores the line's number in MoveListChoice and unloads the
// window, after which ShowMoveList reads the number while the window object still exists.
constexpr uint32_t kMoveListBack = win::RgbColour(255, 255, 224);
constexpr uint32_t kRedInk = win::RgbColour(255, 0, 0);

win::FormDesign MoveListDesign() {
    win::FormDesign design;
    design.Name = kMoveListFormName;
    design.Caption = "Moves";
    design.Border = win::BorderStyle::FixedToolWindow;
    design.ShowInTaskbar = false;
    // At 15 twips to the pixel this is 59 by 272 pixels, the height of exactly 16 lines of 17.
    design.ClientSize = QSize(win::TwipsToPixels(885), win::TwipsToPixels(4080));
    design.BackColor = kMoveListBack;
    design.Position = win::StartUpPosition::CenterOwner;
    return design;
}

}  // namespace

// Both forms are four characters long ("9.  " and "10. "), so they take equal width in a
// fixed-pitch font; from 100 on the text is five.
std::string MoveNumberText(int k) {
    return std::to_string(k) + (k < 10 ? ".  " : ". ");
}

uint32_t MoveLineInk(SuitGlyph glyph) {
    return IsRedSuitGlyph(glyph) ? kRedInk : win::kBlack;
}

frmMoveList::frmMoveList(const GameState& state, win::Form& owner)
    : win::Form(MoveListDesign(), &owner) {
    // All shared settings and handlers go on the template before the loop, since the loop gives
    // each line only its place, visibility, drawing and accessible name.
    win::PictureBox& first = pctMoveList.Add(0, &Client());
    first.Move(0, 0, kMoveLineWidth, kMoveLineHeight);
    first.SetBackColor(kMoveListBack);
    first.SetFont(win::DesignFont("Courier New", 9));
    first.SetAutoRedraw(true);
    first.SetMouseIcon(owner.MouseIcon());
    first.SetMousePointer(win::MousePointer::Custom);
    first.OnClick = [this](int k) {
        MoveListChoice = static_cast<int16_t>(k);
        Unload();
    };
    first.SetTabStop(true);
    first.SetFocusInverted(true);
    first.OnKeyDown = [this](int k, win::KeyArgs& args) { OnLineKey(k, args); };
    first.SetVisible(false);
    SetEscapeCloses(true);

    for (int k = 1; k <= state.MoveCount; ++k) {
        win::PictureBox& line = pctMoveList.Load(k);
        const int top = k == 1 ? 0 : pctMoveList(k - 1).Top() + pctMoveList(k - 1).Height();
        line.Move(0, top);
        line.SetVisible(true);
        DrawLine(k, state.MoveLog[k]);
        line.SetAccessibleName(MoveNumberText(k) + CardName(state.MoveLog[k].Card));
    }
    lastLine_ = state.MoveCount;
    // With no moves there is no line to focus, and index 0 is the hidden template.
    if (lastLine_ > 0) {
        pctMoveList(lastLine_).SetFocus();
    }
}

void frmMoveList::OnLineKey(int k, win::KeyArgs& args) {
    if (args.Shift != 0) {
        return;
    }
    if (args.KeyCode == win::kKeyUp || args.KeyCode == win::kKeyDown) {
        args.Handled = true;
        const int next = k + (args.KeyCode == win::kKeyUp ? -1 : 1);
        if (next >= 1 && next <= lastLine_) {
            pctMoveList(next).SetFocus();
        }
    } else if (args.KeyCode == win::kKeyReturn || args.KeyCode == win::kKeySpace) {
        args.Handled = true;
        MoveListChoice = static_cast<int16_t>(k);
        Unload();
    }
}

void frmMoveList::DrawLine(int k, const MoveRecord& move) {
    win::PictureBox& line = pctMoveList(k);
    const SuitGlyph glyph = SuitGlyphOf(move.Suit);
    const uint32_t ink = MoveLineInk(glyph);
    const std::string number = MoveNumberText(k);
    const std::string rank = RankLabel(RankOf(move.Card));

    line.SetFontName("Courier New");
    line.SetCurrentY(0);
    line.SetCurrentX(kMoveLineTextLeft);
    line.SetForeColor(win::kBlack);
    line.Print(number);

    // The rank starts at the number's width alone, not after its indent.
    const int numberWidth = line.TextWidth(number);
    // The number is printed 4 pixels in, so its cell runs 4 pixels past this point; the overlap
    // falls on its trailing blank.
    line.SetCurrentY(0);
    line.SetCurrentX(numberWidth);
    line.SetForeColor(ink);
    line.Print(rank);

    // Measured before the font changes, as the width must be that of the rank in Courier New.
    const int rankWidth = line.TextWidth(rank);
    line.SetFontName("Symbol");
    line.SetCurrentY(0);
    line.SetCurrentX(numberWidth + rankWidth);
    line.Print(std::string(1, static_cast<char>(glyph)));
    line.SetFontName("Courier New");
}

int16_t ShowMoveList(const GameState& state, win::Form& owner) {
    frmMoveList window(state, owner);
    window.ShowModal();
    return window.MoveListChoice;
}

}  // namespace gridwell
