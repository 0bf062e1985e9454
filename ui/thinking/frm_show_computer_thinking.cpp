// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/thinking/frm_show_computer_thinking.h"

#include <QPainter>

#include <array>
#include <cassert>
#include <string>

#include "deckpix/card_picture.h"
#include "game/cards.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/window/accessibility.h"
#include "platform/window/menu.h"
#include "platform/window/units.h"

namespace gridwell {
namespace {

// Shows the best arrangement found so far as a grid of shrunken cards in a small tool window. A
// paint first sets the caption and the accessible texts, then Draw composes the grid in an image
// and copies it to the window in one go. Card pictures come through Thumbnail, which keeps them
// once the card library is loaded. Unloading runs OnClosed and unchecks the main window's menu
// item. The free functions at the end look the window up by name, so their callers need no pointer
// to it.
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
    win::SetAccessibleRole(Client(), QAccessible::Graphic);
    OnUnload = [this] { OnUnloadWindow(); };
    mainWindow_ = win::FindForm(kMainWindowName);
    if (mainWindow_ != nullptr) {
        MoveTo(mainWindow_->Left() + win::TwipsToPixels(kThinkingLeftFromMain),
               mainWindow_->Top() + win::TwipsToPixels(kThinkingTopFromMain));
    }
}

frmShowComputerThinking::~frmShowComputerThinking() = default;

QImage ThinkingThumbnail(const QImage& card) {
    // Averaging the area each pixel covers keeps the pips of a six, an eight
    // and a nine apart; picking one pixel in three merged them.
    return card.scaled(kThinkingCellWidth, kThinkingCellHeight, Qt::IgnoreAspectRatio,
                       Qt::SmoothTransformation);
}

void frmShowComputerThinking::Draw(const Solution& solution) {
    // Black where no card lands, as a fresh bitmap is.
    QImage board(kThinkingWidth, kThinkingHeight, QImage::Format_RGB32);
    board.fill(Qt::black);
    QPainter painter(&board);
    const Deck& deck = source_.EngineDeck();
    // Moves count from 1 and the deck from 0: the card of move k is deck[k - 1], and solution[k]
    // is its square.
    for (int k = 1; k <= kMoves; ++k) {
        const int square = solution[k];
        // Squares run row by row from 0: square 6 is column 2 of row 1, so its cell starts at x
        // 100, y 66.
        const QPoint cell(square % 4 * kThinkingCellWidth, square / 4 * kThinkingCellHeight);
        painter.drawImage(cell, Thumbnail(deck[k - 1]));
    }
    painter.end();
    gdi::PaintWith(hDC(), [&](QPainter& window) { window.drawImage(0, 0, board); });
}

QImage frmShowComputerThinking::Thumbnail(CardCode card) {
    assert(card >= 0 && card < kCardsInDeck);
    // A null image marks a card not shrunk yet; the reference lets the finished picture go
    // straight into its slot.
    QImage& thumbnail = thumbnails_[card];
    if (thumbnail.isNull()) {
        const QImage made = ThinkingThumbnail(
            CardPicture(source_.Deckpix(), card, kFaceMode, {kCardWidth, kThinkingCardHeight}));
        if (!source_.Deckpix().Loaded()) {
            return made;  // a blank that must not stay once the library is there
        }
        thumbnail = made;
    }
    return thumbnail;
}

void frmShowComputerThinking::ShowScoreInCaption() {
    const std::string caption =
        kThinkingCaptionPrefix + std::to_string(source_.ComputerBestScore());
    SetCaption(caption);
    // The picture says the same to a screen reader, the cards row by row.
    Client().SetAccessibleName(caption);
    Client().SetAccessibleDescription(ArrangementText(source_.ComputerSolution()));
}

std::string frmShowComputerThinking::ArrangementText(const Solution& solution) const {
    std::array<CardCode, kSquares> board{};
    std::array<bool, kSquares> filled{};
    const Deck& deck = source_.EngineDeck();
    for (int k = 1; k <= kMoves; ++k) {
        // The range is tested first because the square then indexes filled. A repeated square also
        // rejects the solution: if every entry were 0, move 1 would take square 0 and move 2 would
        // end the loop.
        if (solution[k] < 0 || solution[k] >= kSquares || filled[solution[k]]) {
            return {};  // no trial finished yet: nothing to tell
        }
        filled[solution[k]] = true;
        board[solution[k]] = deck[k - 1];
    }
    std::string text;
    for (int row = 0; row < 4; ++row) {
        // The separator leads each later row instead of ending the one before, so the text has
        // none at its end. Row 2, column 3 of the loops reads board[11] and is spoken under "Row
        // 3".
        text += (row == 0 ? "Row 1: " : ". Row " + std::to_string(row + 1) + ": ");
        for (int column = 0; column < 4; ++column) {
            text += (column == 0 ? "" : ", ") + CardName(board[row * 4 + column]);
        }
    }
    return text;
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
    // The cast gives null both when no form has this name and when the one found is of another
    // class.
    if (auto* window = dynamic_cast<frmShowComputerThinking*>(win::FindForm(kThinkingWindowName))) {
        window->Draw(solution);
    }
}

bool ThinkingWindowVisible() {
    const win::Form* window = win::FindForm(kThinkingWindowName);
    return window != nullptr && window->isVisible();
}

}  // namespace gridwell
