// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the card artwork: the faces and backs images that "Deckpix.dll"
// embeds, as 16-colour BMP files, and a contact sheet to look at.
//
//     cardart OUTPUT_DIR [SHEET.png]
//
// Needs no display and no fonts: everything is drawn from shapes and pixel
// patterns, so the same source gives the same images on every machine.
#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "tools/cardart/backs.h"
#include "tools/cardart/bmp.h"
#include "tools/cardart/card.h"
#include "tools/cardart/faces.h"
#include "tools/cardart/palette.h"

namespace gridwell::cardart {
namespace {

constexpr int kFaceColumns = 13;
constexpr int kFaceRows = 4;
constexpr int kBackColumns = 8;
constexpr int kBackRows = 2;

QImage FacesImage() {
    QImage image(kFaceColumns * kCardWidth, kFaceRows * kCardHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int card = 0; card < kFaceColumns * kFaceRows; ++card) {
        painter.drawImage((card / 4) * kCardWidth, (card % 4) * kCardHeight, DrawFace(card));
    }
    return image;
}

QImage BacksImage() {
    QImage image(kBackColumns * kCardWidth, kBackRows * kCardHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int i = 0; i < kCardBackCount; ++i) {
        painter.drawImage((i % kBackColumns) * kCardWidth, (i / kBackColumns) * kCardHeight,
                          DrawBack(kFirstCardBack + i));
    }
    return image;
}

// Every card on the table colour, its corner pixels in that colour as the
// game draws them: faces in their 13 x 4 layout, the backs below.
QImage ContactSheet(const QImage& faces, const QImage& backs) {
    constexpr int kGap = 6;
    const QRgb table = qRgb(0, 128, 128);
    const int width = kGap + kFaceColumns * (kCardWidth + kGap);
    const int height = kGap + (kFaceRows + kBackRows) * (kCardHeight + kGap) + kGap;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(table);
    auto place = [&](const QImage& from, int column, int row, int x, int y) {
        QImage card = from.copy(column * kCardWidth, row * kCardHeight, kCardWidth, kCardHeight)
                          .convertToFormat(QImage::Format_RGB32);
        for (QPoint corner :
             {QPoint(0, 0), QPoint(kCardWidth - 1, 0), QPoint(kCardWidth - 1, kCardHeight - 1),
              QPoint(0, kCardHeight - 1)}) {
            card.setPixel(corner, table);
        }
        QPainter(&sheet).drawImage(x, y, card);
    };
    for (int row = 0; row < kFaceRows; ++row) {
        for (int column = 0; column < kFaceColumns; ++column) {
            place(faces, column, row, kGap + column * (kCardWidth + kGap),
                  kGap + row * (kCardHeight + kGap));
        }
    }
    const int backsTop = kGap + kFaceRows * (kCardHeight + kGap) + kGap;
    const int backsLeft = (width - kBackColumns * (kCardWidth + kGap) + kGap) / 2;
    for (int row = 0; row < kBackRows; ++row) {
        for (int column = 0; column < kBackColumns; ++column) {
            place(backs, column, row, backsLeft + column * (kCardWidth + kGap),
                  backsTop + row * (kCardHeight + kGap));
        }
    }
    return sheet;
}

// Qt reports a painting mistake (two painters on one image, say) as a
// warning and carries on without drawing; here it fails the build instead.
bool qtComplained = false;

void FailOnWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "cardart: %s\n", qPrintable(message));
    if (type != QtDebugMsg && type != QtInfoMsg) {
        qtComplained = true;
    }
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace
}  // namespace gridwell::cardart

int main(int argc, char** argv) {
    using namespace gridwell::cardart;
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: cardart OUTPUT_DIR [SHEET.png]\n");
        return 2;
    }
    qInstallMessageHandler(FailOnWarnings);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const QImage faces = Quantise(FacesImage(), FacePalette());
    const QImage backs = Quantise(BacksImage(), BackPalette());
    if (!WriteFile(dir + "/faces.bmp", FourBitBmp(faces)) ||
        !WriteFile(dir + "/backs.bmp", FourBitBmp(backs))) {
        std::fprintf(stderr, "cardart: cannot write the images into %s\n", argv[1]);
        return 1;
    }
    if (argc == 3 && !ContactSheet(faces, backs).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "cardart: cannot write %s\n", argv[2]);
        return 1;
    }
    return qtComplained ? 1 : 0;
}
