// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/backs/frm_card_back.h"

#include <string>

#include "deckpix/card_picture.h"
#include "storage/preferences.h"

namespace gridwell {
namespace {

// Builds the card back window from a control array whose elements share one click handler and one
// key handler, each told the index of its button. Click, Enter and Space end in Choose(), which
// records the back and unloads the form; the arrows just move the focus. ShowCardBackChoice()
// reads the record after the modal loop ends, so it must be set by then. Index i stands for back
// kFirstCardBack + i throughout.
constexpr int kBackCount = kLastCardBack - kFirstCardBack + 1;
constexpr int kRows = kBackCount / kCardBackColumns;
// Room around each back for the focus frame, which must not cover the card.
constexpr int kPad = 4;
constexpr int kGap = 4;
constexpr int kMargin = 8;
constexpr int kButtonWidth = kCardWidth + 2 * kPad;
constexpr int kButtonHeight = kCardHeight + 2 * kPad;
constexpr uint32_t kFrameColour = 0x00FFFFFF;  // white shows on the table and the backs' edges

win::FormDesign CardBackDesign() {
    win::FormDesign design;
    design.Name = kCardBackFormName;
    design.Caption = "Card Back";
    design.Border = win::BorderStyle::FixedDialog;
    design.ShowInTaskbar = false;
    // Margins outside, kGap between neighbours: n buttons in a line have n - 1 gaps.
    design.ClientSize =
        QSize(2 * kMargin + kCardBackColumns * kButtonWidth + (kCardBackColumns - 1) * kGap,
              2 * kMargin + kRows * kButtonHeight + (kRows - 1) * kGap);
    design.BackColor = kTableColour;
    design.Position = win::StartUpPosition::CenterOwner;
    return design;
}

std::string BackName(int index, bool inUse) {
    return "Card back " + std::to_string(index + 1) + " of " + std::to_string(kBackCount) +
           (inUse ? ", in use" : "");
}

}  // namespace

frmCardBack::frmCardBack(const DeckpixBinding& deckpix, int16_t current, win::Form& owner)
    : win::Form(CardBackDesign(), &owner) {
    win::Canvas& client = Client();
    // Size, style and handlers are set on element 0 alone, ahead of the Load() calls; the loop
    // below sets what differs from back to back.
    win::CommandButton& first = cmdBack.Add(0, &client);
    first.Move(kMargin, kMargin, kButtonWidth, kButtonHeight);
    first.SetStyle(win::ButtonStyle::Graphical);
    first.SetBackColor(kTableColour);
    first.SetTabStop(true);
    first.SetFocusFrame(kFrameColour, 2, 1);
    first.OnClick = [this](int index) { Choose(index); };
    first.OnKeyDown = [this](int index, win::KeyArgs& args) { OnBackKey(index, args); };

    for (int i = 0; i < kBackCount; ++i) {
        win::CommandButton& button = i == 0 ? first : cmdBack.Load(i);
        const int column = i % kCardBackColumns;
        const int row = i / kCardBackColumns;
        button.Move(kMargin + column * (kButtonWidth + kGap),
                    kMargin + row * (kButtonHeight + kGap));
        button.SetPicture(CardPicture(deckpix, kFirstCardBack + i, kBackMode));
        button.SetAccessibleName(BackName(i, kFirstCardBack + i == current));
        button.SetVisible(true);
    }
    SetEscapeCloses(true);
    // KnownCardBack() comes first because the difference is used as an index into the array.
    cmdBack(KnownCardBack(current) - kFirstCardBack).SetFocus();
}

void frmCardBack::Choose(int index) {
    CardBackChoice = static_cast<int16_t>(kFirstCardBack + index);
    Unload();
}

void frmCardBack::OnBackKey(int index, win::KeyArgs& args) {
    // Combinations with a modifier key are left unhandled, so they choose nothing and move
    // nothing.
    if (args.Shift != 0) {
        return;
    }
    int next = index;
    switch (args.KeyCode) {
        case win::kKeyReturn:
        case win::kKeySpace:
            args.Handled = true;
            Choose(index);
            return;
        case win::kKeyLeft:
            next = index % kCardBackColumns == 0 ? index : index - 1;
            break;
        case win::kKeyRight:
            next = index % kCardBackColumns == kCardBackColumns - 1 ? index : index + 1;
            break;
        case win::kKeyUp:
            next = index < kCardBackColumns ? index : index - kCardBackColumns;
            break;
        case win::kKeyDown:
            // Stays put when no back lies below: with sixteen backs, 3 goes to 11, but 11 would
            // reach 19 and stays.
            next = index + kCardBackColumns < kBackCount ? index + kCardBackColumns : index;
            break;
        default:
            return;
    }
    // Set even at an edge, where next equals index, so an arrow that leads nowhere still counts as
    // used.
    args.Handled = true;
    cmdBack(next).SetFocus();
}

int16_t ShowCardBackChoice(const DeckpixBinding& deckpix, int16_t current, win::Form& owner) {
    // The form is a local object, so its CardBackChoice can still be read after it has unloaded.
    frmCardBack window(deckpix, current, owner);
    window.ShowModal();
    return window.CardBackChoice;
}

}  // namespace gridwell
