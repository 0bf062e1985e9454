#include "ui/thinking/frm_show_computer_thinking.h"

#include <string>

#include "platform/gdi/gdi.h"
#include "platform/gdi/memory_bitmap.h"
#include "platform/window/menu.h"
#include "platform/window/units.h"

namespace gridwell {
namespace {

constexpr const char* kMainWindowName = "frmQuadix";
constexpr const char* kShowThinkingItem = "mnuOptionsShowComputerThinking";

win::FormDesign ThinkingDesign() {
    win::FormDesign design;
    design.Name = kThinkingWindowName;
    design.Caption = "Best Solution Found";
    design.Border = win::BorderStyle::FixedToolWindow;
    design.ShowInTaskbar = false;
    design.TopMost = true;
    design.ClientSize = QSize(kThinkingWidth, kThinkingHeight);
    design.BackColor = kTableColour;
    design.Position = win::StartUpPosition::Manual;
    return design;
}

}  // namespace

frmShowComputerThinking::frmShowComputerThinking(const ThinkingSource& source)
    : win::Form(ThinkingDesign()), source_(source) {
    // It opens beside the board as the main window comes up, and must not
    // take the keyboard from it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    Client().OnPaint = [this] { OnPaint(); };
    OnUnload = [this] { OnUnloadWindow(); };
    mainWindow_ = win::FindForm(kMainWindowName);
    if (mainWindow_ != nullptr) {
        MoveTo(mainWindow_->Left() + win::TwipsToPixels(kThinkingLeftFromMain),
               mainWindow_->Top() + win::TwipsToPixels(kThinkingTopFromMain));
    }
}

frmShowComputerThinking::~frmShowComputerThinking() = default;

void frmShowComputerThinking::Draw(const Solution& solution) {
    const uint32_t windowDc = hDC();
    gdi::MemoryBitmap board(windowDc, kThinkingWidth, kThinkingHeight);
    gdi::MemoryBitmap card(windowDc, kCardWidth, kThinkingCardHeight);
    gdi::MemoryBitmap cell(windowDc, kThinkingCellWidth, kThinkingCellHeight);
    const Deck& deck = source_.EngineDeck();
    const DeckpixBinding& deckpix = source_.Deckpix();
    for (int k = 1; k <= kMoves; ++k) {
        const int square = solution[k];
        const int row = square / 4;
        const int column = square % 4;
        deckpix.ckCardDraw(card.Dc(), 0, 0, deck[k - 1], kFaceMode, kTableColour);
        gdiStretchBlt(cell.Dc(), 0, 0, kThinkingCellWidth, kThinkingCellHeight, card.Dc(), 0, 0,
                      kCardWidth, kThinkingCardHeight);
        gdiBitBlt(board.Dc(), column * kThinkingCellWidth, row * kThinkingCellHeight,
                  kThinkingCellWidth, kThinkingCellHeight, cell.Dc(), 0, 0);
    }
    gdiBitBlt(windowDc, 0, 0, kThinkingWidth, kThinkingHeight, board.Dc(), 0, 0);
}

void frmShowComputerThinking::ShowScoreInCaption() {
    SetCaption(kThinkingCaptionPrefix + std::to_string(source_.ComputerBestScore()));
}

void frmShowComputerThinking::OnPaint() {
    ShowScoreInCaption();
    Draw(source_.ComputerSolution());
}

void frmShowComputerThinking::OnUnloadWindow() {
    if (OnClosed) {
        OnClosed();
    }
    if (mainWindow_ != nullptr && mainWindow_->HasMenus()) {
        if (win::MenuItem* item = mainWindow_->Menus().Find(kShowThinkingItem)) {
            item->SetChecked(false);
        }
    }
    mainWindow_ = nullptr;
}

void DrawSolution(const Solution& solution) {
    if (auto* window = dynamic_cast<frmShowComputerThinking*>(win::FindForm(kThinkingWindowName))) {
        window->Draw(solution);
    }
}

bool ThinkingWindowVisible() {
    const win::Form* window = win::FindForm(kThinkingWindowName);
    return window != nullptr && window->isVisible();
}

}  // namespace gridwell
