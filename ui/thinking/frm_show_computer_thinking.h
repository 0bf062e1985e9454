// SPDX-License-Identifier: GPL-3.0-or-later
// frmShowComputerThinking: a small topmost tool window beside the board that
// shows the computer's best arrangement so far as sixteen shrunken cards on a
// 4 by 4 grid, with the score in its caption.
//
// The window has no picture of its own: every paint redraws it from the
// source's current results. It is placed once, when it loads, relative to the
// main window ("frmQuadix") and does not follow that window's later moves.
// Unloading it (its close box, or the program) runs OnClosed.
#pragma once

#include <QImage>
#include <QPointer>

#include <array>
#include <functional>
#include <string>

#include "platform/window/form.h"
#include "ui/thinking/thinking_source.h"

namespace gridwell {

inline constexpr const char* kThinkingWindowName = "frmShowComputerThinking";
inline constexpr const char* kThinkingCaptionPrefix = "Best Solution So Far: ";
// The grid's cells: 49.7 by 65.8 pixels, rounded.
inline constexpr int kThinkingCellWidth = 50;
inline constexpr int kThinkingCellHeight = 66;
inline constexpr int kThinkingWidth = 4 * kThinkingCellWidth;    // 3000 twips
inline constexpr int kThinkingHeight = 4 * kThinkingCellHeight;  // 3960 twips
// A card loses its bottom two pixel rows before it is shrunk into a cell.
inline constexpr int kThinkingCardHeight = 94;
// Its place, in twips from the main window's top-left corner.
inline constexpr int kThinkingLeftFromMain = 5675;
inline constexpr int kThinkingTopFromMain = 750;

class frmShowComputerThinking final : public win::Form {
  public:
    // Load: finds the main window among the loaded windows and places itself
    // beside it. `source` must outlive the window.
    explicit frmShowComputerThinking(const ThinkingSource& source);
    ~frmShowComputerThinking() override;

    // Draws `solution` with the source's deal and card library into the
    // window: each card shrunk by ThinkingThumbnail into its cell (once per
    // card for the window's life), composed off-screen, one copy to the
    // window, every drawing object released.
    void Draw(const Solution& solution);

    // "Best Solution So Far: " and the score, in the caption and as the
    // name of the picture, whose description lists the cards row by row.
    void ShowScoreInCaption();
    // "Row 1: ace of spades, ... . Row 2: ..." for `solution` of the deal.
    std::string ArrangementText(const Solution& solution) const;

    std::function<void()> OnClosed;

  private:
    void OnPaint();
    void OnUnloadWindow();
    // `card` as ThinkingThumbnail shrinks it, made on first use: the card
    // library draws each card alike for the whole run, and shrinking is the
    // dear part of a drawing.
    QImage Thumbnail(CardCode card);

    const ThinkingSource& source_;
    std::array<QImage, kCardsInDeck> thumbnails_{};
    QPointer<win::Form> mainWindow_;
};

// `card` (the library's card, its bottom two rows left off) shrunk to a
// cell, each pixel the average of the area it covers.
QImage ThinkingThumbnail(const QImage& card);

// Draws `solution` into the loaded thinking window; does nothing when there
// is none.
void DrawSolution(const Solution& solution);

// True when the thinking window is loaded and visible.
bool ThinkingWindowVisible();

}  // namespace gridwell
