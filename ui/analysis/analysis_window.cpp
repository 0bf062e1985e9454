// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/analysis/analysis_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cassert>
#include <vector>

#include "deckpix/card_picture.h"
#include "platform/accessibility/accessibility.h"
#include "ui/board/table_layout.h"
#include "ui/board/table_names.h"
#include "ui/thinking/thinking_window.h"

namespace gridwell {
namespace {

// The position: the 4 by 4 grid of shrunken cards, the card in hand below.
constexpr int kCellWidth = kThinkingCellWidth;
constexpr int kCellHeight = kThinkingCellHeight;
constexpr int kGap = 8;
constexpr int kPositionWidth = 4 * kCellWidth;
// Five cell heights: four for the grid rows and one for the card in hand, with kGap between them.
constexpr int kPositionHeight = 5 * kCellHeight + kGap;
const QColor kPlayedColour(0, 64, 224);
// Below this the lines would wrap into a column of single words.
constexpr int kNarrowestLines = 240;
// What a window manager's frame takes across, which the window cannot ask.
constexpr int kWindowFrameAllowance = 16;

// Compares the text as shown, not a number, so the noun agrees with what the reader sees: "1"
// takes "point", while "0" and "2" take "points".
std::string Points(const std::string& shown) {
    return shown + (shown == "1" ? " point" : " points");
}

}  // namespace

// The square played decides the form of the line. A placement on the advised square ends at "as
// advised.", with neither its loss nor largeMistake looked at. Any other names both squares and
// the points given away, and largeMistake adds a sentence, so that the mark does not rest on bold
// type alone.
std::string ReviewLine(int move, const PlacementReview& placement, bool largeMistake) {
    std::string line = std::to_string(move) + ". " + Capitalised(CardName(placement.Card)) + ": " +
                       PlaceName(placement.Played);
    if (placement.Played == placement.Advised) {
        return line + ", as advised.";
    }
    line += "; advised " + PlaceName(placement.Advised) + "; " +
            Points(LossText(placement.Loss, placement.Noise)) + " given away.";
    return largeMistake ? line + " One of the largest mistakes." : line;
}

std::string ReviewTotalText(const GameReview& review) {
    return "Given away in all: about " + Points(LossText(review.TotalLoss, review.TotalNoise)) +
           ".";
}

// Sorts move indices rather than the placements, so each flag can be set at its own move. With
// losses 0, 5, 2, 5 and zeros after them, the order starts 1, 3, 2 and those three are flagged,
// provided none of them is shown as "0". The sort is stable, so of equal losses the earlier move
// comes first and wins the last place.
std::array<bool, kMoves> LargestMistakes(const GameReview& review) {
    std::vector<int> order(kMoves);
    for (int i = 0; i < kMoves; ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return review.Placements[a].Loss > review.Placements[b].Loss;
    });
    std::array<bool, kMoves> largest{};
    for (int i = 0; i < 3; ++i) {
        const PlacementReview& placement = review.Placements[order[i]];
        // Tests the text the line will show: a loss that LossText gives as "0" must not be called
        // a large mistake. A game with fewer than three visible losses therefore gets fewer than
        // three flags.
        if (LossText(placement.Loss, placement.Noise) != "0") {
            largest[order[i]] = true;
        }
    }
    return largest;
}

// The painted position: what a screen reader finds as the window's picture.
class AnalysisWindow::Board final : public QWidget {
  public:
    explicit Board(AnalysisWindow& window) : QWidget(&window), window_(window) {
        setFixedSize(kPositionWidth, kPositionHeight);
        // Tells Qt not to clear the widget before painting. This holds because the image has
        // exactly the widget's fixed size and covers every pixel; if the two sizes part, the rest
        // would be left undefined.
        setAttribute(Qt::WA_OpaquePaintEvent);
        SetAccessibleRole(*this, QAccessible::Graphic);
    }

  protected:
    // Copies the finished image and works nothing out, so whoever redraws position_ must also call
    // update() on the board.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, window_.position_);
    }

  private:
    const AnalysisWindow& window_;
};

