// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/backs/card_back_dialog.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>

#include <string>

#include "deckpix/card_picture.h"
#include "ui/window_placement.h"

namespace gridwell {
namespace {

// Lays the card backs out as a grid of buttons and keeps the one chosen until the caller has read
// it. A click goes straight to Choose(), as does Space through the button's own handling; Enter
// and the arrows are ignored by the button, pass to the dialog, and act on whichever back
// FocusedBack() finds. Choose() stores the choice before closing, so ShowCardBackChoice() can read
// it once exec() returns. The buttons, the names and the choice all rest on one rule: index i
// stands for back kFirstCardBack + i.
constexpr int kRows = kCardBackCount / kCardBackColumns;
// Room around each back for the focus frame, which must not cover the card.
constexpr int kPad = 4;
constexpr int kGap = 4;
constexpr int kMargin = 8;
// The picture plus kPad on both sides; the focus frame has to fit into that padding.
constexpr int kButtonWidth = kCardWidth + 2 * kPad;
constexpr int kButtonHeight = kCardHeight + 2 * kPad;
// White shows on the table and on the backs' edges.
const QColor kFrameColour(255, 255, 255);
constexpr int kFrameWidth = 2;
constexpr int kFrameInset = 1;

bool IsArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// Takes an index from 0 and speaks it from 1, so index 0 is "Card back 1".
std::string BackName(int index, bool inUse) {
    return "Card back " + std::to_string(index + 1) + " of " + std::to_string(kCardBackCount) +
           (inUse ? ", in use" : "");
}

}  // namespace

// One back on the table: pressed in (the back a pixel down and right, in a
// black outline) while held, framed while it has the window's focus.
class CardBackDialog::BackButton final : public QAbstractButton {
  public:
    BackButton(const QImage& back, QWidget* parent) : QAbstractButton(parent), back_(back) {
        setFocusPolicy(Qt::StrongFocus);
    }

  protected:
    // The arrow keys and Enter are the window's (Space presses the button).
    void keyPressEvent(QKeyEvent* event) override {
        if (IsArrow(event->key()) || event->key() == Qt::Key_Return ||
            event->key() == Qt::Key_Enter) {
            // An ignored key event goes on to the parent widget, here the dialog. Left to
            // QAbstractButton, the arrows would move the focus by its own rules instead of
            // Neighbour()'s.
            event->ignore();
            return;
        }
        QAbstractButton::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const bool down = isDown();
        painter.fillRect(rect(), kTableQColor);
        const int shift = down ? 1 : 0;
        painter.drawImage(
            QPoint((width() - back_.width()) / 2 + shift, (height() - back_.height()) / 2 + shift),
            back_);
        if (down) {
            painter.setPen(QColor(0, 0, 0));
            // drawRect() paints its right and bottom lines one pixel beyond the given size, hence
            // the -1 that keeps the outline inside the button.
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        // The window's focus widget rather than hasFocus(): the frame marks
        // where the keys go, also while another window is active.
        if (window()->focusWidget() == this) {
            const QRect outer =
                rect().adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset);
            painter.setPen(kFrameColour);
            // Draws nested one-pixel rectangles, each a pixel further in. With an inset of 1 and a
            // width of 2 they take pixels 1 and 2 from the edge, inside the 4 of kPad, and still
            // clear the picture when it is shifted by a press.
            for (int i = 0; i < kFrameWidth; ++i) {
                painter.drawRect(outer.adjusted(i, i, -i - 1, -i - 1));
            }
        }
    }

  private:
    QImage back_;
};

CardBackDialog::CardBackDialog(const DeckpixBinding& deckpix, int16_t current, QWidget& owner)
    : QDialog(&owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmCardBack"));
    setWindowTitle(QStringLiteral("Card Back"));
    setFixedSize(2 * kMargin + kCardBackColumns * kButtonWidth + (kCardBackColumns - 1) * kGap,
                 2 * kMargin + kRows * kButtonHeight + (kRows - 1) * kGap);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kTableQColor);
    setPalette(palette);
    setAutoFillBackground(true);

    for (int i = 0; i < kCardBackCount; ++i) {
        auto* button = new BackButton(CardPicture(deckpix, kFirstCardBack + i, kBackMode), this);
        // Index 9 with eight columns lands in column 1 of row 1, both from 0.
        button->setGeometry(kMargin + i % kCardBackColumns * (kButtonWidth + kGap),
                            kMargin + i / kCardBackColumns * (kButtonHeight + kGap), kButtonWidth,
                            kButtonHeight);
        button->setAccessibleName(
            QString::fromStdString(BackName(i, kFirstCardBack + i == current)));
        connect(button, &QAbstractButton::clicked, this, [this, i] { Choose(i); });
        backs_[i] = button;
    }
    // Goes through KnownCardBack() because the result indexes backs_ and must lie in the range of
    // the backs.
    backs_[KnownCardBack(current) - kFirstCardBack]->setFocus();
    PlaceCentredOn(*this, owner);
}

CardBackDialog::~CardBackDialog() = default;

void CardBackDialog::Choose(int index) {
    choice_ = static_cast<int16_t>(kFirstCardBack + index);
    accept();
}

int CardBackDialog::FocusedBack() const {
    for (int i = 0; i < kCardBackCount; ++i) {
        if (backs_[i] == focusWidget()) {
            return i;
        }
    }
    // The focus may be on no back at all, so callers must check before using the result as an
    // index.
    return -1;
}

void CardBackDialog::keyPressEvent(QKeyEvent* event) {
    const int index = FocusedBack();
    if (index >= 0 && event->modifiers() == Qt::NoModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            Choose(index);
            return;
        }
        if (IsArrow(event->key())) {
            backs_[Neighbour(index, event->key())]->setFocus();
            return;
        }
    }
    // Keys not dealt with above keep their usual meaning in a dialog, such as Escape to close
    // without a choice.
    QDialog::keyPressEvent(event);
}

// Returns the same index at an edge rather than wrapping. With two rows of eight, Right from 7
// stays at 7 instead of going on to 8, Down from 3 gives 11, and Down from 11 stays.
int CardBackDialog::Neighbour(int index, int key) {
    switch (key) {
        case Qt::Key_Left:
            return index % kCardBackColumns == 0 ? index : index - 1;
        case Qt::Key_Right:
            return index % kCardBackColumns == kCardBackColumns - 1 ? index : index + 1;
        case Qt::Key_Up:
            return index < kCardBackColumns ? index : index - kCardBackColumns;
        case Qt::Key_Down:
            return index + kCardBackColumns < kCardBackCount ? index + kCardBackColumns : index;
        default:
            return index;
    }
}

int16_t ShowCardBackChoice(const DeckpixBinding& deckpix, int16_t current, QWidget& owner) {
    CardBackDialog dialog(deckpix, current, owner);
    // The result code is not needed: without a choice, Choice() still holds its initial 0.
    dialog.exec();
    return dialog.Choice();
}

}  // namespace gridwell
