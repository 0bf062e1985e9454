// SPDX-License-Identifier: GPL-3.0-or-later
// The banner at the top of the High Scores window: the title on a ribbon,
// a trophy on the left and a small fan of cards on the right, on white so
// that it sits in the window without a frame.
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "tools/uiart/art.h"
#include "tools/uiart/sketch_card.h"

namespace gridwell {
namespace {

// The banner's size in pixels. Only the glow follows these values; the trophy, cards, ribbon and
// confetti sit at fixed coordinates that fit 279 by 90, so a new size means moving them by hand.
constexpr int kWidth = 279;
constexpr int kHeight = 90;

const QColor kGoldLight(255, 226, 120);
const QColor kGold(222, 170, 40);
const QColor kGoldDark(150, 105, 10);
const QColor kRibbon(0, 128, 128);  // the table colour, so the window matches the game
const QColor kRibbonDark(0, 84, 84);

// A five-pointed star centred on `centre`.
QPainterPath Star(QPointF centre, double outer, double inner) {
    QPainterPath star;
    // Ten points, 36 degrees apart, alternate between the two radii. The first is at -90 degrees,
    // which is straight up because y grows downwards: with radii 6 and 2.6 the path starts at (0,
    // -6) from the centre and goes on to about (1.5, -2.1).
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + radius * std::cos(angle),
                            centre.y() + radius * std::sin(angle));
        // The first point has to open the path, since a lineTo on an empty path would draw from
        // (0, 0).
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    return star;
}

// The ribbon behind the title: a band with forked tails folded behind it.
void DrawRibbon(QPainter& painter, const QRectF& band) {
    const double tail = 16;
    const double drop = 7;
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRibbonDark);
    for (int side = 0; side < 2; ++side) {
        // Each tail starts 6 pixels inside the band and ends 16 beyond it, 7 lower. For a band
        // starting at 64.5 the left tail runs from 70.5 out to 48.5, with its notch cut back to
        // 55.5. The band is painted afterwards and hides the inner ends.
        const double x = side == 0 ? band.left() + 6 : band.right() - 6;
        const double out = side == 0 ? -tail - 6 : tail + 6;
        QPainterPath end;
        end.moveTo(x, band.top() + drop);
        end.lineTo(x + out, band.top() + drop);
        end.lineTo(x + out + (side == 0 ? 7 : -7), band.center().y() + drop);
        end.lineTo(x + out, band.bottom() + drop);
        end.lineTo(x, band.bottom() + drop);
        end.closeSubpath();
        painter.drawPath(end);
    }
    QLinearGradient face(0, band.top(), 0, band.bottom());
    face.setColorAt(0.0, kRibbon.lighter(125));
    face.setColorAt(1.0, kRibbon);
    painter.setBrush(face);
    painter.setPen(QPen(kRibbonDark, 1.0));
    painter.drawRoundedRect(band, 3, 3);
}

void DrawTitle(QPainter& painter, const QRectF& band) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(21);
    QPainterPath title;
    title.addText(0, 0, font, QStringLiteral("High Scores"));
    // Measuring the letter outlines, not the font's line height, centres the visible ink whichever
    // font is found.
    const QRectF bounds = title.boundingRect();
    title.translate(band.center() - bounds.center());
    painter.fillPath(title.translated(1, 1.5), QColor(0, 40, 40, 120));
    // The bounds are read again after the move, because the gradient's coordinates have to match
    // where the letters now lie.
    QLinearGradient ink(0, title.boundingRect().top(), 0, title.boundingRect().bottom());
    ink.setColorAt(0.0, Qt::white);
    ink.setColorAt(1.0, kGoldLight);
    painter.fillPath(title, ink);
}

