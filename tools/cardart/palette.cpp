// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardart/palette.h"

namespace gridwell::cardart {

// Holds the two colour tables, looks up single entries for drawing and maps finished pictures onto
// a table. Each table is built on first use and then shared by reference. Its order must match the
// enum in the header, because Face and Back use the enum value as the index: kGold is 4 and so
// picks the fifth colour.
const QVector<QRgb>& FacePalette() {
    static const QVector<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(255, 255, 255), qRgb(208, 16, 32),   qRgb(120, 0, 16),
        qRgb(244, 196, 40),  qRgb(150, 92, 24),   qRgb(40, 72, 184),   qRgb(16, 28, 96),
        qRgb(250, 212, 172), qRgb(204, 204, 204), qRgb(128, 128, 128), qRgb(64, 64, 64),
        qRgb(24, 120, 56),   qRgb(120, 168, 232), qRgb(248, 176, 168), qRgb(255, 244, 214),
    };
    return palette;
}

const QVector<QRgb>& BackPalette() {
    static const QVector<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(255, 255, 255), qRgb(16, 32, 104),   qRgb(40, 88, 200),
        qRgb(136, 184, 240), qRgb(104, 8, 24),    qRgb(200, 24, 40),   qRgb(240, 152, 160),
        qRgb(16, 72, 40),    qRgb(40, 144, 72),   qRgb(168, 224, 184), qRgb(240, 192, 48),
        qRgb(128, 72, 24),   qRgb(96, 40, 136),   qRgb(0, 128, 128),   qRgb(160, 160, 168),
    };
    return palette;
}

QRgb Face(FaceColour colour) {
    return FacePalette()[colour];
}
QRgb Back(BackColour colour) {
    return BackPalette()[colour];
}

namespace {

// A squared distance, enough for comparing: being 10 off costs 400 in green, 300 in red and 200 in
// blue. The largest result, 9 * 255 * 255 = 585225, fits an int.
int Distance(QRgb a, QRgb b) {
    // Weighted for the eye: green matters most, blue least.
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

}  // namespace

QImage Quantise(const QImage& image, const QVector<QRgb>& palette) {
    // The fixed 32-bit format is what lets each scan line be read as QRgb values below.
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    QImage indexed(source.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            int best = 0;
            for (int i = 1; i < palette.size(); ++i) {
                // The strict comparison gives ties to the lower index.
                if (Distance(in[x], palette[i]) < Distance(in[x], palette[best])) {
                    best = i;
                }
            }
            out[x] = static_cast<uchar>(best);
        }
    }
    return indexed;
}

}  // namespace gridwell::cardart
