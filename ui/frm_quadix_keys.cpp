// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard on the main window, beside the mouse: a cursor over the open
// squares that places the card in hand as a click does, and after a game the
// result buttons and score boxes taking Space and Enter as their click.
//
// The cursor is the keyboard focus itself, so whatever the system offers to
// follow the focus (a screen reader) follows the cursor.
#include "game/square_navigation.h"
#include "ui/frm_quadix.h"

namespace gridwell {
namespace {

bool IsPress(const win::KeyArgs& args) {
    return args.Shift == 0 && (args.KeyCode == win::kKeyReturn || args.KeyCode == win::kKeySpace);
}

bool StepOf(int keyCode, SquareStep& step) {
    switch (keyCode) {
        case win::kKeyLeft:
            step = SquareStep::Left;
            return true;
        case win::kKeyRight:
            step = SquareStep::Right;
            return true;
        case win::kKeyUp:
            step = SquareStep::Up;
            return true;
        case win::kKeyDown:
            step = SquareStep::Down;
            return true;
        default:
            return false;
    }
}

}  // namespace

OpenSquares frmQuadix::OpenSquaresNow() const {
    OpenSquares open{};
    for (GridPosition p = 0; p < kSquares; ++p) {
        open[p] = cmdGrid.Exists(p) && IsSquareOpen(p);
    }
    return open;
}

void frmQuadix::FocusSquare(GridPosition position) {
    if (position != kNoSquare) {
        cmdGrid(position).SetFocus();
    }
}

void frmQuadix::OnSquareKey(int index, win::KeyArgs& args) {
    const auto position = static_cast<GridPosition>(index);
    if (args.Shift != 0) {
        return;
    }
    SquareStep step{};
    if (StepOf(args.KeyCode, step)) {
        FocusSquare(StepToOpenSquare(OpenSquaresNow(), position, step));
        args.Handled = true;
    } else if (args.KeyCode == win::kKeyHome) {
        FocusSquare(FirstOpenSquare(OpenSquaresNow()));
        args.Handled = true;
    } else if (IsPress(args)) {
        args.Handled = true;
        PlaceNextCard(position);
    }
}

void frmQuadix::FocusAfterPlacement(GridPosition placed) {
    const GridPosition next = NextOpenSquareAfter(OpenSquaresNow(), placed);
    if (next != kNoSquare) {
        FocusSquare(next);
    } else if (optShowSolution(0).Visible()) {
        optShowSolution(0).SetFocus();
    }
}

void frmQuadix::OnResultButtonKey(int index, win::KeyArgs& args) {
    if (IsPress(args)) {
        args.Handled = true;
        if (optShowSolution(index).Enabled()) {
            optShowSolution(index).SetValue(true);
            OnResultButtonMouseUp(index);
        }
    } else if (args.KeyCode >= win::kKeyLeft && args.KeyCode <= win::kKeyDown) {
        // Qt would check the other button without laying its arrangement out.
        args.Handled = true;
    }
}

void frmQuadix::OnScoreBoxKey(HandKind kind, int index, win::KeyArgs& args) {
    if (IsPress(args)) {
        args.Handled = true;
        OnScoreBoxClick(kind, index);
    }
}

void frmQuadix::OnWindowKey(win::KeyArgs& args) {
    if (args.KeyCode == win::kKeyEscape && pctScoreBreakdown->Visible()) {
        args.Handled = true;
        pctScoreBreakdown->SetVisible(false);
    }
}

void frmQuadix::SetAfterGameTabOrder() {
    std::vector<QWidget*> order = {&optShowSolution(0), &optShowSolution(1), &optShowSolution(2)};
    for (int i = 0; i < kHands; ++i) {
        order.push_back(&pctRow(i));
    }
    for (int i = 0; i < kHands; ++i) {
        order.push_back(&pctCol(i));
    }
    order.push_back(pctScoreHelp);
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void frmQuadix::AnnounceTotals() {
    auto trimmed = [](std::string text) {
        const std::size_t start = text.find_first_not_of(' ');
        return start == std::string::npos ? std::string() : text.substr(start);
    };
    imgDrag->SetAccessibleName(imgDrag->AccessibleName() + ". " +
                               trimmed(optShowSolution(0).Caption()) + ", " +
                               trimmed(optShowSolution(1).Caption()));
}

}  // namespace gridwell
