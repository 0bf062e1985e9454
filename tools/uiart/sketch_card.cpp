// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/uiart/sketch_card.h"

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <vector>

namespace gridwell {
namespace {

// Ranks without a letter come out as digits, so within 1..13 only 10 has two characters, which
// DrawIndex makes room for.
QString RankText(int rank) {
    switch (rank) {
        case 1:
            return QStringLiteral("A");
        case 11:
            return QStringLiteral("J");
        case 12:
            return QStringLiteral("Q");
        case 13:
            return QStringLiteral("K");
        default:
            return QString::number(rank);
    }
}

// Pip centres in the pip area, x and y in 0..1, for ranks 1..10.
std::vector<QPointF> PipPlaces(int rank) {
    // Corners and middles as fractions of the area. DrawSketchCard scales them to the card and
    // turns over the pips whose y is above 0.5.
    const QPointF tl(0, 0), tr(1, 0), bl(0, 1), br(1, 1);
    const QPointF ml(0, 0.5), mr(1, 0.5), centre(0.5, 0.5);
    switch (rank) {
        case 1:
            return {centre};
        case 2:
            return {{0.5, 0}, {0.5, 1}};
        case 3:
            return {{0.5, 0}, centre, {0.5, 1}};
        case 4:
            return {tl, tr, bl, br};
        case 5:
            return {tl, tr, centre, bl, br};
        case 6:
            return {tl, tr, ml, mr, bl, br};
        case 7:
            return {tl, tr, {0.5, 0.25}, ml, mr, bl, br};
        case 8:
            return {tl, tr, {0.5, 0.25}, ml, mr, {0.5, 0.75}, bl, br};
        case 9:
            return {tl, tr, {0, 1.0 / 3}, {1, 1.0 / 3}, centre, {0, 2.0 / 3}, {1, 2.0 / 3}, bl, br};
        default:
            // Ten adds a pip midway between the outer two rows at each end, at 1/6 and 5/6. A rank
            // without a case of its own lands here too.
            return {tl,           tr,           {0.5, 1.0 / 6}, {0, 1.0 / 3}, {1, 1.0 / 3},
                    {0, 2.0 / 3}, {1, 2.0 / 3}, {0.5, 5.0 / 6}, bl,           br};
    }
}

// A suit sign centred on centre; signs in the lower half stand on their heads,
// as printed cards have them.
void DrawPip(QPainter& painter, Suit suit, QPointF centre, double size, bool upsideDown) {
    painter.save();
    painter.translate(centre);
    if (upsideDown) {
        painter.rotate(180);
    }
    // The box is centred on the origin, 0.525 being half of 1.05, so the half turn leaves the sign
    // in place.
    painter.fillPath(SuitPath(suit, QRectF(-size / 2, -size * 0.525, size, size * 1.05)),
                     SuitInk(suit));
    painter.restore();
}

// Rank and small suit in the top-left corner of a card of the given width.
void DrawIndex(QPainter& painter, const CardSketch& card, double width) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // The index scales with the card's width, but the text never goes below 6 pixels: a width of
    // 56 gives 12 and a width of 30 gives 7.
    font.setPixelSize(qMax(6, qRound(width * 0.22)));
    if (card.rank == 10) {
        font.setStretch(QFont::Condensed);
        font.setLetterSpacing(QFont::PercentageSpacing, 88);
    }
    painter.setFont(font);
    painter.setPen(SuitInk(card.suit));
    const double column = width * 0.17;
    const QRectF rankBox(column - width * 0.16, width * 0.04, width * 0.32, width * 0.24);
    painter.drawText(rankBox, Qt::AlignHCenter | Qt::AlignTop, RankText(card.rank));
    const double pip = width * 0.14;
    painter.fillPath(SuitPath(card.suit, QRectF(column - pip / 2, width * 0.30, pip, pip * 1.05)),
                     SuitInk(card.suit));
}

// Draws a tinted frame with the rank letter centred in the upper 62 percent and one upright suit
// sign centred at 74 percent, clear of the letter's box. The tint is the suit's own ink at alpha
// 18 of 255.
void DrawCourt(QPainter& painter, const CardSketch& card, const QRectF& inner) {
    const QColor ink = SuitInk(card.suit);
    painter.setPen(QPen(ink, qMax(1.0, inner.width() / 40)));
    painter.setBrush(QColor(ink.red(), ink.green(), ink.blue(), 18));
    painter.drawRect(inner);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(qRound(inner.height() * 0.5));
    painter.setFont(font);
    const QRectF upper(inner.left(), inner.top(), inner.width(), inner.height() * 0.62);
    painter.drawText(upper, Qt::AlignCenter, RankText(card.rank));
    const double pip = inner.width() * 0.36;
    const QPointF pipCentre(inner.center().x(), inner.top() + inner.height() * 0.74);
    DrawPip(painter, card.suit, pipCentre, pip, false);
}

}  // namespace

QColor SuitInk(Suit suit) {
    return IsRed(suit) ? QColor(190, 20, 30) : QColor(20, 20, 24);
}

void DrawSketchCard(QPainter& painter, const QRectF& rect, const CardSketch& card) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double w = rect.width();
    const double h = rect.height();
    const double radius = w * 0.08;
    painter.setPen(QPen(QColor(30, 30, 30), qMax(1.0, w / 70)));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    // From here on the origin is the card's corner, so positions use w and h and no longer rect.
    painter.translate(rect.topLeft());
    DrawIndex(painter, card, w);
    painter.save();
    // Moving to the far corner and turning by 180 degrees sends (x, y) to (w - x, h - y), so the
    // same call draws the lower index upside down.
    painter.translate(w, h);
    painter.rotate(180);
    DrawIndex(painter, card, w);
    painter.restore();

    const QRectF inner(w * 0.33, h * 0.15, w * 0.34, h * 0.70);
    if (card.rank > 10) {
        DrawCourt(painter, card, inner.adjusted(-w * 0.04, 0, w * 0.04, 0));
    } else {
        const double pip = card.rank == 1 ? w * 0.42 : w * 0.2;
        // The inset pulls the outer rows in from the ends of the inner box. On a 56 wide card of
        // the usual shape a pip is 11.2 wide and the row centres run from about y 14.7 to 61.0.
        const QRectF area = inner.adjusted(0, pip * 0.3, 0, -pip * 0.3);
        for (const QPointF& place : PipPlaces(card.rank)) {
            const QPointF centre(area.left() + place.x() * area.width(),
                                 area.top() + place.y() * area.height());
            // The test is strict, so the ace and the middle rows stay upright; a five turns over
            // only its bottom two pips.
            DrawPip(painter, card.suit, centre, pip, place.y() > 0.5);
        }
    }
    painter.restore();
}

}  // namespace gridwell
