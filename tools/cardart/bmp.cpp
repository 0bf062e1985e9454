// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardart/bmp.h"

#include <cstdint>

namespace gridwell::cardart {
namespace {

// Builds a BMP file in memory, strictly in file order: file header, info header, colour table,
// then pixel rows from the bottom up. All sizes are worked out first because the headers state
// them before the data follows. PutLittle writes header numbers lowest byte first, whatever the
// machine's own byte order.
void PutLittle(QByteArray& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.append(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

}  // namespace

QByteArray FourBitBmp(const QImage& indexed) {
    constexpr uint32_t kFileHeader = 14;
    constexpr uint32_t kInfoHeader = 40;
    constexpr uint32_t kColours = 16;
    const uint32_t width = static_cast<uint32_t>(indexed.width());
    const uint32_t height = static_cast<uint32_t>(indexed.height());
    // Rows are padded to whole groups of 4 bytes. A width of 71 needs 284 bits, which rounds up to
    // 9 groups, or 36 bytes.
    const uint32_t stride = ((width * 4 + 31) / 32) * 4;
    const uint32_t pixelsAt = kFileHeader + kInfoHeader + kColours * 4;
    const uint32_t fileSize = pixelsAt + stride * height;

    QByteArray out;
    out.reserve(static_cast<qsizetype>(fileSize));
    out.append("BM");
    PutLittle(out, fileSize, 4);
    PutLittle(out, 0, 4);
    PutLittle(out, pixelsAt, 4);

    PutLittle(out, kInfoHeader, 4);
    PutLittle(out, width, 4);
    PutLittle(out, height, 4);  // positive: rows from the bottom up
    PutLittle(out, 1, 2);       // planes
    PutLittle(out, 4, 2);       // bits per pixel
    PutLittle(out, 0, 4);       // no compression
    PutLittle(out, stride * height, 4);
    PutLittle(out, 2835, 4);  // 72 dots per inch, in dots per metre
    PutLittle(out, 2835, 4);
    PutLittle(out, kColours, 4);
    PutLittle(out, 0, 4);

    const QVector<QRgb> table = indexed.colorTable();
    for (uint32_t i = 0; i < kColours; ++i) {
        // A shorter table is filled up with black, because pixelsAt counts 16 entries of four
        // bytes.
        const QRgb c = i < static_cast<uint32_t>(table.size()) ? table[static_cast<int>(i)] : 0;
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        out.append('\0');
    }

    for (int y = static_cast<int>(height) - 1; y >= 0; --y) {
        const uchar* line = indexed.constScanLine(y);
        QByteArray row(static_cast<qsizetype>(stride), '\0');
        for (uint32_t x = 0; x < width; ++x) {
            // Two pixels share a byte, the left one in the high half. With an odd width the last
            // low half stays zero.
            const int shift = (x % 2 == 0) ? 4 : 0;
            row[x / 2] = static_cast<char>(row[x / 2] | ((line[x] & 0x0F) << shift));
        }
        out.append(row);
    }
    return out;
}

}  // namespace gridwell::cardart
