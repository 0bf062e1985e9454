// SPDX-License-Identifier: GPL-3.0-or-later
// The program icon: four cards laid out as a little grid on the felt. One
// drawing makes every size and the scalable picture.
#include <QLinearGradient>
#include <QPainter>
#include <QSvgGenerator>

#include "tools/uiart/art.h"
#include "tools/uiart/sketch_card.h"
#include "tools/uiart/suits.h"

namespace gridwell {

namespace {

void PaintIcon(QPainter& painter, double s) {
    painter.setRenderHint(QPainter::Antialiasing);

    // The felt tile.
    const QRectF tile(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
    QLinearGradient felt(0, tile.top(), 0, tile.bottom());
    felt.setColorAt(0.0, QColor(0, 146, 146));
    felt.setColorAt(1.0, QColor(0, 104, 104));
    painter.setPen(QPen(QColor(0, 70, 70), qMax(1.0, s / 64)));
    painter.setBrush(felt);
    painter.drawRoundedRect(tile, s * 0.16, s * 0.16);

    // Four cards, each a single big suit sign so they read at 16 pixels too.
    constexpr Suit kSuits[] = {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};
    const double cardW = s * 0.34;
    const double cardH = s * 0.40;
    const double gapX = s * 0.05;
    const double gapY = s * 0.04;
    const double left = (s - 2 * cardW - gapX) / 2;
    const double top = (s - 2 * cardH - gapY) / 2;
    for (int i = 0; i < 4; ++i) {
        const QRectF card(left + (i % 2) * (cardW + gapX), top + (i / 2) * (cardH + gapY), cardW,
                          cardH);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 60));
        painter.drawRoundedRect(card.translated(s / 80, s / 60), s * 0.035, s * 0.035);
        painter.setPen(QPen(QColor(30, 30, 30), qMax(1.0, s / 100)));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(card, s * 0.035, s * 0.035);
        const double pip = cardW * 0.62;
        const QRectF box(card.center().x() - pip / 2, card.center().y() - pip * 0.525, pip,
                         pip * 1.05);
        painter.fillPath(SuitPath(kSuits[i], box), SuitInk(kSuits[i]));
    }
}

}  // namespace

QImage MakeIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintIcon(painter, size);
    return image;
}

bool WriteIconSvg(const QString& path) {
    // Drawn at the largest size, so that the pen widths the drawing rounds
    // up to one pixel for the small sizes stay in proportion.
    constexpr int kSize = 256;
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kSize, kSize));
    svg.setViewBox(QRect(0, 0, kSize, kSize));
    svg.setTitle(QStringLiteral("Gridwell"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    PaintIcon(painter, kSize);
    return painter.end();
}

}  // namespace gridwell
