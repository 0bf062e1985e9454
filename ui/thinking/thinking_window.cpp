// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/thinking/thinking_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include <cassert>

#include "deckpix/card_picture.h"
#include "game/cards.h"
#include "game/square_navigation.h"
#include "platform/accessibility/accessibility.h"

namespace gridwell {

// The painted grid: what a screen reader finds as the window's picture.
class ThinkingWindow::Grid final : public QWidget {
  public:
    explicit Grid(ThinkingWindow& window) : QWidget(&window), window_(window) {
        setGeometry(0, 0, kThinkingWidth, kThinkingHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
        SetAccessibleRole(*this, QAccessible::Graphic);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QRect area = event->rect();
        painter.drawImage(area.topLeft(), window_.picture_, area);
    }

  private:
    const ThinkingWindow& window_;
};

ThinkingWindow::ThinkingWindow(const ThinkingSource& source, const QWidget* mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint),
      source_(source),
      picture_(kThinkingWidth, kThinkingHeight, QImage::Format_RGB32),
      grid_(new Grid(*this)) {
    setObjectName(QStringLiteral("frmShowComputerThinking"));
    setWindowTitle(QString::fromLatin1(kThinkingTitle));
    setFixedSize(kThinkingWidth, kThinkingHeight);
    picture_.fill(kTableQColor);
    SetAccessibleRole(*this, QAccessible::Window);
    // It opens beside the board as the main window comes up, and must not
    // take the keyboard from it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (mainWindow != nullptr) {
        move(mainWindow->pos() + kThinkingFromMain);
    }
}

ThinkingWindow::~ThinkingWindow() = default;

QImage ThinkingThumbnail(const QImage& card) {
    // Averaging the area each pixel covers keeps the pips of a six, an eight
    // and a nine apart; picking one pixel in three merged them.
    return card.scaled(kThinkingCellWidth, kThinkingCellHeight, Qt::IgnoreAspectRatio,
                       Qt::SmoothTransformation);
}

void ThinkingWindow::Draw(const Solution& solution) {
    picture_.fill(Qt::black);
    QPainter painter(&picture_);
    const Deck& deck = source_.EngineDeck();
    for (int k = 1; k <= kMoves; ++k) {
        const int square = solution[k];
        if (square < 0 || square >= kSquares) {
            continue;  // not placed yet: the cell stays black
        }
        const QPoint cell(square % 4 * kThinkingCellWidth, square / 4 * kThinkingCellHeight);
        painter.drawImage(cell, Thumbnail(deck[k - 1]));
    }
    painter.end();
    grid_->update();
}

QImage ThinkingWindow::Thumbnail(CardCode card) {
    assert(card >= 0 && card < kCardsInDeck);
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

void ThinkingWindow::ShowScoreInCaption() {
    const QString caption =
        source_.ScoreKnown() ? QString::fromStdString(kThinkingCaptionPrefix +
                                                      std::to_string(source_.ComputerBestScore()))
                             : QString::fromLatin1(kThinkingTitle);
    setWindowTitle(caption);
    // The picture says the same to a screen reader, the cards row by row.
    grid_->setAccessibleName(caption);
    grid_->setAccessibleDescription(
        QString::fromStdString(ArrangementText(source_.ComputerSolution())));
}

std::string ThinkingWindow::ArrangementText(const Solution& solution) const {
    std::array<CardCode, kSquares> board{};
    std::array<bool, kSquares> filled{};
    const Deck& deck = source_.EngineDeck();
    for (int k = 1; k <= kMoves; ++k) {
        if (solution[k] == kNoSquare) {
            continue;  // not placed yet
        }
        if (solution[k] < 0 || solution[k] >= kSquares || filled[solution[k]]) {
            return {};
        }
        filled[solution[k]] = true;
        board[solution[k]] = deck[k - 1];
    }
    std::string text;
    for (int row = 0; row < 4; ++row) {
        text += (row == 0 ? "Row 1: " : ". Row " + std::to_string(row + 1) + ": ");
        for (int column = 0; column < 4; ++column) {
            const int square = row * 4 + column;
            text += (column == 0 ? "" : ", ") +
                    (filled[square] ? CardName(board[square]) : std::string("empty"));
        }
    }
    return text;
}

void ThinkingWindow::showEvent(QShowEvent* event) {
    // Hidden, it heard of no new best: it shows what the search holds now.
    ShowScoreInCaption();
    Draw(source_.ComputerSolution());
    QWidget::showEvent(event);
}

void ThinkingWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closed();
}

void ThinkingWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace gridwell