// The board gets a reference to this window while position_ is not yet constructed, since board_
// is declared before it. That works because Board's constructor just stores the reference and
// reads the image when painting.
AnalysisWindow::AnalysisWindow(GameModel& game, const DeckpixBinding& deckpix, QWidget* parent)
    : QDialog(parent),
      game_(game),
      deckpix_(deckpix),
      summary_(new QLabel),
      lines_(new QListWidget),
      total_(new QLabel),
      board_(new Board(*this)),
      position_(kPositionWidth, kPositionHeight, QImage::Format_RGB32) {
    // The review covers all kMoves placements, so the caller must open this window on a finished
    // game. The check is gone in builds with NDEBUG.
    assert(game.IsFinished());
    setObjectName(QStringLiteral("frmAnalysis"));
    setWindowTitle(QString::fromLatin1(kAnalysisTitle));
    summary_->setWordWrap(true);
    // Tab reaches the total after the list, and a screen reader says it.
    total_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    total_->setFocusPolicy(Qt::TabFocus);
    lines_->setObjectName(QStringLiteral("lstAnalysis"));
    // A line longer than the screen leaves room for wraps instead of pushing
    // the position off the screen (a small screen, or a large scale).
    lines_->setWordWrap(true);
    lines_->setTextElideMode(Qt::ElideNone);
    lines_->setResizeMode(QListView::Adjust);
    lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines_->setMinimumWidth(kNarrowestLines);
    lines_->setAccessibleName(QStringLiteral("Placements"));
    // A new QImage holds undefined pixels, and the board may be painted before a review has
    // arrived.
    position_.fill(kTableQColor);

    auto* close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("cmdClose"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter pressed in the
    // list would then trigger Close.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* left = new QVBoxLayout;
    left->addWidget(summary_);
    left->addWidget(lines_, 1);
    left->addWidget(total_);
    auto* legend = new QLabel(
        QStringLiteral("<span style=\"color:#0040e0\">&#9632;</span> your square<br>"
                       "<span style=\"color:#e07000\">&#9632;</span> the advised square"));
    // Said in words rather than as two squares of colour.
    legend->setAccessibleName(
        QStringLiteral("Blue frame: your square. Orange frame: the advised square."));
    auto* right = new QVBoxLayout;
    right->addWidget(board_);
    right->addWidget(legend);
    right->addStretch();
    right->addWidget(close, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    // Connected before Fill() runs, because Fill() relies on the row change to draw the first
    // position. Rows count from 0 and moves from 1; row -1, sent when the list loses its current
    // line, becomes move 0, which ShowPosition() turns away.
    connect(lines_, &QListWidget::currentRowChanged, this,
            [this](int row) { ShowPosition(row + 1); });
    // Listens before asking, so that a review finishing at any time after the request is noticed.
    // The Fill() below covers one that is there already and otherwise puts up the waiting text.
    game_.AddListener(this);
    game_.AskReview();
    Fill();
}

AnalysisWindow::~AnalysisWindow() {
    game_.RemoveListener(this);
}

void AnalysisWindow::GameChanged(Changes changes) {
    if (changes.Has(Change::Review)) {
        Fill();
    }
}

// Called by the constructor and again at each review change, so it has to work both without a
// review and on a list that is already filled.
void AnalysisWindow::Fill() {
    const std::optional<GameReview>& review = game_.Review();
    if (!review) {
        summary_->setText(
            QStringLiteral("Weighing each placement against the cards that could "
                           "still have come..."));
        return;
    }
    summary_->setText(
        QStringLiteral("Where the fair player, knowing only the cards shown so "
                       "far, would have put each card, and the points your choice "
                       "gave away on average:"));
    const std::array<bool, kMoves> largest = LargestMistakes(*review);
    // Without this a second call would append another set of lines and break the match between row
    // and move.
    lines_->clear();
    for (int move = 1; move <= kMoves; ++move) {
        auto* item = new QListWidgetItem(QString::fromStdString(
            ReviewLine(move, review->Placements[move - 1], largest[move - 1])));
        if (largest[move - 1]) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            item->setForeground(kHintTextColour);
        }
        lines_->addItem(item);
    }
    const QString total = QString::fromStdString(ReviewTotalText(*review));
    total_->setText(total);
    total_->setAccessibleName(total);
    // Every line on one line where the screen has the room.
    const int chrome = 2 * lines_->frameWidth() + lines_->verticalScrollBar()->sizeHint().width();
    const int widest = UnwrappedWidth() + chrome;
    // Takes the widest line's width, but no more than the screen leaves and no less than
    // kNarrowestLines. For a widest of 600, room for 900 gives 600, room for 500 gives 500 and
    // room for 100 gives 240. The inner max keeps the upper bound from falling below the lower
    // one, which std::clamp requires.
    lines_->setMinimumWidth(
        std::clamp(RoomForTheLines(), kNarrowestLines, std::max(widest, kNarrowestLines)));
    // The change of row draws the position before the first card, through the connection made in
    // the constructor.
    lines_->setCurrentRow(0);
    lines_->setFocus();
    // False while the constructor runs, so this is for a review that arrives with the window
    // already open.
    if (isVisible()) {
        // The window was placed for the short text shown while waiting, and
        // grows rightwards now: bring it back onto its screen.
        adjustSize();
        KeepOnScreen();
    }
}

void AnalysisWindow::KeepOnScreen() {
    const QScreen* shownOn = screen();
    if (shownOn == nullptr) {
        return;
    }
    const QRect room = shownOn->availableGeometry();
    QRect frame = frameGeometry();
    // Pulled in from the right and the bottom, then from the left and the
    // top, so that a window larger than the room keeps its top-left corner.
    frame.moveRight(std::min(frame.right(), room.right()));
    frame.moveBottom(std::min(frame.bottom(), room.bottom()));
    frame.moveLeft(std::max(frame.left(), room.left()));
    frame.moveTop(std::max(frame.top(), room.top()));
    // Moves by the difference between the wanted and the present frame, so the frame's own
    // thickness drops out. A frame reaching 100 pixels past the right edge, with space to its
    // left, moves 100 pixels left.
    move(pos() + frame.topLeft() - frameGeometry().topLeft());
}

// Measures each line in its own font, since the bold lines run wider than plain ones of the same
// length.
int AnalysisWindow::UnwrappedWidth() const {
    int widest = 0;
    for (int row = 0; row < lines_->count(); ++row) {
        const QListWidgetItem* item = lines_->item(row);
        widest = std::max(widest, QFontMetrics(item->font()).horizontalAdvance(item->text()));
    }
    // The item's own margins, as the style draws them.
    return widest + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lines_) + 8;
}

