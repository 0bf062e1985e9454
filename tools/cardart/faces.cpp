// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardart/faces.h"

#include <cstdlib>
#include <vector>

#include "tools/cardart/card.h"
#include "tools/cardart/courts.h"
#include "tools/cardart/palette.h"
#include "tools/cardart/ranks.h"
#include "tools/cardart/suits.h"

namespace gridwell::cardart {
namespace {

// Paints a card face in layers: a blank card gets a rank letter and small suit sign in two
// opposite corners, then a body that is one big ace, a set of pips or a court figure. DrawFace
// splits the card code into rank and suit and picks the body. The pip table lists top-left
// positions for the upper half and middle, and StampTwice adds the turned copies below. The image
// is handed from step to step, so later strokes cover earlier ones.
constexpr int kPipWidth = 11;
constexpr int kPipHeight = 12;

// Top-left x of the three pip columns and top-left y of the pip rows of the
// upper half; the lower half mirrors them through the card's centre.
constexpr int kLeft = 16;
// (71 - 11) / 2 = 30 leaves 30 pixels on either side, so a mirrored pip stays in this column.
constexpr int kCentre = (kCardWidth - kPipWidth) / 2;
constexpr int kTop = 10;
// (96 - 12) / 2 = 42. A centred pip here would be its own mirror image in position, so it is
// stamped once.
constexpr int kMiddle = (kCardHeight - kPipHeight) / 2;
constexpr int kSecondOfFour = 31;  // rows at 10, 31 | 53, 74
// (10 + 42) / 2 = 26; the mirrored row is 96 - 26 - 12 = 58.
constexpr int kBetweenTopAndMiddle = (kTop + kMiddle) / 2;
constexpr int kBetweenFirstAndSecond = 20;

struct Pip {
    int x;
    int y;
    bool twice;  // also drawn turned, mirrored through the centre
};

// An entry marked twice counts as two pips, and the entries must add up to the rank: for 10, four
// doubled side pips make eight and the doubled centre one adds two. A left pip's turned copy lands
// in the right column (71 - 16 - 11 = 44) and vice versa, so both sides must be listed to fill all
// four corners. Ranks outside 2..10 yield an empty list.
std::vector<Pip> PipLayout(int rank) {
    const Pip leftPair{kLeft, kTop, true};
    const Pip rightPair{kCardWidth - kLeft - kPipWidth, kTop, true};
    const Pip leftSecond{kLeft, kSecondOfFour, true};
    const Pip rightSecond{kCardWidth - kLeft - kPipWidth, kSecondOfFour, true};
    const Pip leftMiddle{kLeft, kMiddle, false};
    const Pip rightMiddle{kCardWidth - kLeft - kPipWidth, kMiddle, false};
    const Pip centreEnds{kCentre, kTop, true};
    const Pip centre{kCentre, kMiddle, false};
    switch (rank) {
        case 2:
            return {centreEnds};
        case 3:
            return {centreEnds, centre};
        case 4:
            return {leftPair, rightPair};
        case 5:
            return {leftPair, rightPair, centre};
        case 6:
            return {leftPair, rightPair, leftMiddle, rightMiddle};
        case 7:
            return {leftPair,
                    rightPair,
                    leftMiddle,
                    rightMiddle,
                    {kCentre, kBetweenTopAndMiddle, false}};
        case 8:
            return {leftPair,
                    rightPair,
                    leftMiddle,
                    rightMiddle,
                    {kCentre, kBetweenTopAndMiddle, true}};
        case 9:
            return {leftPair, rightPair, leftSecond, rightSecond, centre};
        case 10:
            return {leftPair,
                    rightPair,
                    leftSecond,
                    rightSecond,
                    {kCentre, kBetweenFirstAndSecond, true}};
        default:
            return {};
    }
}

// Letter and sign share the centre line x = 7: the 9-wide sign covers columns 3..11. The 10-tall
// letter fills rows 4..13, so the sign at 16 leaves two rows free.
void DrawIndex(QImage& card, int rank, int suit, QRgb ink) {
    const Inks inks{{'#', ink}};
    const Sprite& letter = RankSprite(rank);
    const int columnCentre = 7;
    StampTwice(card, columnCentre - Width(letter) / 2, 4, letter, inks, kCardWidth, kCardHeight);
    const Sprite pip = SuitSprite(suit, 9, 10);
    StampTwice(card, columnCentre - 4, 16, pip, inks, kCardWidth, kCardHeight);
}

void DrawPips(QImage& card, int rank, int suit, QRgb ink) {
    const Inks inks{{'#', ink}};
    const Sprite pip = SuitSprite(suit, kPipWidth, kPipHeight);
    for (const Pip& p : PipLayout(rank)) {
        if (p.twice) {
            StampTwice(card, p.x, p.y, pip, inks, kCardWidth, kCardHeight);
        } else {
            Stamp(card, p.x, p.y, pip, inks);
        }
    }
}

// The pixels of a sprite's ink that touch the outside: its outline.
Sprite EdgeOf(const Sprite& sprite) {
    // Neighbours are read from the untouched source; clearing pixels in place would make the next
    // ones look as if they touched the outside.
    Sprite edge = sprite;
    const int w = Width(sprite);
    const int h = Height(sprite);
    auto ink = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && sprite[y][x] != '.';
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool inner = ink(x - 1, y) && ink(x + 1, y) && ink(x, y - 1) && ink(x, y + 1);
            if (inner) {
                edge[y][x] = '.';
            }
        }
    }
    return edge;
}

