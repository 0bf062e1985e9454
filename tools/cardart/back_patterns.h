// SPDX-License-Identifier: GPL-3.0-or-later
// Card backs made of a repeating pattern over the whole field.
#pragma once

#include <QImage>

namespace gridwell::cardart {

void Trellis(QImage& card);
void Quilt(QImage& card);
void Tartan(QImage& card);
void Scales(QImage& card);
void Waves(QImage& card);
void Checkers(QImage& card);
void Argyle(QImage& card);
void PolkaDots(QImage& card);
void Basket(QImage& card);
void Frames(QImage& card);
void Herringbone(QImage& card);

}  // namespace gridwell::cardart
