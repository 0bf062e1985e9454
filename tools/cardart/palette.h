// SPDX-License-Identifier: GPL-3.0-or-later
// The two 16-colour palettes of the card images and the mapping onto them.
//
// The images are stored with 16 colours, so every picture is drawn in these
// colours only; Quantise maps whatever antialiasing left behind to the
// nearest of them.
#pragma once

#include <QImage>
#include <QVector>

namespace gridwell::cardart {

// Names of the face palette's entries, in palette order.
enum FaceColour : int {
    kBlack,
    kWhite,
    kRed,
    kDarkRed,
    kGold,
    kBrown,
    kBlue,
    kNavy,
    kSkin,
    kLightGrey,
    kGrey,
    kDarkGrey,
    kGreen,
    kSky,
    kPink,
    kCream,
};

// Names of the back palette's entries, in palette order.
enum BackColour : int {
    bBlack,
    bWhite,
    bNavy,
    bBlue,
    bSky,
    bMaroon,
    bRed,
    bRose,
    bForest,
    bGreen,
    bMint,
    bGold,
    bBrown,
    bPurple,
    bTeal,
    bGrey,
};

const QVector<QRgb>& FacePalette();
const QVector<QRgb>& BackPalette();

// The colour of an entry, for drawing.
QRgb Face(FaceColour colour);
QRgb Back(BackColour colour);

// An indexed image in `palette`, each pixel the nearest palette colour.
QImage Quantise(const QImage& image, const QVector<QRgb>& palette);

}  // namespace gridwell::cardart