// The result can be below kNarrowestLines, even negative, on a small screen; Fill() clamps it.
int AnalysisWindow::RoomForTheLines() const {
    const QScreen* shownOn = screen();
    if (shownOn == nullptr) {
        return kNarrowestLines;
    }
    const QMargins margins = layout()->contentsMargins();
    return shownOn->availableGeometry().width() - kPositionWidth - layout()->spacing() -
           margins.left() - margins.right() - kWindowFrameAllowance;
}

// Makes each thumbnail at its first use and keeps it for the window's lifetime, a null image
// meaning not made yet. The card is used directly as an array index, so kOpenSquare has to be
// sorted out by the caller first.
QImage AnalysisWindow::Thumbnail(CardCode card) {
    QImage& thumbnail = thumbnails_[card];
    if (thumbnail.isNull()) {
        thumbnail = ThinkingThumbnail(
            CardPicture(deckpix_, card, kFaceMode, {kCardWidth, kThinkingCardHeight}));
    }
    return thumbnail;
}

// Draws the image and then words the same position for a screen reader, both from one board, so a
// change to what is drawn belongs in the description too.
void AnalysisWindow::ShowPosition(int move) {
    const std::optional<GameReview>& review = game_.Review();
    if (!review || move < 1 || move > kMoves) {
        return;
    }
    const PlacementReview& placement = review->Placements[move - 1];
    const SeenBoard board = game_.PositionBefore(move);
    position_.fill(kTableQColor);
    QPainter painter(&position_);
    // Squares run row by row from the top left: square 6 is column 6 % 4 = 2 and row 6 / 4 = 1,
    // both from 0.
    const auto cell = [](GridPosition square) {
        return QRect(square % 4 * kCellWidth, square / 4 * kCellHeight, kCellWidth, kCellHeight);
    };
    for (GridPosition square = 0; square < kSquares; ++square) {
        if (board[square] == kOpenSquare) {
            painter.fillRect(cell(square).adjusted(1, 1, -1, -1), Qt::black);
        } else {
            painter.drawImage(cell(square).topLeft(), Thumbnail(board[square]));
        }
    }
    // Centred under the grid, one and a half cells in from the left.
    const QRect inHand((kPositionWidth - kCellWidth) / 2, 4 * kCellHeight + kGap, kCellWidth,
                       kCellHeight);
    painter.drawImage(inHand.topLeft(), Thumbnail(placement.Card));
    const auto frame = [&](GridPosition square, const QColor& colour) {
        painter.setPen(QPen(colour, 3));
        painter.setBrush(Qt::NoBrush);
        // A pen 3 wide reaches one pixel to either side of its line, so the inset of 2 keeps the
        // frame within its own cell.
        painter.drawRect(cell(square).adjusted(2, 2, -2, -2));
    };
    frame(placement.Advised, kHintColour);
    // When both squares are the same, the advised frame stands alone; a second one would paint
    // over it.
    if (placement.Played != placement.Advised) {
        frame(placement.Played, kPlayedColour);
    }
    // Finishes with the image before the board is asked to paint from it.
    painter.end();
    board_->update();

    std::string description = "Before card " + std::to_string(move) + ". ";
    for (int row = 0; row < 4; ++row) {
        description += "Row " + std::to_string(row + 1) + ": ";
        for (int column = 0; column < 4; ++column) {
            const CardCode card = board[row * 4 + column];
            description += (column == 0 ? "" : ", ") +
                           (card == kOpenSquare ? std::string("empty") : CardName(card));
        }
        description += ". ";
    }
    description += "In hand: " + CardName(placement.Card) + ". Blue: your square; orange: the " +
                   "advised square.";
    board_->setAccessibleName(QStringLiteral("Position before card %1").arg(move));
    board_->setAccessibleDescription(QString::fromStdString(description));
}

}  // namespace gridwell
