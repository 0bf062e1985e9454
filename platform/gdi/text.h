// SPDX-License-Identifier: GPL-3.0-or-later
// Text in the fonts the game names by their Windows names.
//
// Each name maps to a font our install step provides, so text has the same
// pixels on every machine: "MS Serif" -> Liberation Serif, "MS Sans Serif"
// and "Arial" (and any unknown name) -> Liberation Sans, "Courier New" ->
// Liberation Mono, "Symbol" -> DejaVu Sans. Glyphs are drawn without
// antialiasing, with full hinting and without borrowing glyphs from other
// fonts. In the Symbol font the characters of symbol_font.h are the club,
// diamond, heart and spade signs.
//
// Text is UTF-8; a string that is not valid UTF-8 is read as Latin-1, so the
// raw byte "\xA7" and "\u00A7" both name character 167.
//
// Text needs the application's font database: while no QGuiApplication
// exists, TextOut draws nothing and returns false and TextExtent is empty.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gdi/export.h"

namespace gridwell::gdi {

struct Font {
    std::string name = "MS Sans Serif";
    int pixelSize = 11;  // the height of the em, in pixels
    bool bold = false;
    bool italic = false;
};

struct TextStyle {
    Font font;
    uint32_t colour = 0x000000;      // 0x00BBGGRR
    bool opaque = false;             // fill the text's cell with `background` first
    uint32_t background = 0xFFFFFF;  // 0x00BBGGRR
};

// Window designs give sizes in points; the game's windows are laid out at 96
// dots per inch: 8 -> 11, 8.25 -> 11, 9.75 -> 13.
GRIDWELL_GDI_API int PointsToPixels(double points);

// The installed family a Windows font name maps to.
GRIDWELL_GDI_API QString FamilyFor(std::string_view windowsName);

GRIDWELL_GDI_API QFont ToQFont(const Font& font);

// The text as characters of `font` (the Symbol mapping applied).
GRIDWELL_GDI_API QString DecodeText(std::string_view text, const Font& font);

// Draws one line of text with the top left of its cell at (x, y). False when
// `dc` is not live or there is no application.
GRIDWELL_GDI_API bool TextOut(uint32_t dc, int x, int y, std::string_view text,
                              const TextStyle& style);

// Width (advance) and height (ascent + descent) of one line of text.
GRIDWELL_GDI_API QSize TextExtent(std::string_view text, const Font& font);

}  // namespace gridwell::gdi
