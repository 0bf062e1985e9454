// SPDX-License-Identifier: GPL-3.0-or-later
// What every card back shares: the field inside its white margin, and the
// small tools its designs are drawn with.
#pragma once

#include <QImage>
#include <QRgb>

#include <functional>

#include "tools/cardart/card.h"

namespace gridwell::cardart {

// Every back: the outline, a white margin, and a field for the design.
constexpr int kMargin = 4;
constexpr int kFieldWidth = kCardWidth - 2 * kMargin;    // 63
constexpr int kFieldHeight = kCardHeight - 2 * kMargin;  // 88

// A design given pixel by pixel over the field: (x, y) from the field's top
// left, the field's centre at (31, 43.5).
using Pattern = std::function<QRgb(int x, int y)>;

void Fill(QImage& card, const Pattern& pattern);

// A frame line `inset` pixels inside the field's edge.
void Frame(QImage& card, int inset, QRgb colour);

// a mod m in 0..m-1, also for negative a.
int Mod(int a, int m);

// Distance from the field's centre, with y measured from the centre line
// between the two middle rows so that designs stay symmetric.
double Dx(int x);
double Dy(int y);

// Harlequin coordinates: diamonds of w x h pixels, one centred on the
// field's centre. Whole numbers of u and v fall on the diamonds' edges.
struct Harlequin {
    double u;
    double v;
};
Harlequin HarlequinAt(int x, int y, double w, double h);
double Frac(double t);
bool NearEdge(double t, double width);
// Neighbouring diamonds alternate between odd and even.
bool Odd(const Harlequin& h);

}  // namespace gridwell::cardart
