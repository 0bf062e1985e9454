// SPDX-License-Identifier: GPL-3.0-or-later
// 16-colour BMP files: the form in which the card library keeps its images.
#pragma once

#include <QByteArray>
#include <QImage>

namespace gridwell::cardart {

// `indexed` (Format_Indexed8 with at most 16 colours) as the bytes of a
// 4-bit-per-pixel, uncompressed, bottom-up BMP file.
QByteArray FourBitBmp(const QImage& indexed);

}  // namespace gridwell::cardart
