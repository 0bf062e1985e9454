// SPDX-License-Identifier: GPL-3.0-or-later
// Card backs that show a picture: a scene, a sunburst, the game's own medallion.
#pragma once

#include <QImage>

namespace gridwell::cardart {

void NightSky(QImage& card);
void Sunburst(QImage& card);
void Royal(QImage& card);
void Pines(QImage& card);
void Sailboat(QImage& card);

}  // namespace gridwell::cardart
