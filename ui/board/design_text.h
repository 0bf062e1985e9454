// SPDX-License-Identifier: GPL-3.0-or-later
// Text as the game's windows have always set it: one line at a time from a
// current position, in the design's fonts (mapped to installed ones), drawn
// without antialiasing, so every glyph lands on the same pixels everywhere.
#pragma once

#include <QColor>
#include <QPainter>

#include <string_view>

#include "platform/gdi/text.h"

namespace gridwell {

// The design's font of `name` at `points` (8.25 -> 11 pixels, 9.75 -> 13).
gdi::Font DesignFont(std::string name, double points, bool bold = false);

class DesignText {
  public:
    explicit DesignText(QPainter& painter) : painter_(painter) {}

    gdi::Font Font;
    QColor Colour = Qt::black;
    double CurrentX = 0;
    double CurrentY = 0;

    // Draws `text` with its cell's top left at the current position (rounded),
    // then moves to the start of the next line.
    void Print(std::string_view text);
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;

  private:
    QPainter& painter_;
};

// Draws `text` centred in `area` as a score box does: its cell's top left at
// half the spare width and height, rounded.
void DrawCentredText(QPainter& painter, const QRect& area, std::string_view text,
                     const gdi::Font& font, const QColor& colour);

}  // namespace gridwell
