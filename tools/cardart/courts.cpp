// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardart/courts.h"

#include <QPainter>

#include "tools/cardart/card.h"
#include "tools/cardart/palette.h"
#include "tools/cardart/sprite.h"
#include "tools/cardart/suits.h"

namespace gridwell::cardart {
namespace {

// The panel holding the double-ended figure, inside the corner indices.
constexpr int kPanelLeft = 13;
constexpr int kPanelTop = 6;
constexpr int kPanelWidth = kCardWidth - 2 * kPanelLeft;  // 45
constexpr int kHalfHeight = kCardHeight / 2 - kPanelTop;  // 42
constexpr int kFigureLeft = (kPanelWidth - 17) / 2;       // head sprites are 17 wide

// Each suit dresses its court in its own colours.
struct Dress {
    QRgb robe;
    QRgb robeShade;
    QRgb trim;
    QRgb hair;   // the queen's and the jack's
    QRgb beard;  // the king's hair and beard
};

Dress DressOf(int suit) {
    switch (suit) {
        case kClubs:
            return {Face(kGreen), Face(kDarkGrey), Face(kGold), Face(kGold), Face(kGrey)};
        case kDiamonds:
            return {Face(kGold), Face(kBrown), Face(kRed), Face(kBrown), Face(kBrown)};
        case kHearts:
            return {Face(kRed), Face(kDarkRed), Face(kGold), Face(kBrown), Face(kLightGrey)};
        default:
            return {Face(kBlue), Face(kNavy), Face(kGold), Face(kBlack), Face(kDarkGrey)};
    }
}

// Heads, 17 pixels wide: g gold, G dark gold, r red, b blue, h hair, H beard,
// s skin, p cheek, k brow, w white of the eye, e eye, m mouth, c cap.
const Sprite kKingHead = {
    "..g.....g.....g..",  //
    ".ggg...ggg...ggg.",  //
    ".grg...gbg...grg.",  //
    ".ggggggggggggggg.",  //
    ".gbgGgrgGgrgGgbg.",  //
    ".ggggggggggggggg.",  //
    "hhhhhhhhhhhhhhhhh",  //
    "hhssssssssssssshh",  //
    "hhsskkssssskksshh",  //
    "hhsswesssssewsshh",  //
    "hhsssssspsssssshh",  //
    "hhspsssspsssspshh",  //
    "hhsssHHHHHHHssshh",  //
    "hhssHHHmmmHHHsshh",  //
    "hhHHHHHHHHHHHHHhh",  //
    ".hHHHHHHHHHHHHHh.",  //
    "..HHHHHHHHHHHHH..",  //
    "...HHHHHHHHHHH...",  //
    "....HHHHHHHHH....",  //
    ".....HHHHHHH.....",  //
    "......HHHHH......",  //
};

const Sprite kQueenHead = {
    "........g........",  //
    "....g..ggg..g....",  //
    "....gg.grg.gg....",  //
    "....ggggggggg....",  //
    "...hgbgggggbgh...",  //
    "..hhhhhhhhhhhhh..",  //
    ".hhhssssssssshhh.",  //
    "hhhssssssssssshhh",  //
    "hhhsskkssskksshhh",  //
    "hhhsswesssewsshhh",  //
    "hhhssssspssssshhh",  //
    "hhhspssssssspshhh",  //
    "hhhssssmmmsssshhh",  //
    "hhhhssssssssshhhh",  //
    "hhhhhssssssshhhhh",  //
    "hhhhhhssssshhhhhh",  //
    "hhhhhhssssshhhhhh",  //
    "hhhh.........hhhh",  //
    ".hhh.........hhh.",  //
    "..hh.........hh..",  //
};

const Sprite kJackHead = {
    ".....ccccccc.....",  //
    "...ccccccccccc...",  //
    "..ccccccccccccc..",  //
    ".ggggggggggggggg.",  //
    ".hhhhhhhhhhhhhhh.",  //
    ".hhssssssssssshh.",  //
    ".hhsskkssskksshh.",  //
    ".hhsswesssewsshh.",  //
    ".hhssssspssssshh.",  //
    ".hhspssssssspshh.",  //
    ".hhssssmmmsssshh.",  //
    ".hhhssssssssshhh.",  //
    "..hhhssssssshhh..",  //
    "......sssss......",  //
    "......sssss......",  //
};

void Line(QImage& half, int x0, int y0, int x1, int y1, QRgb colour) {
    QPainter painter(&half);
    painter.setPen(QColor(colour));
    painter.drawLine(x0, y0, x1, y1);
}

// Half-widths of the robe row by row from the shoulders down: rounded
// shoulders, then straight to the panel's middle.
constexpr int kShoulders[] = {7, 11, 13, 14, 15, 15, 16, 16};
constexpr int kRobeHalfWidth = 16;

// Each rank's cloth has its own embroidery, given at a distance `across`
// from the robe's centre line and `up` rows above the panel's middle: the
// king's small crosses, the queen's trellis, the jack's bands.
bool Embroidered(int rank, int across, int up) {
    switch (rank) {
        case 13: {
            const int a = across % 6;
            const int b = up % 6;
            return (a == 5 && (b >= 2 && b <= 4)) || (b == 3 && (a == 4 || a == 0));
        }
        case 12:
            return (across + up) % 6 == 0 || (across + 6 - up % 6) % 6 == 0;
        default:
            return up % 5 == 2;
    }
}

// Shoulders and robe from row `top` down to the panel's middle, outlined in
// black: the cloth shaded at its sides, a trimmed opening down the front,
// an embroidered pattern, and a collar.
void DrawRobe(QImage& half, int top, int rank, const Dress& dress, QRgb collar) {
    const int centre = kPanelWidth / 2;
    const int rows = kHalfHeight - top;
    Sprite robe(rows, std::string(2 * kRobeHalfWidth + 1, '.'));
    for (int y = 0; y < rows; ++y) {
        const int reach = y < 8 ? kShoulders[y] : kRobeHalfWidth;
        for (int dx = -reach; dx <= reach; ++dx) {
            char c = 'c';
            const int side = reach - std::abs(dx);
            if (side < 2) {
                c = 'C';
            } else if (std::abs(dx) <= 1) {
                c = 'w';
            } else if (std::abs(dx) == 2) {
                c = 't';
            } else if (y >= 5 && Embroidered(rank, std::abs(dx), kHalfHeight - top - y)) {
                c = 't';
            }
            if (y < 3 && side >= 1) {
                c = 'o';
            }
            robe[y][kRobeHalfWidth + dx] = c;
        }
    }
    Stamp(half, centre - kRobeHalfWidth - 1, top - 1, Outlined(robe, 'k'),
          {{'c', dress.robe},
           {'C', dress.robeShade},
           {'t', dress.trim},
           {'w', Face(kWhite)},
           {'o', collar},
           {'k', Face(kBlack)}});
}

void DrawErmine(QImage& half, int top) {
    const int centre = kPanelWidth / 2;
    for (int dx = -12; dx <= 12; dx += 4) {
        half.setPixel(centre + dx, top + 1, Face(kBlack));
    }
}

// An arm from the shoulder down to a hand at (x, y), in the robe's shade.
void DrawArm(QImage& half, int shoulderX, int shoulderY, int x, int y, const Dress& dress) {
    QPainter painter(&half);
    painter.setPen(QPen(QColor(dress.robeShade), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(shoulderX, shoulderY, x, y - 2);
    painter.fillRect(x - 1, y - 2, 3, 3, QColor(Face(kSkin)));
}

void DrawSceptre(QImage& half) {
    const int x = kPanelWidth - 7;
    Line(half, x, 6, x, kHalfHeight - 1, Face(kGold));
    Line(half, x + 1, 7, x + 1, kHalfHeight - 1, Face(kBrown));
    Stamp(half, x - 2, 1, {".g.", "grg", "ggg", ".g."}, {{'g', Face(kGold)}, {'r', Face(kRed)}});
}

void DrawRose(QImage& half) {
    const int x = kPanelWidth - 9;
    Line(half, x + 2, 12, x + 2, 28, Face(kGreen));
    Stamp(half, x + 3, 18, {"gg.", ".gg"}, {{'g', Face(kGreen)}});
    Stamp(half, x - 1, 15, {"..gg.", "gg..."}, {{'g', Face(kGreen)}});
    Stamp(half, x, 6,
          {
              ".rpr.",  //
              "rpdpr",  //
              "rdrdr",  //
              ".rrr.",  //
          },
          {{'r', Face(kRed)}, {'p', Face(kPink)}, {'d', Face(kDarkRed)}});
}

void DrawHalberd(QImage& half) {
    const int x = kPanelWidth - 7;
    Line(half, x, 8, x, kHalfHeight - 1, Face(kBrown));
    Stamp(half, x - 3, 1,
          {
              "...w...",  //
              "...w...",  //
              ".wwwl..",  //
              "wwlwll.",  //
              "wllwlll",  //
              ".w.w.l.",  //
              "...w...",  //
          },
          {{'w', Face(kLightGrey)}, {'l', Face(kGrey)}});
}

void DrawFeather(QImage& half) {
    Stamp(half, kFigureLeft + 12, 0,
          {
              "....ww",  //
              "..wwt.",  //
              ".wtw..",  //
              "wt....",  //
          },
          {{'w', Face(kRed)}, {'t', Face(kGold)}});
}

// The upper half of the panel, upright.
QImage DrawHalf(int rank, int suit) {
    const Dress dress = DressOf(suit);
    const QRgb ink = IsRed(suit) ? Face(kRed) : Face(kBlack);
    QImage half(kPanelWidth, kHalfHeight, QImage::Format_RGB32);
    half.fill(Face(kCream));

    Inks head = {{'g', Face(kGold)}, {'G', Face(kBrown)}, {'r', Face(kRed)},   {'b', Face(kBlue)},
                 {'s', Face(kSkin)}, {'p', Face(kPink)},  {'k', Face(kBrown)}, {'w', Face(kWhite)},
                 {'e', Face(kNavy)}, {'m', Face(kRed)},   {'c', dress.robe}};
    // The hand that holds the sceptre, the rose or the halberd.
    const int handX = kPanelWidth - 7;
    if (rank == 13) {
        head['h'] = dress.beard;
        head['H'] = dress.beard;
        DrawRobe(half, 20, rank, dress, Face(kWhite));
        DrawErmine(half, 20);
        DrawSceptre(half);
        DrawArm(half, 30, 26, handX, 33, dress);
        Stamp(half, kFigureLeft, 2, kKingHead, head);
    } else if (rank == 12) {
        head['h'] = dress.hair;
        DrawRobe(half, 21, rank, dress, Face(kGold));
        DrawRose(half);
        DrawArm(half, 29, 27, handX - 4, 31, dress);
        Stamp(half, kFigureLeft, 2, kQueenHead, head);
    } else {
        head['h'] = dress.hair;
        DrawRobe(half, 19, rank, dress, Face(kWhite));
        DrawHalberd(half);
        DrawArm(half, 30, 25, handX, 33, dress);
        Stamp(half, kFigureLeft, 3, kJackHead, head);
        DrawFeather(half);
    }
    // The suit's sign in the panel's upper corner, as on the classic courts.
    Stamp(half, 2, 2, SuitSprite(suit, 9, 10), {{'#', ink}});
    // The frame and the line between the two halves.
    Line(half, 0, 0, kPanelWidth - 1, 0, ink);
    Line(half, 0, 0, 0, kHalfHeight - 1, ink);
    Line(half, kPanelWidth - 1, 0, kPanelWidth - 1, kHalfHeight - 1, ink);
    Line(half, 0, kHalfHeight - 1, kPanelWidth - 1, kHalfHeight - 1, ink);
    return half;
}

}  // namespace

void DrawCourt(QImage& card, int rank, int suit) {
    const QImage half = DrawHalf(rank, suit);
    QPainter painter(&card);
    painter.drawImage(kPanelLeft, kPanelTop, half);
    painter.drawImage(kPanelLeft, kPanelTop + kHalfHeight, half.mirrored(true, true));
}

}  // namespace gridwell::cardart
