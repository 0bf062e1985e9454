// SPDX-License-Identifier: GPL-3.0-or-later
// The 52 card faces.
#pragma once

#include <QImage>

namespace gridwell::cardart {

// Card code 0..51 ((rank - 1) * 4 + suit, suits clubs, diamonds, hearts,
// spades): a 71 x 96 face in the face palette's colours.
QImage DrawFace(int card);

}  // namespace gridwell::cardart
