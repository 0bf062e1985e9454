// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's thinking window: a small topmost tool window beside the
// board that shows the computer's best arrangement so far as sixteen
// shrunken cards on a 4 by 4 grid, with the score in its caption.
//
// Every drawing lays the whole grid out in one picture, which the window
// paints from; showing the window draws the source's current best afresh.
// It is placed once, when it is made, relative to the main window, and does
// not follow that window's later moves. It never takes the keyboard when it
// opens. Its close box, Escape and close() close it (it hides) and emit
// Closed(); the owner decides when the object goes.
#pragma once

#include <QImage>
#include <QWidget>

#include <array>
#include <string>

#include "ui/thinking/thinking_source.h"

namespace gridwell {

inline constexpr const char* kThinkingTitle = "Best Solution Found";
inline constexpr const char* kThinkingCaptionPrefix = "Best Solution So Far: ";
// The grid's cells: 49.7 by 65.8 pixels, rounded.
inline constexpr int kThinkingCellWidth = 50;
inline constexpr int kThinkingCellHeight = 66;
inline constexpr int kThinkingWidth = 4 * kThinkingCellWidth;
inline constexpr int kThinkingHeight = 4 * kThinkingCellHeight;
// A card loses its bottom two pixel rows before it is shrunk into a cell.
inline constexpr int kThinkingCardHeight = 94;
// Its place: this far right of and below the main window's top-left corner.
inline constexpr QPoint kThinkingFromMain(378, 50);

class ThinkingWindow final : public QWidget {
    Q_OBJECT

  public:
    // `source` must outlive the window. With `mainWindow` the window is
    // placed kThinkingFromMain from that window's top-left corner; without,
    // where the system puts it.
    ThinkingWindow(const ThinkingSource& source, const QWidget* mainWindow);
    ~ThinkingWindow() override;

    // Lays `solution` of the source's deal out in the picture, each card
    // shrunk by ThinkingThumbnail into its cell (once per card for the
    // window's life), black where no card lands (kNoSquare: a card not
    // placed yet), and repaints the window from it.
    void Draw(const Solution& solution);
    // The picture as last drawn (table-coloured before the first drawing).
    const QImage& Picture() const { return picture_; }

    // "Best Solution So Far: " and the score (the window's title while the
    // source knows none), in the caption and as the name of the picture,
    // whose description lists the cards row by row.
    void ShowScoreInCaption();
    // "Row 1: ace of spades, ... . Row 2: ..." for `solution` of the deal,
    // "empty" where no card lies yet; nothing while it is no arrangement (no
    // trial finished yet).
    std::string ArrangementText(const Solution& solution) const;

  signals:
    void Closed();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    class Grid;

    // `card` as ThinkingThumbnail shrinks it, made on first use: the card
    // library draws each card alike for the whole run, and shrinking is the
    // dear part of a drawing.
    QImage Thumbnail(CardCode card);

    const ThinkingSource& source_;
    std::array<QImage, kCardsInDeck> thumbnails_{};
    QImage picture_;
    Grid* grid_;
};

// `card` (the library's card, its bottom two rows left off) shrunk to a
// cell, each pixel the average of the area it covers.
QImage ThinkingThumbnail(const QImage& card);

}  // namespace gridwell
