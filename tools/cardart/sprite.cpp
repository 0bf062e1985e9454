// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardart/sprite.h"

#include <QPainter>

namespace gridwell::cardart {

// Builds character sprites and paints them into images. Rasterise turns a vector path into rows of
// '#' and '.', Outlined and Mirrored derive new sprites from old ones, and Stamp writes the
// pixels, with StampTwice calling it once upright and once turned. Stamping skips '.', characters
// without an entry in the inks and pixels outside the image, so a sprite may hang over the edge.
void Stamp(QImage& image, int x, int y, const Sprite& sprite, const Inks& inks, bool upsideDown) {
    const int w = Width(sprite);
    const int h = Height(sprite);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            const char c = upsideDown ? sprite[h - 1 - row][w - 1 - col] : sprite[row][col];
            auto ink = inks.find(c);
            if (c == '.' || ink == inks.end()) {
                continue;
            }
            const int px = x + col;
            const int py = y + row;
            if (px >= 0 && py >= 0 && px < image.width() && py < image.height()) {
                image.setPixel(px, py, ink->second);
            }
        }
    }
}

void StampTwice(QImage& image, int x, int y, const Sprite& sprite, const Inks& inks, int cardWidth,
                int cardHeight) {
    Stamp(image, x, y, sprite, inks);
    // The turned copy keeps the same margins from the opposite corner: a 12-tall sprite at y = 10
    // on a 96-tall card goes to 96 - 10 - 12 = 74.
    Stamp(image, cardWidth - x - Width(sprite), cardHeight - y - Height(sprite), sprite, inks,
          true);
}

// Draws the path at eight times the size and averages each 8 x 8 block. At a coverage of 0.5 a
// pixel needs a sum of 0.5 * 255 * 64 = 8160 to become ink. Width and height scale separately, so
// the 100 x 100 box is stretched to fit.
Sprite Rasterise(const QPainterPath& path, int width, int height, double coverage, bool mirror) {
    constexpr int kScale = 8;
    QImage mask(width * kScale, height * kScale, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(width * kScale / 100.0, height * kScale / 100.0);
        painter.fillPath(path, Qt::white);
    }
    Sprite sprite(height, std::string(width, '.'));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            long sum = 0;
            for (int dy = 0; dy < kScale; ++dy) {
                const uchar* line = mask.constScanLine(y * kScale + dy);
                for (int dx = 0; dx < kScale; ++dx) {
                    sum += line[x * kScale + dx];
                }
            }
            if (sum >= coverage * 255.0 * kScale * kScale) {
                sprite[y][x] = '#';
            }
        }
    }
    if (mirror) {
        for (auto& row : sprite) {
            // With an odd width the middle column stays as drawn: for 11, columns 0..4 are copied
            // onto 10..6.
            for (int x = 0; x < width / 2; ++x) {
                row[width - 1 - x] = row[x];
            }
        }
    }
    return sprite;
}

// The result is two pixels wider and taller, with the old ink shifted by (1, 1); callers stamp it
// one pixel up and left to keep the ink in place. Diagonal contact alone adds no outline.
Sprite Outlined(const Sprite& sprite, char outline) {
    const int w = Width(sprite) + 2;
    const int h = Height(sprite) + 2;
    Sprite out(h, std::string(w, '.'));
    auto ink = [&](int x, int y) {
        return x >= 1 && y >= 1 && x <= Width(sprite) && y <= Height(sprite) &&
               sprite[y - 1][x - 1] != '.';
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (ink(x, y)) {
                out[y][x] = sprite[y - 1][x - 1];
            } else if (ink(x - 1, y) || ink(x + 1, y) || ink(x, y - 1) || ink(x, y + 1)) {
                out[y][x] = outline;
            }
        }
    }
    return out;
}

Sprite Mirrored(const Sprite& sprite) {
    Sprite out = sprite;
    for (auto& row : out) {
        row.assign(row.rbegin(), row.rend());
    }
    return out;
}

}  // namespace gridwell::cardart