// Everything is an offset from base, whose x is the axis of symmetry. The foot ends 7 pixels above
// base.y: for (30, 80) the trophy runs from y 16 at the rim to 73.
void DrawTrophy(QPainter& painter, QPointF base) {
    const double x = base.x();
    const double y = base.y();
    QLinearGradient metal(x - 16, 0, x + 16, 0);
    metal.setColorAt(0.0, kGoldDark);
    metal.setColorAt(0.35, kGoldLight);
    metal.setColorAt(1.0, kGold);
    painter.setPen(QPen(kGoldDark, 1.2));

    // Handles first, so the cup covers their inner ends.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kGold, 3.0));
    // Arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. The left
    // handle sweeps from the top through the left side; the right one starts at the bottom and
    // passes through the right side.
    painter.drawArc(QRectF(x - 22, y - 60, 14, 16), 90 * 16, 180 * 16);
    painter.drawArc(QRectF(x + 8, y - 60, 14, 16), -90 * 16, 180 * 16);

    painter.setPen(QPen(kGoldDark, 1.2));
    painter.setBrush(metal);
    QPainterPath cup;
    cup.moveTo(x - 16, y - 64);
    cup.lineTo(x + 16, y - 64);
    cup.cubicTo(x + 16, y - 44, x + 8, y - 36, x + 3, y - 34);
    cup.lineTo(x + 3, y - 22);
    cup.lineTo(x - 3, y - 22);
    cup.lineTo(x - 3, y - 34);
    cup.cubicTo(x - 8, y - 36, x - 16, y - 44, x - 16, y - 64);
    cup.closeSubpath();
    painter.drawPath(cup);
    painter.drawRect(QRectF(x - 10, y - 22, 20, 5));
    painter.drawRoundedRect(QRectF(x - 14, y - 17, 28, 10), 2, 2);
    // A star on the cup.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(Star(QPointF(x, y - 52), 6, 2.6));
}

void DrawCards(QPainter& painter, QPointF pivot) {
    // A pair of fives and the jack: fifteens and his nobs.
    constexpr CardSketch kCards[] = {{5, Suit::Hearts}, {11, Suit::Clubs}, {5, Suit::Diamonds}};
    constexpr double cardW = 30.0;
    constexpr double cardH = cardW * 96.0 / 71.0;
    for (int i = 0; i < 3; ++i) {
        painter.save();
        painter.translate(pivot);
        // The cards turn by -16, 0 and 16 degrees about the shared pivot. Without the save and
        // restore around each card the turns would add up.
        painter.rotate((i - 1) * 16.0);
        const QRectF card(-cardW / 2, -cardH - 8, cardW, cardH);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 45));
        painter.drawRoundedRect(card.translated(1.5, 1.5), 3, 3);
        DrawSketchCard(painter, card, kCards[i]);
        painter.restore();
    }
}

void DrawConfetti(QPainter& painter) {
    struct Bit {
        double x, y;
        QColor colour;
    };
    const Bit bits[] = {
        {62, 10, QColor(220, 40, 60)},
        {92, 6, kGold},
        {124, 12, QColor(40, 110, 200)},
        {160, 7, QColor(220, 40, 60)},
        {196, 11, kGold},
        {224, 5, QColor(40, 110, 200)},
        {70, 80, kGold},
        {110, 84, QColor(40, 110, 200)},
        {150, 81, QColor(220, 40, 60)},
        {186, 85, kGold},
        {214, 79, QColor(220, 40, 60)},
    };
    painter.setPen(Qt::NoPen);
    int k = 0;
    for (const Bit& bit : bits) {
        painter.setBrush(bit.colour);
        // Shapes alternate by place in the list, stars at even indices and dots at odd ones, so
        // inserting a bit swaps the shape of those after it.
        if (k++ % 2 == 0) {
            painter.drawPath(Star(QPointF(bit.x, bit.y), 4, 1.7));
        } else {
            painter.drawEllipse(QPointF(bit.x, bit.y), 2.2, 2.2);
        }
    }
}

}  // namespace

QImage MakeHighScoreBanner() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A soft golden glow behind everything.
    QRadialGradient glow(QPointF(kWidth / 2.0, kHeight / 2.0), kWidth / 2.0);
    glow.setColorAt(0.0, QColor(255, 244, 200));
    glow.setColorAt(1.0, Qt::white);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawRoundedRect(QRectF(2, 2, kWidth - 4, kHeight - 4), 12, 12);

    // Painting order is stacking order. The ribbon comes after the cards because its right tail
    // ends at x 230.5, over the left card, whose corner reaches to about 220.
    DrawConfetti(painter);
    DrawTrophy(painter, QPointF(30, 80));
    DrawCards(painter, QPointF(248, 84));
    // The half-pixel edges keep the one-pixel border sharp, and 64.5 + 150 / 2 puts the band's
    // centre at 139.5, the middle of the picture.
    const QRectF band(64.5, 28.5, 150, 32);
    DrawRibbon(painter, band);
    DrawTitle(painter, band);
    return image;
}

}  // namespace gridwell
