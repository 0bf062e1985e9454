// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/uiart/contact_sheet.h"

#include <QFont>
#include <QPainter>

#include "tools/uiart/art.h"
#include "tools/uiart/sketch_card.h"

namespace gridwell {
namespace {

// Puts the finished pictures on one sheet: a mock of the game window on the left, and the pictures
// with their file names in rows on the right. MakeContactSheet draws the mock first through
// MockWindow, which looks its pictures up here by exact file name. An unknown name yields a null
// image, which QPainter skips, so a renamed picture just goes missing from the mock. The reference
// returned points into the caller's vector or at the static image, so the vector must stay
// unchanged while it is in use.
const QImage& Find(const std::vector<NamedPicture>& pictures, const QString& name) {
    for (const NamedPicture& p : pictures) {
        if (p.fileName == name) {
            return p.image;
        }
    }
    static const QImage none;
    return none;
}

// The main window as the game will lay it out at the end of a game: felt,
// a few open squares, placed cards, the score boxes and the pinned note.
QImage MockWindow(const std::vector<NamedPicture>& pictures) {
    // Smaller than the 660 x 480 felt, which is cropped at the right and bottom.
    QImage window(641, 440, QImage::Format_RGB32);
    QPainter p(&window);
    p.drawImage(0, 0, Find(pictures, "background.png"));
    const CardSketch cards[] = {{5, Suit::Hearts}, {11, Suit::Clubs}, {10, Suit::Diamonds},
                                {1, Suit::Spades}, {7, Suit::Clubs},  {9, Suit::Hearts}};
    for (int i = 0; i < 16; ++i) {
        // Squares fill row by row: i = 5 is column 1, row 1, at (81, 105).
        const int x = 8 + 73 * (i % 4);
        const int y = 8 + 97 * (i / 4);
        // The 6 must match the number of entries in cards; the other ten squares stay open.
        if (i < 6) {
            DrawSketchCard(p, QRectF(x, y, 71, 96), cards[i]);
        } else {
            p.drawImage(x, y, Find(pictures, "emptyplace.png"));
        }
    }
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(Qt::black);
    for (int i = 0; i < 4; ++i) {
        // Boxes 97 high step by 96, and those 73 wide by 72, so neighbours share one rim line: the
        // first row box ends on y = 104, where the second begins.
        const QRect row(300, 8 + 96 * i, 30, 97);
        const QRect col(8 + 72 * i, 396, 73, 30);
        p.drawImage(row.topLeft(), Find(pictures, "rowbox.png"));
        p.drawText(row, Qt::AlignCenter, QStringLiteral(" %1").arg(i * 7 + 2));
        p.drawImage(col.topLeft(), Find(pictures, "colbox.png"));
        p.drawText(col, Qt::AlignCenter, QStringLiteral(" %1").arg(i * 5 + 8));
    }
    p.drawImage(300, 396, Find(pictures, "helpbox.png"));
    p.drawText(QRect(300, 396, 30, 30), Qt::AlignCenter, QStringLiteral("?"));
    DrawSketchCard(p, QRectF(390, 300, 71, 96), {12, Suit::Hearts});
    for (int i = 0; i < 3; ++i) {
        p.fillRect(500 + 2 * i, 300 + 2 * i, 71, 96, QColor(40, 60, 140));
    }
    const QRect panel(350, 12, 241, 279);
    p.fillRect(panel, QColor(255, 255, 224));
    // The right-hand pin starts 216 pixels into a panel 241 wide, so the clip leaves 25 of its 32
    // columns.
    p.setClipRect(panel);
    p.drawImage(panel.topLeft(), Find(pictures, "pin.png"));
    p.drawImage(panel.topLeft() + QPoint(216, 0), Find(pictures, "pin.png"));
    // The cursor lies below the panel and would vanish if the clip stayed on.
    p.setClipping(false);
    p.drawImage(380, 330, Find(pictures, "cursor.png"));
    return window;
}

}  // namespace

QImage MakeContactSheet(const std::vector<NamedPicture>& pictures) {
    const QImage mock = MockWindow(pictures);
    QImage sheet(1320, 760, QImage::Format_RGB32);
    sheet.fill(QColor(210, 210, 210));
    QPainter p(&sheet);
    p.drawImage(10, 10, mock);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    p.setFont(font);
    // Clear of the mock, which ends at x = 651.
    int x = 670;
    int y = 10;
    int rowHeight = 0;
    for (const NamedPicture& picture : pictures) {
        const QSize size = picture.image.size();
        if (x + size.width() > sheet.width() - 10) {
            x = 670;
            // The 24 pixels hold the caption, whose baseline is 14 below the picture.
            y += rowHeight + 24;
            rowHeight = 0;
        }
        if (size.width() > 500) {
            continue;  // the felt is shown under the mock window already
        }
        p.drawImage(x, y, picture.image);
        p.setPen(Qt::black);
        p.drawText(x, y + size.height() + 14, picture.fileName);
        // Narrow pictures count as 70 wide to give their names room: a 16-pixel icon moves x on by
        // 84.
        x += qMax(size.width(), 70) + 14;
        rowHeight = qMax(rowHeight, size.height());
    }
    return sheet;
}

}  // namespace gridwell
