// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the game's windows, drawn with QPainter. Each function
// returns a finished picture at its exact size; main.cpp writes them as PNG
// files into the program folder, where the windows load them by name.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

namespace gridwell {

// The table colour: the main window's background and the colour the card
// library paints into every card's corners, so the two must match exactly.
inline const QColor kTableColour(0, 128, 128);

// Main window "background.png", 660 x 480: the felt, plain table colour
// wherever a card can lie.
QImage MakeBackground();

// "emptyplace.png", 73 x 97: the face of an open square's button.
QImage MakeEmptyPlace();

// "rowbox.png" 30 x 97, "colbox.png" 73 x 30, "helpbox.png" 30 x 30: the
// plaques behind the score texts and the "?".
QImage MakeScoreBox(int width, int height);

// "pin.png", 32 x 32 with transparency: the pin at the breakdown panel's top
// corners. The head sits at (12, 11) so it reads the same in both corners even
// though the right-hand pin is clipped 25 pixels in.
QImage MakePin();

// "cursor.png", 32 x 32 with transparency: the pointing hand shown over
// everything the player can click. Its hotspot is the fingertip.
inline constexpr QPoint kCursorHotspot(10, 1);
QImage MakeCursor();

// "splash.png", 300 x 240: the game's name over a fan of cards.
QImage MakeSplash();

// The icon sizes the desktop's icon theme asks for; the build's install
// rules list the same sizes (GRIDWELL_ICON_SIZES).
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// "icon<size>.png": the program icon at a square size, one of kIconSizes.
QImage MakeIcon(int size);

// "icon.svg": the same drawing as a scalable picture; false when the file
// cannot be written.
bool WriteIconSvg(const QString& path);

// "highscore.png", 279 x 90: the banner of the High Scores window, on white.
QImage MakeHighScoreBanner();

}  // namespace gridwell
