// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardart/back_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <cstdint>

#include "tools/cardart/back_field.h"
#include "tools/cardart/palette.h"
#include "tools/cardart/sprite.h"
#include "tools/cardart/suits.h"

namespace gridwell::cardart {

// 58: the night sky, a crescent moon among gold stars.
void NightSky(QImage& card) {
    Fill(card, [](int x, int y) {
        // Faint stars scattered by a small integer hash of the position.
        uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
        // Unsigned arithmetic wraps on overflow, so the hash is well defined and every run
        // scatters the same stars. About one pixel in 61 becomes a star.
        h = (h ^ (h >> 13)) * 1274126177u;
        h ^= h >> 16;
        return h % 61 == 0 ? Back(bSky) : Back(bNavy);
    });
    // Stars: small four-pointed sparkles.
    const std::array<QPoint, 9> stars = {
        {{14, 15}, {52, 12}, {44, 30}, {12, 52}, {54, 58}, {24, 78}, {48, 82}, {34, 66}, {20, 34}}};
    for (QPoint s : stars) {
        // The star positions are card pixels, so no margin is added here, unlike for the moon
        // below. Taking off 2 puts the middle of the 5 x 5 sprite on the position.
        Stamp(card, s.x() - 2, s.y() - 2, {"..g..", "..g..", "ggGgg", "..g..", "..g.."},
              {{'g', Back(bGold)}, {'G', Back(bWhite)}});
    }
    // The crescent: a gold disc with a navy one taken out of it.
    for (int y = 0; y < kFieldHeight; ++y) {
        for (int x = 0; x < kFieldWidth; ++x) {
            const double moon = std::hypot(x - 31.0, y - 44.0);
            const double bite = std::hypot(x - 36.5, y - 40.0);
            // The second disc's centre lies up and to the right of the first, so the crescent is
            // thickest at the lower left. The moon's own centre (31, 44) is about 6.8 from the
            // bite's centre and stays sky; (22, 50) is 10.8 from the moon's centre and 17.6 from
            // the bite's, so it turns gold. The rim beyond 12 is brown.
            if (moon <= 13.0 && bite > 11.0) {
                card.setPixel(kMargin + x, kMargin + y, moon > 12.0 ? Back(bBrown) : Back(bGold));
            }
        }
    }
    Frame(card, 0, Back(bGold));
}

// 59: a sunburst of gold and red rays around a sun.
void Sunburst(QImage& card) {
    Fill(card, [](int x, int y) {
        const double dx = Dx(x);
        const double dy = Dy(y);
        const double r = std::hypot(dx, dy);
        const double angle = std::atan2(dy, dx);
        // The rings are tested from the inside out, so each test only needs its outer radius.
        if (r < 8)
            return Back(bGold);
        if (r < 9.5)
            return Back(bBrown);
        if (r < 12)
            return Back(bRed);
        // The circle is cut into 24 wedges of 15 degrees. Dy is never 0, as the centre line falls
        // between two rows, so the angle never reaches pi and ray stays in 0..23. The count must
        // be even for gold and red to alternate across the seam on the left, where ray 23 meets
        // ray 0.
        const int ray = static_cast<int>(std::floor((angle + M_PI) / (2 * M_PI) * 24));
        return ray % 2 == 0 ? Back(bGold) : Back(bRed);
    });
    Frame(card, 0, Back(bMaroon));
    Frame(card, 1, Back(bGold));
    Frame(card, 2, Back(bMaroon));
}

// 64: the deck the game shows. A navy field with a fine lattice, a double
// gold frame with corner fleurons, and a medallion of the four suits around
// a compass star.
void Royal(QImage& card) {
    Fill(card, [](int x, int y) {
        const int a = Mod(x + y, 6);
        const int b = Mod(x - y, 6);
        // The crossing is tested before the single lines, or it would turn blue. At (3, 3), x + y
        // is 6 and x - y is 0, so both remainders are 0 and the pixel is gold.
        if (a == 0 && b == 0)
            return Back(bGold);
        if (a == 0 || b == 0)
            return Back(bBlue);
        return Back(bNavy);
    });
    // The four frames are one pixel wide and touch, so they take up the field's outer four pixels;
    // the fleurons start right after them, at kMargin + 4.
    Frame(card, 0, Back(bGold));
    Frame(card, 1, Back(bNavy));
    Frame(card, 2, Back(bGold));
    Frame(card, 3, Back(bNavy));
    // Fleurons in the four corners, inside the frame.
    const Sprite fleuron = {
        "gg.....",  //
        "ggg....",  //
        ".ggr...",  //
        "..rgg..",  //
        "...gg..",  //
        ".......",  //
    };
    const Inks corner = {{'g', Back(bGold)}, {'r', Back(bRed)}};
    const int l = kMargin + 4;
    const int t = kMargin + 4;
    Stamp(card, l, t, fleuron, corner);
    // The 7 and 6 are the fleuron's width and height. On the right it starts at column 71 - 8 - 7
    // = 56 and ends at 62, leaving 8 columns free, as on the left.
    Stamp(card, kCardWidth - l - 7, t, Mirrored(fleuron), corner);
    Stamp(card, l, kCardHeight - t - 6, Mirrored(fleuron), corner, true);
    Stamp(card, kCardWidth - l - 7, kCardHeight - t - 6, fleuron, corner, true);

    // The medallion: rings of gold around a navy disc.
    const double cx = kCardWidth / 2.0;  // the centre of the middle column
    const double cy = kCardHeight / 2.0;
    for (int y = 0; y < kCardHeight; ++y) {
        for (int x = 0; x < kCardWidth; ++x) {
            const double dx = x + 0.5 - cx;
            // Dividing the height by 1.25 makes the rings ellipses, taller than wide: the outer
            // radius 19.2 reaches 24 rows up and down. The loop runs over card pixels, so setPixel
            // below adds no margin.
            const double dy = (y + 0.5 - cy) / 1.25;
            const double r = std::hypot(dx, dy);
            // Zero means the pixel is outside the medallion and keeps the lattice. The tests below
            // run in order and later ones win: at r = 16 the colour is first navy, then gold, so
            // navy remains only below 15.5.
            QRgb c = 0;
            if (r < 18.0)
                c = Back(bNavy);
            if (r >= 15.5 && r < 17.0)
                c = Back(bGold);
            if (r >= 17.0 && r < 18.0)
                c = Back(bSky);
            if (r >= 18.0 && r < 19.2)
                c = Back(bGold);
            if (c != 0) {
                card.setPixel(x, y, c);
            }
        }
    }
    // A compass star of eight points in the centre.
    {
        QPainter painter(&card);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.translate(cx, cy);
        // Each point is a triangle whose base runs through the centre, across its direction. At
        // angle 0 with length 14 and width 3.2 the base goes from (0, 4) to (0, -4) and the tip is
        // at (14, 0). The factor 1.25 stretches the star as much as the rings.
        auto point = [&](double angle, double length, double width, QRgb colour) {
            QPainterPath p;
            p.moveTo(0, 0);
            p.lineTo(width * std::cos(angle + M_PI / 2), width * std::sin(angle + M_PI / 2) * 1.25);
            p.lineTo(length * std::cos(angle), length * std::sin(angle) * 1.25);
            p.lineTo(width * std::cos(angle - M_PI / 2), width * std::sin(angle - M_PI / 2) * 1.25);
            p.closeSubpath();
            painter.fillPath(p, QColor(colour));
        };
        // The short diagonal points come first so that the long gold ones cover their inner ends.
        for (int i = 0; i < 4; ++i) {
            point(M_PI / 4 + i * M_PI / 2, 9.5, 2.5, Back(bSky));
        }
        for (int i = 0; i < 4; ++i) {
            point(i * M_PI / 2, 14.0, 3.2, Back(bGold));
        }
    }
    // The four suits at the medallion's corners.
    const int sx = static_cast<int>(cx);
    const int sy = static_cast<int>(cy);
    const Inks red = {{'#', Back(bRed)}};
    const Inks white = {{'#', Back(bWhite)}};
    // The medallion fills rows 24 to 71. The upper sign takes rows 15 to 22 and the lower one 73
    // to 80, so both clear the rings by a row.
    Stamp(card, sx - 3, sy - 33, SuitSprite(kSpades, 7, 8), white);
    Stamp(card, sx - 3, sy + 25, SuitSprite(kHearts, 7, 8), red);
    Stamp(card, sx - 28, sy - 4, SuitSprite(kDiamonds, 7, 8), red);
    Stamp(card, sx + 21, sy - 4, SuitSprite(kClubs, 7, 8), white);
    // A ruby at the star's heart.
    Stamp(card, sx - 1, sy - 1, {".r.", "rwr", ".r."}, {{'r', Back(bRed)}, {'w', Back(bRose)}});
}

// 67: pines below snowy mountains.
void Pines(QImage& card) {
    Fill(card, [](int x, int y) {
        if (y < 14)
            return Back(bSky);
        if (y < 26)
            return Mod(x + y, 3) == 0 ? Back(bWhite) : Back(bSky);
        return Back(bSky);
    });
    {
        // This block must close before Frame runs: Frame opens its own painter on the same card,
        // and Qt allows one active painter per image.
        QPainter painter(&card);
        painter.translate(kMargin, kMargin);
        // Set after the translation, the clip is in field coordinates. It keeps shapes that
        // overrun the field, such as the mountains with corners at x = -4 and 70, off the white
        // margin.
        painter.setClipRect(0, 0, kFieldWidth, kFieldHeight);
        auto fill = [&](const QPolygon& polygon, QRgb colour) {
            // drawPolygon outlines with the pen as well as filling with the brush, so both get the
            // same colour.
            painter.setPen(QColor(colour));
            painter.setBrush(QColor(colour));
            painter.drawPolygon(polygon);
        };
        fill(QPolygon({QPoint(-4, 60), QPoint(18, 22), QPoint(40, 60)}), Back(bGrey));
        fill(QPolygon({QPoint(12, 32), QPoint(18, 22), QPoint(24, 32), QPoint(18, 29)}),
             Back(bWhite));
        fill(QPolygon({QPoint(20, 60), QPoint(44, 16), QPoint(70, 60)}), Back(bGrey));
        fill(QPolygon({QPoint(37, 29), QPoint(44, 16), QPoint(51, 29), QPoint(44, 26)}),
             Back(bWhite));
        // The ground is laid over the mountains' feet, which reach down to row 60.
        painter.fillRect(0, 56, kFieldWidth, kFieldHeight - 56, QColor(Back(bMint)));
        // Pines in two rows, the nearer ones larger.
        auto pine = [&](int x, int base, int height, QRgb colour) {
            for (int tier = 0; tier < 3; ++tier) {
                // For height 22 and base 66 the tiers span rows 44 to 55, 49 to 60 and 55 to 66,
                // with half-widths 4, 6 and 8. Each product is taken before its division, so
                // integer rounding stays small.
                const int top = base - height + tier * height / 4;
                const int bottom = top + height / 2;
                const int half = 2 + tier * height / 9 + height / 10;
                fill(QPolygon({QPoint(x, top), QPoint(x + half, bottom), QPoint(x - half, bottom)}),
                     colour);
            }
            painter.fillRect(x - 1, base - height / 4 + height / 8, 2, height / 5,
                             QColor(Back(bBrown)));
        };
        // The far row is drawn first; the nearer trees start at row 54 and overlap its lower
        // parts.
        for (int x : {4, 14, 27, 38, 50, 60}) {
            pine(x, 66, 22, Back(bGreen));
        }
        for (int x : {9, 31, 54}) {
            pine(x, 86, 32, Back(bForest));
        }
    }
    Frame(card, 0, Back(bForest));
}

// 68: a sailing boat under the sun.
void Sailboat(QImage& card) {
    Fill(card, [](int x, int y) {
        if (y < 54) {
            const double sun = std::hypot(x - 46.0, y - 16.0);
            if (sun < 7.0)
                return Back(bGold);
            if (sun < 8.0)
                return Back(bWhite);
            return Back(bSky);
        }
        // Adding y to the phase moves the wave by one radian a row, which slants the foam. At (0,
        // 60) crest is about -0.46, the sum rounds to 60, and the remainder 0 gives white.
        const double crest = 1.5 * std::sin(x * 2.0 * M_PI / 11.0 + y);
        const int t = Mod(static_cast<int>(std::lround(y + crest)), 6);
        if (t == 0)
            return Back(bWhite);
        return y < 66 ? Back(bBlue) : Back(bNavy);
    });
    {
        QPainter painter(&card);
        painter.translate(kMargin, kMargin);
        painter.setClipRect(0, 0, kFieldWidth, kFieldHeight);
        auto fill = [&](const QPolygon& polygon, QRgb colour) {
            painter.setPen(QColor(colour));
            painter.setBrush(QColor(colour));
            painter.drawPolygon(polygon);
        };
        fill(QPolygon({QPoint(13, 55), QPoint(49, 55), QPoint(43, 62), QPoint(19, 62)}),
             Back(bBrown));
        // The mast fills rows 18 to 54 and so ends right on top of the hull, which begins at row
        // 55.
        painter.fillRect(30, 18, 2, 37, QColor(Back(bBlack)));
        fill(QPolygon({QPoint(29, 20), QPoint(29, 52), QPoint(12, 52)}), Back(bWhite));
        fill(QPolygon({QPoint(33, 22), QPoint(33, 52), QPoint(48, 52)}), Back(bWhite));
        fill(QPolygon({QPoint(32, 14), QPoint(40, 16), QPoint(32, 18)}), Back(bRed));
    }
    // Gulls.
    Stamp(card, kMargin + 10, kMargin + 12, {"w...w", ".w.w.", "..w.."}, {{'w', Back(bNavy)}});
    // Stamp works on the card and not through the translated painter, so the margin is added by
    // hand.
    Stamp(card, kMargin + 18, kMargin + 6, {"w...w", ".w.w."}, {{'w', Back(bNavy)}});
    Frame(card, 0, Back(bNavy));
}

}  // namespace gridwell::cardart