// The ace of spades carries the deck's signature: a large spade edged in
// gold, with a white line inside its edge and a small gold spade at its heart.
void DrawGrandSpade(QImage& card) {
    constexpr int w = 39;
    constexpr int h = 40;
    const int x = (kCardWidth - w) / 2;
    const int y = (kCardHeight - h) / 2 - 1;
    const Sprite spade = SuitSprite(kSpades, w, h);
    // Outlined adds a pixel on every side, so stamping at x - 1, y - 1 keeps the spade itself at
    // (16, 27).
    Stamp(card, x - 1, y - 1, Outlined(spade, 'o'), {{'o', Face(kGold)}, {'#', Face(kBlack)}});
    // 29 x 29 here: 5 pixels in from either side, 3 from the top and 8 from the bottom.
    const Sprite inner = EdgeOf(SuitSprite(kSpades, w - 10, h - 11));
    const int ix = x + 5;
    const int iy = y + 3;
    for (int row = 0; row < Height(inner); ++row) {
        for (int col = 0; col < Width(inner); ++col) {
            // The line follows the lobes and leaves the stem plain.
            const bool stem =
                row >= Height(inner) * 2 / 3 && std::abs(2 * col - Width(inner)) <= 10;
            // Only black pixels turn white, so the line cannot eat into the gold edge. The stem
            // left out is columns 10..19 from row 19 down.
            if (inner[row][col] != '.' && !stem && card.pixel(ix + col, iy + row) == Face(kBlack)) {
                card.setPixel(ix + col, iy + row, Face(kWhite));
            }
        }
    }
    const Sprite heart = SuitSprite(kSpades, 9, 10);
    Stamp(card, (kCardWidth - 9) / 2, y + 15, heart, {{'#', Face(kGold)}});
}

void DrawAce(QImage& card, int suit, QRgb ink) {
    if (suit == kSpades) {
        DrawGrandSpade(card);
        return;
    }
    constexpr int w = 27;
    constexpr int h = 28;
    Stamp(card, (kCardWidth - w) / 2, (kCardHeight - h) / 2, SuitSprite(suit, w, h), {{'#', ink}});
}

}  // namespace

QImage DrawFace(int card) {
    // The suit changes fastest: code 51 gives rank 51 / 4 + 1 = 13 and suit 51 % 4 = 3, the king
    // of spades.
    const int rank = card / 4 + 1;
    const int suit = card % 4;
    const QRgb ink = IsRed(suit) ? Face(kRed) : Face(kBlack);
    QImage image = BlankCard(Face(kWhite));
    DrawIndex(image, rank, suit, ink);
    if (rank == 1) {
        DrawAce(image, suit, ink);
    } else if (rank <= 10) {
        DrawPips(image, rank, suit, ink);
    } else {
        DrawCourt(image, rank, suit);
    }
    return image;
}

}  // namespace gridwell::cardart
