// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/moves/move_list_dialog.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>

#include "platform/gdi/text.h"
#include "ui/window_placement.h"

namespace gridwell {
namespace {

const QColor kMoveListBack(255, 255, 224);
const QColor kRedInk(255, 0, 0);
const QColor kBlackInk(0, 0, 0);
const QSize kMoveListClientSize(59, 272);

// Each line's picture, made once, kept in its item.
constexpr int kPictureRole = Qt::UserRole;

std::string SymbolCharacter(SuitCode suit) {
    return std::string(1, static_cast<char>(SuitGlyphOf(suit)));
}

// The suit's sign as text: the Symbol font's character as it shows.
QString SuitSign(SuitCode suit) {
    gdi::Font symbol;
    symbol.name = "Symbol";
    return gdi::DecodeText(SymbolCharacter(suit), symbol);
}

// Text as the game has always printed it: the top of the text's cell at
// (x, y), not antialiased.
void Print(QPainter& painter, int x, int y, const std::string& text, const gdi::Font& font,
           const QColor& ink) {
    const QFont qfont = gdi::ToQFont(font);
    painter.setFont(qfont);
    painter.setPen(ink);
    painter.drawText(QPoint(x, y + QFontMetrics(qfont).ascent()), gdi::DecodeText(text, font));
}

}  // namespace

std::string MoveNumberText(int k) {
    return std::to_string(k) + (k < 10 ? ".  " : ". ");
}

QColor MoveLineInk(SuitGlyph glyph) {
    return IsRedSuitGlyph(glyph) ? kRedInk : kBlackInk;
}

QImage MoveLinePicture(int k, const MoveRecord& move) {
    QImage line(kMoveLineWidth, kMoveLineHeight, QImage::Format_RGB32);
    line.fill(kMoveListBack);
    QPainter painter(&line);
    gdi::Font font;
    font.name = "Courier New";
    font.pixelSize = gdi::PointsToPixels(9);
    const SuitGlyph glyph = SuitGlyphOf(move.Suit);
    const QColor ink = MoveLineInk(glyph);
    const std::string number = MoveNumberText(k);
    const std::string rank = RankLabel(RankOf(move.Card));
    Print(painter, kMoveLineTextLeft, 0, number, font, kBlackInk);
    // The rank starts at the number's width alone, not after its indent.
    const int numberWidth = gdi::TextExtent(number, font).width();
    Print(painter, numberWidth, 0, rank, font, ink);
    const int rankWidth = gdi::TextExtent(rank, font).width();
    gdi::Font symbol = font;
    symbol.name = "Symbol";
    Print(painter, numberWidth + rankWidth, 0, SymbolCharacter(move.Suit), symbol, ink);
    return line;
}

// Paints each line from its picture, the current one inverted while the list
// has its window's focus (also while another window is active: it marks
// where the keys go).
class MoveListDialog::LineDelegate final : public QAbstractItemDelegate {
  public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        QImage picture = index.data(kPictureRole).value<QImage>();
        if (view != nullptr && index == view->currentIndex() &&
            view->window()->focusWidget() == view) {
            picture.invertPixels();
        }
        painter->drawImage(option.rect.topLeft(), picture);
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {kMoveLineWidth, kMoveLineHeight};
    }
};

// The list, whose Enter and Space choose the current line.
class MoveListDialog::Lines final : public QListWidget {
  public:
    explicit Lines(MoveListDialog& dialog) : QListWidget(&dialog), dialog_(dialog) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool choose = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                            event->key() == Qt::Key_Space;
        if (choose && event->modifiers() == Qt::NoModifier && currentRow() >= 0) {
            dialog_.Choose(currentRow() + 1);
            return;
        }
        QListWidget::keyPressEvent(event);
    }

  private:
    MoveListDialog& dialog_;
};

MoveListDialog::MoveListDialog(const GameState& state, QWidget& owner, const QCursor& linePointer)
    : QDialog(&owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      lines_(new Lines(*this)) {
    setObjectName(QStringLiteral("frmMoveList"));
    setWindowTitle(QStringLiteral("Moves"));
    setFixedSize(kMoveListClientSize);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kMoveListBack);
    palette.setColor(QPalette::Base, kMoveListBack);
    setPalette(palette);
    setAutoFillBackground(true);

    for (int k = 1; k <= state.MoveCount; ++k) {
        const MoveRecord& move = state.MoveLog[k];
        auto* item = new QListWidgetItem(
            QString::fromStdString(MoveNumberText(k) + RankLabel(RankOf(move.Card))) +
                SuitSign(move.Suit),
            lines_);
        item->setData(kPictureRole, MoveLinePicture(k, move));
        // A screen reader says the card's name rather than its sign.
        item->setData(Qt::AccessibleTextRole,
                      QString::fromStdString(MoveNumberText(k) + CardName(move.Card)));
    }
    lines_->setItemDelegate(new LineDelegate(lines_));
    lines_->setFrameShape(QFrame::NoFrame);
    lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines_->setUniformItemSizes(true);
    lines_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the lines show the pointer, as only they take a click.
    lines_->setGeometry(0, 0, kMoveListClientSize.width(), kMoveLineHeight * state.MoveCount);
    lines_->viewport()->setCursor(linePointer);
    lines_->setAccessibleName(windowTitle());
    connect(lines_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Choose(lines_->row(item) + 1); });
    if (state.MoveCount > 0) {
        lines_->setCurrentRow(state.MoveCount - 1);
    }
    lines_->setFocus();
    PlaceCentredOn(*this, owner);
}

MoveListDialog::~MoveListDialog() = default;

void MoveListDialog::Choose(int k) {
    choice_ = k;
    accept();
}

int16_t ShowMoveList(const GameState& state, QWidget& owner, const QCursor& linePointer) {
    MoveListDialog dialog(state, owner, linePointer);
    dialog.exec();
    return static_cast<int16_t>(dialog.Choice());
}

}  // namespace gridwell
