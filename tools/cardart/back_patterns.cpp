// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardart/back_patterns.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/cardart/back_field.h"
#include "tools/cardart/palette.h"

namespace gridwell::cardart {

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

}  // namespace gridwell::cardart
