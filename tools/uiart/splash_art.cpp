// SPDX-License-Identifier: GPL-3.0-or-later
// The picture the splash window shows while the game starts.
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "tools/uiart/art.h"
#include "tools/uiart/sketch_card.h"

namespace gridwell {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 240;

// The best hand in cribbage, 29: three fives and the right jack in hand, the
// fourth five turned as starter.
constexpr CardSketch kFan[] = {
    {5, Suit::Clubs}, {5, Suit::Diamonds}, {11, Suit::Spades}, {5, Suit::Hearts}, {5, Suit::Spades},
};

void DrawTitle(QPainter& painter) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(46);
    font.setLetterSpacing(QFont::PercentageSpacing, 96);
    QPainterPath title;
    title.addText(0, 0, font, QStringLiteral("Gridwell"));
    const QRectF bounds = title.boundingRect();
    // Puts the middle of the letters at x 150 and their lowest point at y 64, which leaves 10.5
    // pixels before the felt at 74.5.
    title.translate(kWidth / 2.0 - bounds.center().x(), 58 - bounds.bottom() + 6);

    painter.fillPath(title.translated(1.5, 2), QColor(0, 60, 60, 70));
    QLinearGradient ink(0, title.boundingRect().top(), 0, title.boundingRect().bottom());
    ink.setColorAt(0.0, QColor(0, 128, 128));
    ink.setColorAt(1.0, QColor(0, 84, 84));
    painter.fillPath(title, ink);
}

void DrawFelt(QPainter& painter, const QRectF& area) {
    QLinearGradient felt(0, area.top(), 0, area.bottom());
    felt.setColorAt(0.0, QColor(0, 134, 134));
    felt.setColorAt(1.0, QColor(0, 112, 112));
    painter.setPen(QPen(QColor(0, 80, 80), 1.0));
    painter.setBrush(felt);
    painter.drawRoundedRect(area, 10, 10);
}

void DrawFan(QPainter& painter, QPointF pivot) {
    constexpr double cardW = 56.0;
    constexpr double cardH = cardW * 96.0 / 71.0;
    constexpr double reach = 128.0;  // from the pivot to a card's top edge
    constexpr double spread = 14.0;  // degrees between cards
    const int count = static_cast<int>(std::size(kFan));
    for (int i = 0; i < count; ++i) {
        painter.save();
        painter.translate(pivot);
        // Angles spread evenly about upright: five cards give -28, -14, 0, 14 and 28 degrees.
        // Later cards cover earlier ones, but each step shifts the top edge by about 31 pixels,
        // which leaves the upper left index in view.
        painter.rotate((i - (count - 1) / 2.0) * spread);
        const QRectF card(-cardW / 2, -reach, cardW, cardH);
        // A faint shadow so each card lifts off the one beneath.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 45));
        painter.drawRoundedRect(card.translated(2, 2), 4, 4);
        DrawSketchCard(painter, card, kFan[i]);
        painter.restore();
    }
}

}  // namespace

QImage MakeSplash() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill has to come before any painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawTitle(painter);

    const QRectF felt(16.5, 74.5, kWidth - 33.0, 132.0);
    DrawFelt(painter, felt);
    painter.save();
    // The clip holds the cards inside the felt's border line. It has to be undone before the
    // caption, which lies below the felt and would otherwise be cut away.
    painter.setClipRect(felt.adjusted(1, 1, -1, -1));
    // The 128 repeats reach in DrawFan, so the two must change together. They put the pivot at y
    // 216.5, below the felt, and the middle card's top edge at 88.5, which is 14 under the felt's
    // top.
    DrawFan(painter, QPointF(kWidth / 2.0, felt.top() + 14 + 128));
    painter.restore();

    QFont caption(QStringLiteral("DejaVu Sans"));
    caption.setPixelSize(11);
    painter.setFont(caption);
    painter.setPen(QColor(70, 80, 80));
    painter.drawText(QRectF(0, felt.bottom() + 6, kWidth, 22), Qt::AlignCenter,
                     QStringLiteral("Solitaire cribbage on a four-by-four grid"));
    return image;
}

}  // namespace gridwell
