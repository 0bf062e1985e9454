// SPDX-License-Identifier: GPL-3.0-or-later
// Small pictures given as rows of characters, and how they go onto a card.
#pragma once

#include <QImage>
#include <QPainterPath>

#include <map>
#include <string>
#include <vector>

namespace gridwell::cardart {

// Rows of equal length; '.' is transparent, every other character names a
// colour through the map given to Stamp.
using Sprite = std::vector<std::string>;
using Inks = std::map<char, QRgb>;

inline int Width(const Sprite& sprite) {
    return sprite.empty() ? 0 : static_cast<int>(sprite[0].size());
}
inline int Height(const Sprite& sprite) {
    return static_cast<int>(sprite.size());
}

// Draws `sprite` with its top left at (x, y); turned half a circle when
// `upsideDown` (the lower half of a card shows its pictures that way).
void Stamp(QImage& image, int x, int y, const Sprite& sprite, const Inks& inks,
           bool upsideDown = false);

// Draws `sprite` turned half a circle about the card's centre as well as
// upright: (x, y) is the upright copy's top left on a card of `cardWidth` x
// `cardHeight`.
void StampTwice(QImage& image, int x, int y, const Sprite& sprite, const Inks& inks, int cardWidth,
                int cardHeight);

// A one-ink sprite ('#') of width x height from a path drawn in a 100 x 100
// box: a pixel is ink when the path covers at least `coverage` of it. When
// `mirror` is set the left half is copied onto the right, so shapes that
// should be symmetric are exactly so.
Sprite Rasterise(const QPainterPath& path, int width, int height, double coverage = 0.5,
                 bool mirror = true);

// The sprite with a one-pixel ring of `outline` around its ink (touching it
// side by side), for pictures that must stand out on a busy ground.
Sprite Outlined(const Sprite& sprite, char outline);

// The sprite as seen in a mirror (left and right swapped).
Sprite Mirrored(const Sprite& sprite);

}  // namespace gridwell::cardart
