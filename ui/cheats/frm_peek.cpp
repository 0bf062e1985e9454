// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cheats/frm_peek.h"

#include <cmath>
#include <string>

#include "platform/window/accessibility.h"
#include "platform/window/units.h"

namespace gridwell {
namespace {

constexpr uint32_t kStarterLabelInk = win::RgbColour(255, 255, 128);
// The fan's sixteen steps and one card, and the starter after a gap.
constexpr int kFullFanWidth = 312;
constexpr int kStarterLabelWidth = 71;
constexpr int kStarterLabelHeight = 17;

win::FormDesign PeekDesign() {
    win::FormDesign design;
    design.Name = kPeekFormName;
    design.Caption = "Cards Remaining";
    design.Border = win::BorderStyle::FixedDialog;
    design.ControlBox = false;
    design.ClientSize = QSize(win::TwipsToPixels(4920), win::TwipsToPixels(2625));
    design.BackColor = win::kBlack;
    design.Position = win::StartUpPosition::Manual;
    return design;
}

}  // namespace

int PeekFanLeft(int innerWidth, int cardIndex) {
    const double left = (innerWidth - (kFullFanWidth - kPeekFanStep * cardIndex)) / 2.0;
    return static_cast<int>(std::nearbyint(left));  // the default mode rounds halves to even
}

frmPeek::frmPeek(const GameState& state, const DeckpixBinding& deckpix, win::Form& owner)
    : win::Form(PeekDesign(), &owner), state_(state), deckpix_(deckpix) {
    // A window of its own that still goes when the main window goes.
    setParent(&owner, windowFlags());
    win::Canvas& client = Client();

    cmdOK = new win::CommandButton(&client);
    cmdOK->Name = "cmdOK";
    const QRect ok = win::TwipsRect(2153, 2160, 615, 375);
    cmdOK->Move(ok.x(), ok.y(), ok.width(), ok.height());
    cmdOK->SetCaption("OK");
    cmdOK->OnClick = [this](int) { Unload(); };
    SetDefaultButton(cmdOK);
    // Escape as OK, which only closes the window.
    SetEscapeCloses(true);

    lblStarterCard = new win::Label(&client);
    lblStarterCard->Name = "lblStarterCard";
    lblStarterCard->Move(0, win::TwipsToPixels(120), kStarterLabelWidth, kStarterLabelHeight);
    lblStarterCard->SetCaption("Starter Card");
    lblStarterCard->SetBackColor(win::kBlack);
    lblStarterCard->SetForeColor(kStarterLabelInk);

    ListCards();
    client.OnPaint = [this] { Paint(); };
    // Losing activation closes the window, and the focus can leave it no
    // other way: its one control is OK.
    OnDeactivate = [this] { Unload(); };
    OnUnload = [this] { deleteLater(); };

    MoveTo(owner.Left() + win::TwipsToPixels(150), owner.Top() + win::TwipsToPixels(4000));
    Show();
    cmdOK->SetFocus();
}

void frmPeek::Paint() {
    const uint32_t dc = hDC();
    const int n = state_.CardIndex;
    int x = PeekFanLeft(Client().ScaleWidth(), n);
    for (int i = n; i < kSquares; ++i) {
        deckpix_.ckCardDraw(dc, x, kPeekCardTop, state_.DeckOrder[i], kFaceMode, kTableColour);
        x += kPeekFanStep;
    }
    deckpix_.ckCardDraw(dc, x + kCardWidth, kPeekCardTop, state_.DeckOrder[kSquares], kFaceMode,
                        kTableColour);
    lblStarterCard->Move(x + kCardWidth, lblStarterCard->Top());
}

void frmPeek::ListCards() {
    win::Canvas& client = Client();
    lstCards = new QWidget(&client);
    lstCards->setGeometry(0, kPeekCardTop, client.width(), kCardHeight);
    lstCards->setAttribute(Qt::WA_TransparentForMouseEvents);
    lstCards->setAccessibleName("Cards remaining");
    win::SetAccessibleRole(*lstCards, QAccessible::List);
    auto item = [&](int left, int width, const std::string& name) {
        auto* card = new QWidget(lstCards);
        card->setGeometry(left, 0, width, kCardHeight);
        card->setAttribute(Qt::WA_TransparentForMouseEvents);
        card->setAccessibleName(QString::fromStdString(name));
        win::SetAccessibleRole(*card, QAccessible::ListItem);
    };
    // Where Paint puts them: each card shows a step of itself but the last.
    const int n = state_.CardIndex;
    int x = PeekFanLeft(client.ScaleWidth(), n);
    for (int i = n; i < kSquares; ++i) {
        item(x, i + 1 < kSquares ? kPeekFanStep : kCardWidth, CardName(state_.DeckOrder[i]));
        x += kPeekFanStep;
    }
    item(x + kCardWidth, kCardWidth, "Starter: " + CardName(state_.DeckOrder[kSquares]));
}

frmPeek& OpenPeekWindow(const GameState& state, const DeckpixBinding& deckpix, win::Form& owner) {
    if (win::Form* open = win::FindForm(kPeekFormName)) {
        open->Unload();
    }
    return *new frmPeek(state, deckpix, owner);
}

}  // namespace gridwell
