// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cheats/remaining_cards_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <string>

#include "deckpix/card_picture.h"
#include "platform/accessibility/accessibility.h"
#include "platform/gdi/text.h"

namespace gridwell {
namespace {

const QSize kRemainingCardsClientSize(328, 175);
const QRect kOkPlace(144, 144, 41, 25);
const QRect kStarterLabelPlace(0, 8, 71, 17);
const QColor kStarterLabelInk(255, 255, 128);
// The fan's sixteen steps and one card, and the starter after a gap.
constexpr int kFullFanWidth = 312;

QFont ControlFont() {
    return gdi::ToQFont({"MS Sans Serif", gdi::PointsToPixels(8.25), true});
}

}  // namespace

int PeekFanLeft(int innerWidth, int cardIndex) {
    const double left = (innerWidth - (kFullFanWidth - kPeekFanStep * cardIndex)) / 2.0;
    return static_cast<int>(std::nearbyint(left));  // the default mode rounds halves to even
}

RemainingCardsWindow::RemainingCardsWindow(const GameState& state, const DeckpixBinding& deckpix,
                                           QWidget& owner)
    : QDialog(&owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ok_(new QPushButton(QStringLiteral("OK"), this)),
      starterLabel_(new QLabel(QStringLiteral("Starter Card"), this)) {
    setObjectName(QStringLiteral("frmPeek"));
    setWindowTitle(QStringLiteral("Cards Remaining"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kRemainingCardsClientSize);

    int x = PeekFanLeft(kRemainingCardsClientSize.width(), state.CardIndex);
    for (int i = state.CardIndex; i < kSquares; ++i) {
        cards_.push_back({{x, kPeekCardTop},
                          CardPicture(deckpix, state.DeckOrder[i]),
                          QString::fromStdString(CardName(state.DeckOrder[i]))});
        x += kPeekFanStep;
    }
    const int starterLeft = x + kCardWidth;
    cards_.push_back({{starterLeft, kPeekCardTop},
                      CardPicture(deckpix, state.DeckOrder[kSquares]),
                      QString::fromStdString("Starter: " + CardName(state.DeckOrder[kSquares]))});

    // OK keeps the plain face it has always had, which a dialog's automatic
    // default button would shade; Enter presses it from anywhere in the
    // window all the same (keyPressEvent).
    ok_->setGeometry(kOkPlace);
    ok_->setFont(ControlFont());
    ok_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);

    starterLabel_->setGeometry(kStarterLabelPlace.translated(starterLeft, 0));
    starterLabel_->setFont(ControlFont());
    starterLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    starterLabel_->setWordWrap(true);
    QPalette ink = starterLabel_->palette();
    ink.setColor(QPalette::WindowText, kStarterLabelInk);
    starterLabel_->setPalette(ink);

    ListCards();

    move(owner.pos() + kPeekFromMain);
    show();
    raise();
    activateWindow();
    ok_->setFocus();
}

RemainingCardsWindow::~RemainingCardsWindow() = default;

void RemainingCardsWindow::ListCards() {
    auto* list = new QWidget(this);
    list->setGeometry(0, kPeekCardTop, kRemainingCardsClientSize.width(), kCardHeight);
    list->setAttribute(Qt::WA_TransparentForMouseEvents);
    list->setAccessibleName(QStringLiteral("Cards remaining"));
    SetAccessibleRole(*list, QAccessible::List);
    // Where they are drawn: each card shows a step of itself but the last.
    const size_t starter = cards_.size() - 1;
    for (size_t i = 0; i <= starter; ++i) {
        auto* card = new QWidget(list);
        const int width = i + 1 < starter ? kPeekFanStep : kCardWidth;
        card->setGeometry(cards_[i].at.x(), 0, width, kCardHeight);
        card->setAttribute(Qt::WA_TransparentForMouseEvents);
        card->setAccessibleName(cards_[i].name);
        SetAccessibleRole(*card, QAccessible::ListItem);
    }
}

bool RemainingCardsWindow::event(QEvent* event) {
    // Losing activation closes the window, and the focus can leave it no
    // other way: its one control is OK.
    if (event->type() == QEvent::WindowDeactivate && isVisible()) {
        close();
    }
    return QDialog::event(event);
}

void RemainingCardsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ok_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void RemainingCardsWindow::paintEvent(QPaintEvent*) {
    // Black under the cards; the palette stays the style's, whose window
    // colour shades OK's edge.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    for (const Shown& card : cards_) {
        painter.drawImage(card.at, card.picture);
    }
}

void OpenRemainingCards(const GameState& state, const DeckpixBinding& deckpix, QWidget& owner) {
    for (auto* open : owner.findChildren<RemainingCardsWindow*>(Qt::FindDirectChildrenOnly)) {
        if (open->isVisible()) {
            open->close();
        }
    }
    new RemainingCardsWindow(state, deckpix, owner);
}

}  // namespace gridwell
