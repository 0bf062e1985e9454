// SPDX-License-Identifier: GPL-3.0-or-later
// The felt under the cards and the face of an open square.
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/uiart/art.h"
#include "tools/uiart/suits.h"

namespace gridwell {
namespace {

constexpr int kBackgroundWidth = 660;
constexpr int kBackgroundHeight = 480;

// Where the game draws cards, boxes and buttons (with a little room around):
// the felt stays exactly the table colour there, so card corners vanish into it.
constexpr QRect kPlainAreas[] = {
    QRect(QPoint(0, 0), QPoint(333, 437)),      // grid, score boxes, play hint
    QRect(QPoint(385, 296), QPoint(464, 400)),  // the card in hand
    QRect(QPoint(497, 297), QPoint(580, 405)),  // the deck and the starter
    QRect(QPoint(573, 297), QPoint(629, 369)),  // the starter preview
};

// A repeatable value in -1..1 for a lattice point.
double Lattice(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h & 0xffff) / 32767.5 - 1.0;
}

// Smooth value noise: the lattice blended with a smoothstep between points.
double SmoothNoise(double x, double y, uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top = Lattice(x0, y0, seed) * (1 - sx) + Lattice(x0 + 1, y0, seed) * sx;
    const double bottom = Lattice(x0, y0 + 1, seed) * (1 - sx) + Lattice(x0 + 1, y0 + 1, seed) * sx;
    return top * (1 - sy) + bottom * sy;
}

// 0 inside a plain area, rising smoothly to 1 at `feather` pixels away from all of them.
double TextureWeight(int x, int y) {
    constexpr double feather = 20.0;
    double nearest = feather;
    for (const QRect& area : kPlainAreas) {
        const double dx = std::max({area.left() - x, 0, x - area.right()});
        const double dy = std::max({area.top() - y, 0, y - area.bottom()});
        nearest = std::min(nearest, std::hypot(dx, dy));
    }
    const double t = nearest / feather;
    return t * t * (3 - 2 * t);
}

// The felt's deviation from the table colour at a pixel, in colour steps:
// a faint mottle, a finer nap and a slight darkening towards the far edges.
double FeltShade(int x, int y) {
    const double mottle = 1.4 * SmoothNoise(x / 46.0, y / 46.0, 1);
    const double nap = 0.8 * SmoothNoise(x / 5.0, y / 2.5, 2);
    const double grain = 0.6 * Lattice(x, y, 3);
    const double ex = std::max(0.0, (x - 480.0) / 180.0);
    const double ey = std::max(0.0, (y - 380.0) / 100.0);
    const double edge = -4.0 * (ex * ex + ey * ey);
    return mottle + nap + grain + edge;
}

int Channel(double value) {
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

}  // namespace

QImage MakeBackground() {
    QImage image(kBackgroundWidth, kBackgroundHeight, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double shade = FeltShade(x, y) * TextureWeight(x, y);
            line[x] = qRgb(Channel(kTableColour.red() + std::max(0.0, shade * 0.3)),
                           Channel(kTableColour.green() + shade),
                           Channel(kTableColour.blue() + shade * 0.95));
        }
    }
    return image;
}

QImage MakeEmptyPlace() {
    constexpr int w = 73;
    constexpr int h = 97;
    const QColor face(192, 192, 192);
    const QColor light(248, 248, 248);
    const QColor shadow(128, 128, 128);
    const QColor dark(88, 88, 88);
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(face);
    QPainter painter(&image);

    // A raised button edge, so the sixteen squares read as a tray of places.
    painter.setPen(light);
    painter.drawLine(0, 0, w - 2, 0);
    painter.drawLine(0, 0, 0, h - 2);
    painter.setPen(dark);
    painter.drawLine(0, h - 1, w - 1, h - 1);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.setPen(shadow);
    painter.drawLine(1, h - 2, w - 2, h - 2);
    painter.drawLine(w - 2, 1, w - 2, h - 2);

    // An engraved, dashed card outline: "a card goes here".
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF slot(9.5, 10.5, w - 20.0, h - 22.0);
    QPen dash(light, 1.0, Qt::CustomDashLine, Qt::FlatCap);
    dash.setDashPattern({4, 3});
    painter.setPen(dash);
    painter.drawRoundedRect(slot.translated(1, 1), 5, 5);
    dash.setColor(shadow);
    painter.setPen(dash);
    painter.drawRoundedRect(slot, 5, 5);

    // The four suits, pressed faintly into the middle.
    constexpr Suit kSuits[] = {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
    const QPointF centre(w / 2.0 - 0.5, h / 2.0 - 0.5);
    constexpr double size = 10.0;
    constexpr double gap = 7.0;
    for (int i = 0; i < 4; ++i) {
        const double cx = centre.x() + (i % 2 == 0 ? -gap : gap);
        const double cy = centre.y() + (i / 2 == 0 ? -gap : gap);
        const QRectF box(cx - size / 2, cy - size * 0.525, size, size * 1.05);
        painter.fillPath(SuitPath(kSuits[i], box.translated(1, 1)), light);
        painter.fillPath(SuitPath(kSuits[i], box), QColor(166, 166, 166));
    }
    return image;
}

}  // namespace gridwell
