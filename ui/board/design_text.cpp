// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/design_text.h"

#include <QFontMetrics>

#include <cmath>

namespace gridwell {

// Sets text from a current position in a chosen font. DesignFont builds the font, the caller sets
// the position, and Print draws and moves to x = 0 on the next line. A caller that wants another
// left edge has to set CurrentX before each Print.
gdi::Font DesignFont(std::string name, double points, bool bold) {
    gdi::Font font;
    font.name = std::move(name);
    font.pixelSize = gdi::PointsToPixels(points);
    font.bold = bold;
    return font;
}

void DesignText::Print(std::string_view text) {
    const QFont font = gdi::ToQFont(Font);
    const QFontMetrics metrics(font);
    painter_.setFont(font);
    painter_.setPen(Colour);
    const int x = static_cast<int>(std::lround(CurrentX));
    const int y = static_cast<int>(std::lround(CurrentY));
    // drawText takes the baseline, so the ascent is added to get there from the cell's top.
    painter_.drawText(QPoint(x, y + metrics.ascent()), gdi::DecodeText(text, Font));
    CurrentX = 0;
    CurrentY += TextHeight(text);
}

int DesignText::TextWidth(std::string_view text) const {
    return gdi::TextExtent(text, Font).width();
}

int DesignText::TextHeight(std::string_view text) const {
    return gdi::TextExtent(text, Font).height();
}

void DrawCentredText(QPainter& painter, const QRect& area, std::string_view text,
                     const gdi::Font& font, const QColor& colour) {
    DesignText writer(painter);
    writer.Font = font;
    writer.Colour = colour;
    // In an area 50 wide at x = 0, text 21 wide starts at 14.5, which Print rounds to 15.
    writer.CurrentX = area.left() + (area.width() - writer.TextWidth(text)) / 2.0;
    writer.CurrentY = area.top() + (area.height() - writer.TextHeight(text)) / 2.0;
    writer.Print(text);
}

}  // namespace gridwell
