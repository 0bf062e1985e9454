// SPDX-License-Identifier: GPL-3.0-or-later
// The artwork's contract with the library's callers: sizes, 16 colours, and
// a black outline around every card whose corners the table colour replaces.
#include <gtest/gtest.h>

#include <QFile>

#include <set>

#include "tests/deckpix/deckpix_library.h"

namespace gridwell {
namespace {

// Checks the card bitmaps at two levels. Depth, size and colour count are read from the image
// files themselves, while outlines and distinctness are tested on single 71 x 96 cells cut from
// the RGB32 reference images. The expected sizes follow from that cell: 13 x 4 faces give 923 x
// 384, and 8 x 2 backs give 568 x 192.
struct ImageFile {
    const char* path;
    int width;
    int height;
    int cells;
};

// The bits-per-pixel field of a BMP file's header.
int BitsPerPixel(const char* path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray header = file.read(30);
    // The field is little-endian at offsets 28 and 29, so 30 bytes just reach it. A short or
    // foreign file gives -1, which fails the comparison with 4.
    return header.size() == 30 && header.startsWith("BM")
               ? static_cast<uint8_t>(header[28]) | (static_cast<uint8_t>(header[29]) << 8)
               : -1;
}

TEST(CardImages, AreSixteenColourBitmapsOfTheFixedSizes) {
    for (const ImageFile& f :
         {ImageFile{DECKPIX_FACES_BMP, 923, 384, 52}, ImageFile{DECKPIX_BACKS_BMP, 568, 192, 16}}) {
        SCOPED_TRACE(f.path);
        // Taken from the raw header because QImage holds 4-bit bitmaps with 8-bit indices.
        EXPECT_EQ(BitsPerPixel(f.path), 4);
        const QImage image(f.path);
        EXPECT_EQ(image.size(), QSize(f.width, f.height));
        EXPECT_LE(image.colorCount(), 16);
    }
}

QImage Cell(bool face, int i) {
    return face ? testing::FaceCell(i) : testing::BackCell(53 + i);
}

TEST(CardImages, EveryCardHasABlackOutlineAndIsADesignOfItsOwn) {
    const QRgb black = qRgb(0, 0, 0);
    for (bool face : {true, false}) {
        std::set<QByteArray> designs;
        const int count = face ? 52 : 16;
        for (int i = 0; i < count; ++i) {
            const QImage cell = Cell(face, i);
            SCOPED_TRACE((face ? "face " : "back ") + std::to_string(face ? i : 53 + i));
            for (int x = 0; x < 71; ++x) {
                ASSERT_EQ(cell.pixel(x, 0), black) << x;
                ASSERT_EQ(cell.pixel(x, 95), black) << x;
            }
            for (int y = 0; y < 96; ++y) {
                ASSERT_EQ(cell.pixel(0, y), black) << y;
                ASSERT_EQ(cell.pixel(70, y), black) << y;
            }
            // An RGB32 row is 71 x 4 = 284 bytes without padding, so keys compare pixels alone.
            designs.insert(
                QByteArray(reinterpret_cast<const char*>(cell.constBits()), cell.sizeInBytes()));
        }
        EXPECT_EQ(designs.size(), static_cast<size_t>(count)) << "two cards look the same";
    }
}

}  // namespace
}  // namespace gridwell
