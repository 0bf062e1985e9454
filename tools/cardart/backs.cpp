#include "tools/cardart/backs.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

#include "tools/cardart/card.h"
#include "tools/cardart/palette.h"
#include "tools/cardart/sprite.h"
#include "tools/cardart/suits.h"

namespace gridwell::cardart {
namespace {

// Every back: the outline, a white margin, and a field for the design.
constexpr int kMargin = 4;
constexpr int kFieldWidth = kCardWidth - 2 * kMargin;    // 63
constexpr int kFieldHeight = kCardHeight - 2 * kMargin;  // 88

// A design given pixel by pixel over the field: (x, y) from the field's top
// left, the field's centre at (31, 43.5).
using Pattern = std::function<QRgb(int x, int y)>;

void Fill(QImage& card, const Pattern& pattern) {
    for (int y = 0; y < kFieldHeight; ++y) {
        for (int x = 0; x < kFieldWidth; ++x) {
            card.setPixel(kMargin + x, kMargin + y, pattern(x, y));
        }
    }
}

// A frame line `inset` pixels inside the field's edge.
void Frame(QImage& card, int inset, QRgb colour) {
    QPainter painter(&card);
    painter.setPen(QColor(colour));
    painter.drawRect(kMargin + inset, kMargin + inset, kFieldWidth - 1 - 2 * inset,
                     kFieldHeight - 1 - 2 * inset);
}

int Mod(int a, int m) {
    return ((a % m) + m) % m;
}

// Distance from the field's centre, with y measured from the centre line
// between the two middle rows so that designs stay symmetric.
double Dx(int x) {
    return x - (kFieldWidth - 1) / 2.0;
}
double Dy(int y) {
    return y - (kFieldHeight - 1) / 2.0;
}

// ----- The sixteen designs -----

// 53: a navy trellis on blue, white studs where the laths cross.
void Trellis(QImage& card) {
    Fill(card, [](int x, int y) {
        const int a = Mod(x + y, 8);
        const int b = Mod(x - y, 8);
        if (a == 0 && b == 0) {
            return Back(bWhite);
        }
        if (a == 0 || b == 0) {
            return Back(bNavy);
        }
        if (a == 1 || b == 1) {
            return Back(bSky);
        }
        return Back(bBlue);
    });
    Frame(card, 0, Back(bNavy));
}

// Harlequin coordinates: diamonds of w x h pixels, one centred on the
// field's centre. Whole numbers of u and v fall on the diamonds' edges.
struct Harlequin {
    double u;
    double v;
};
Harlequin HarlequinAt(int x, int y, double w, double h) {
    return {Dx(x) / w + Dy(y) / h + 0.5, Dx(x) / w - Dy(y) / h + 0.5};
}
double Frac(double t) {
    return t - std::floor(t);
}
bool NearEdge(double t, double width) {
    return Frac(t) < width || Frac(t) > 1.0 - width;
}
bool Odd(const Harlequin& h) {
    return Mod(static_cast<int>(std::floor(h.u)) + static_cast<int>(std::floor(h.v)), 2) == 1;
}

// 54: a red harlequin quilt, a gold stitch at the heart of every dark patch.
void Quilt(QImage& card) {
    Fill(card, [](int x, int y) {
        const Harlequin h = HarlequinAt(x, y, 10.5, 14.5);
        if (NearEdge(h.u, 0.07) || NearEdge(h.v, 0.07)) {
            return Back(bMaroon);
        }
        if (!Odd(h) && std::abs(Frac(h.u) - 0.5) < 0.12 && std::abs(Frac(h.v) - 0.5) < 0.12) {
            return Back(bGold);
        }
        return Odd(h) ? Back(bRose) : Back(bRed);
    });
    Frame(card, 0, Back(bMaroon));
    Frame(card, 1, Back(bGold));
    Frame(card, 2, Back(bMaroon));
}

// 55: a green tartan.
void Tartan(QImage& card) {
    auto band = [](int t) {
        const int m = Mod(t, 16);
        if (m < 5)
            return 0;  // forest
        if (m < 8)
            return 1;  // green
        if (m == 8)
            return 2;  // gold line
        if (m < 12)
            return 1;  // green
        if (m == 13)
            return 3;  // red line
        return 0;
    };
    Fill(card, [&](int x, int y) {
        const int a = band(x + 4);
        const int b = band(y + 4);
        if (a == 3 || b == 3) {
            return (a == 3 && b == 3) || Mod(x + y, 2) == 0 ? Back(bRed) : Back(bForest);
        }
        if (a == 2 || b == 2) {
            return Mod(x + y, 2) == 0 ? Back(bGold) : Back(bGreen);
        }
        const int shade = a + b;  // woven: where two light bands cross, lighter
        if (shade == 2)
            return Back(bMint);
        if (shade == 1)
            return Mod(x + y, 2) == 0 ? Back(bGreen) : Back(bForest);
        return Back(bForest);
    });
    Frame(card, 0, Back(bForest));
}

// 56: fish scales in teal and sky, row over row.
void Scales(QImage& card) {
    constexpr int kWidth = 10;
    constexpr int kRise = 6;
    constexpr double kRadius = 6.2;
    // The scale of row r nearest to (x, y): its centre sits on the row's top.
    auto distance = [](int x, int y, int row) {
        const int shift = Mod(row, 2) * kWidth / 2;
        const int cx =
            static_cast<int>(std::floor((x - shift + kWidth / 2.0) / kWidth)) * kWidth + shift;
        return std::hypot(x + 0.5 - (cx + 0.5), y + 0.5 - row * kRise);
    };
    Fill(card, [&](int x, int y) {
        // A later row lies over the earlier one: take the lowest row whose
        // scale covers the pixel.
        for (int row = y / kRise + 1; row >= y / kRise - 2; --row) {
            if (y + 0.5 < row * kRise) {
                continue;
            }
            const double d = distance(x, y, row);
            if (d < kRadius) {
                if (d > kRadius - 1.2)
                    return Back(bNavy);
                return d < kRadius - 3.4 ? Back(bTeal) : Back(bSky);
            }
        }
        return Back(bTeal);
    });
    Frame(card, 0, Back(bNavy));
}

// 57: rolling waves in blue, sky and white.
void Waves(QImage& card) {
    Fill(card, [](int x, int y) {
        const double crest = 3.0 * std::sin((x + (y / 8) * 5) * 2.0 * M_PI / 16.0);
        const double t = Mod(static_cast<int>(std::lround(y + crest)), 8);
        if (t == 0)
            return Back(bWhite);
        if (t == 1)
            return Back(bSky);
        if (t < 5)
            return Back(bBlue);
        return Back(bNavy);
    });
    Frame(card, 0, Back(bNavy));
}

// 58: the night sky, a crescent moon among gold stars.
void NightSky(QImage& card) {
    Fill(card, [](int x, int y) {
        // Faint stars scattered by a small integer hash of the position.
        uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
        h = (h ^ (h >> 13)) * 1274126177u;
        h ^= h >> 16;
        return h % 61 == 0 ? Back(bSky) : Back(bNavy);
    });
    // Stars: small four-pointed sparkles.
    const std::array<QPoint, 9> stars = {
        {{14, 15}, {52, 12}, {44, 30}, {12, 52}, {54, 58}, {24, 78}, {48, 82}, {34, 66}, {20, 34}}};
    for (QPoint s : stars) {
        Stamp(card, s.x() - 2, s.y() - 2, {"..g..", "..g..", "ggGgg", "..g..", "..g.."},
              {{'g', Back(bGold)}, {'G', Back(bWhite)}});
    }
    // The crescent: a gold disc with a navy one taken out of it.
    for (int y = 0; y < kFieldHeight; ++y) {
        for (int x = 0; x < kFieldWidth; ++x) {
            const double moon = std::hypot(x - 31.0, y - 44.0);
            const double bite = std::hypot(x - 36.5, y - 40.0);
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
        if (r < 8)
            return Back(bGold);
        if (r < 9.5)
            return Back(bBrown);
        if (r < 12)
            return Back(bRed);
        const int ray = static_cast<int>(std::floor((angle + M_PI) / (2 * M_PI) * 24));
        return ray % 2 == 0 ? Back(bGold) : Back(bRed);
    });
    Frame(card, 0, Back(bMaroon));
    Frame(card, 1, Back(bGold));
    Frame(card, 2, Back(bMaroon));
}

// 60: a checkerboard of black and red inside a gold border.
void Checkers(QImage& card) {
    Fill(card, [](int x, int y) {
        if (x < 3 || y < 3 || x >= kFieldWidth - 3 || y >= kFieldHeight - 3) {
            return Back(bGold);
        }
        const int cx = (x - 3 + 2) / 7;
        const int cy = (y - 3 + 5) / 7;
        return (cx + cy) % 2 == 0 ? Back(bRed) : Back(bBlack);
    });
    Frame(card, 0, Back(bBlack));
    Frame(card, 3, Back(bBlack));
}

// 61: argyle: purple and teal diamonds under dashed gold lines.
void Argyle(QImage& card) {
    Fill(card, [](int x, int y) {
        const Harlequin h = HarlequinAt(x, y, 15.75, 22.0);
        // The dashed lines run through the diamonds' middles.
        const bool line = std::abs(Frac(h.u) - 0.5) < 0.05 || std::abs(Frac(h.v) - 0.5) < 0.05;
        if (line && Mod(x + y, 3) != 0) {
            return Back(bGold);
        }
        if (NearEdge(h.u, 0.03) || NearEdge(h.v, 0.03)) {
            return Back(bBlack);
        }
        return Odd(h) ? Back(bTeal) : Back(bPurple);
    });
    Frame(card, 0, Back(bPurple));
}

// 62: white polka dots on red.
void PolkaDots(QImage& card) {
    Fill(card, [](int x, int y) {
        const int row = Mod(y + 2, 12) == 0 ? 0 : (y + 2) / 12;
        const double cx = Mod(x + (row % 2) * 6 + 1, 12) - 6.0 + 0.5;
        const double cy = Mod(y + 2, 12) - 6.0 + 0.5;
        const double d = std::hypot(cx, cy);
        if (d < 3.0)
            return Back(bWhite);
        if (d < 3.6)
            return Back(bRose);
        return Back(bRed);
    });
    Frame(card, 0, Back(bMaroon));
}

// 63: a basket weave in brown and gold.
void Basket(QImage& card) {
    Fill(card, [](int x, int y) {
        const int bx = Mod(x, 16) / 8;
        const int by = Mod(y, 16) / 8;
        const bool across = (bx + by) % 2 == 0;
        const int along = across ? Mod(y, 8) : Mod(x, 8);
        if (along == 0)
            return Back(bBrown);
        if (along == 7)
            return Back(bBlack);
        const int grain = across ? Mod(x, 8) : Mod(y, 8);
        return grain == 0 ? Back(bBrown) : Back(bGold);
    });
    Frame(card, 0, Back(bBrown));
}

// 64: the deck the game shows. A navy field with a fine lattice, a double
// gold frame with corner fleurons, and a medallion of the four suits around
// a compass star.
void Royal(QImage& card) {
    Fill(card, [](int x, int y) {
        const int a = Mod(x + y, 6);
        const int b = Mod(x - y, 6);
        if (a == 0 && b == 0)
            return Back(bGold);
        if (a == 0 || b == 0)
            return Back(bBlue);
        return Back(bNavy);
    });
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
    Stamp(card, kCardWidth - l - 7, t, Mirrored(fleuron), corner);
    Stamp(card, l, kCardHeight - t - 6, Mirrored(fleuron), corner, true);
    Stamp(card, kCardWidth - l - 7, kCardHeight - t - 6, fleuron, corner, true);

    // The medallion: rings of gold around a navy disc.
    const double cx = kCardWidth / 2.0;  // the centre of the middle column
    const double cy = kCardHeight / 2.0;
    for (int y = 0; y < kCardHeight; ++y) {
        for (int x = 0; x < kCardWidth; ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = (y + 0.5 - cy) / 1.25;
            const double r = std::hypot(dx, dy);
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
        auto point = [&](double angle, double length, double width, QRgb colour) {
            QPainterPath p;
            p.moveTo(0, 0);
            p.lineTo(width * std::cos(angle + M_PI / 2), width * std::sin(angle + M_PI / 2) * 1.25);
            p.lineTo(length * std::cos(angle), length * std::sin(angle) * 1.25);
            p.lineTo(width * std::cos(angle - M_PI / 2), width * std::sin(angle - M_PI / 2) * 1.25);
            p.closeSubpath();
            painter.fillPath(p, QColor(colour));
        };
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
    Stamp(card, sx - 3, sy - 33, SuitSprite(kSpades, 7, 8), white);
    Stamp(card, sx - 3, sy + 25, SuitSprite(kHearts, 7, 8), red);
    Stamp(card, sx - 28, sy - 4, SuitSprite(kDiamonds, 7, 8), red);
    Stamp(card, sx + 21, sy - 4, SuitSprite(kClubs, 7, 8), white);
    // A ruby at the star's heart.
    Stamp(card, sx - 1, sy - 1, {".r.", "rwr", ".r."}, {{'r', Back(bRed)}, {'w', Back(bRose)}});
}

// 65: nested frames in maroon, rose and gold.
void Frames(QImage& card) {
    Fill(card, [](int x, int y) {
        const int d = std::min({x, y, kFieldWidth - 1 - x, kFieldHeight - 1 - y});
        switch (Mod(d, 6)) {
            case 0:
                return Back(bGold);
            case 1:
            case 2:
                return Back(bMaroon);
            case 3:
                return Back(bRose);
            default:
                return Back(bRed);
        }
    });
}

// 66: a herringbone of greens.
void Herringbone(QImage& card) {
    Fill(card, [](int x, int y) {
        const int column = x / 8;
        const int slope = column % 2 == 0 ? y + Mod(x, 8) : y - Mod(x, 8);
        const int t = Mod(slope, 6);
        if (Mod(x, 8) == 0)
            return Back(bForest);
        if (t == 0)
            return Back(bForest);
        if (t < 3)
            return Back(bMint);
        return Back(bGreen);
    });
    Frame(card, 0, Back(bForest));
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
        QPainter painter(&card);
        painter.translate(kMargin, kMargin);
        painter.setClipRect(0, 0, kFieldWidth, kFieldHeight);
        auto fill = [&](const QPolygon& polygon, QRgb colour) {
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
        painter.fillRect(0, 56, kFieldWidth, kFieldHeight - 56, QColor(Back(bMint)));
        // Pines in two rows, the nearer ones larger.
        auto pine = [&](int x, int base, int height, QRgb colour) {
            for (int tier = 0; tier < 3; ++tier) {
                const int top = base - height + tier * height / 4;
                const int bottom = top + height / 2;
                const int half = 2 + tier * height / 9 + height / 10;
                fill(QPolygon({QPoint(x, top), QPoint(x + half, bottom), QPoint(x - half, bottom)}),
                     colour);
            }
            painter.fillRect(x - 1, base - height / 4 + height / 8, 2, height / 5,
                             QColor(Back(bBrown)));
        };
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
        painter.fillRect(30, 18, 2, 37, QColor(Back(bBlack)));
        fill(QPolygon({QPoint(29, 20), QPoint(29, 52), QPoint(12, 52)}), Back(bWhite));
        fill(QPolygon({QPoint(33, 22), QPoint(33, 52), QPoint(48, 52)}), Back(bWhite));
        fill(QPolygon({QPoint(32, 14), QPoint(40, 16), QPoint(32, 18)}), Back(bRed));
    }
    // Gulls.
    Stamp(card, kMargin + 10, kMargin + 12, {"w...w", ".w.w.", "..w.."}, {{'w', Back(bNavy)}});
    Stamp(card, kMargin + 18, kMargin + 6, {"w...w", ".w.w."}, {{'w', Back(bNavy)}});
    Frame(card, 0, Back(bNavy));
}

}  // namespace

QImage DrawBack(int back) {
    using Design = void (*)(QImage&);
    static constexpr std::array<Design, kBackCount> kDesigns = {
        Trellis, Quilt,     Tartan, Scales, Waves,  NightSky,    Sunburst, Checkers,
        Argyle,  PolkaDots, Basket, Royal,  Frames, Herringbone, Pines,    Sailboat,
    };
    QImage card = BlankCard(Back(bWhite));
    kDesigns[static_cast<size_t>(back - kFirstBack)](card);
    return card;
}

}  // namespace gridwell::cardart
