// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardart/back_field.h"

#include <QPainter>

#include <cmath>

namespace gridwell::cardart {

// Paints designs on the field inside the card's margin: Fill asks a pattern for each pixel's
// colour, and Frame draws outlines over it. The other functions are the arithmetic patterns call
// with field coordinates.
void Fill(QImage& card, const Pattern& pattern) {
    for (int y = 0; y < kFieldHeight; ++y) {
        for (int x = 0; x < kFieldWidth; ++x) {
            card.setPixel(kMargin + x, kMargin + y, pattern(x, y));
        }
    }
}

void Frame(QImage& card, int inset, QRgb colour) {
    QPainter painter(&card);
    painter.setPen(QColor(colour));
    // drawRect with a one-pixel pen covers one pixel more than the width given, hence the - 1: at
    // inset 0, width 62 paints all 63 columns.
    painter.drawRect(kMargin + inset, kMargin + inset, kFieldWidth - 1 - 2 * inset,
                     kFieldHeight - 1 - 2 * inset);
}

int Mod(int a, int m) {
    return ((a % m) + m) % m;
}

double Dx(int x) {
    return x - (kFieldWidth - 1) / 2.0;
}
double Dy(int y) {
    return y - (kFieldHeight - 1) / 2.0;
}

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
    // Left of or above the centre the floors can be negative, where plain % could give -1; Mod
    // keeps the result 0 or 1.
    return Mod(static_cast<int>(std::floor(h.u)) + static_cast<int>(std::floor(h.v)), 2) == 1;
}

}  // namespace gridwell::cardart
