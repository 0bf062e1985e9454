// SPDX-License-Identifier: GPL-3.0-or-later
// The two card images inside the library file: 16-colour BMP files drawn by
// tools/cardart and embedded by the build (card_images.cpp is generated).
//
//   faces: 923 x 384, 13 columns (ace .. king) by 4 rows (clubs, diamonds,
//          hearts, spades) of 71 x 96 cards.
//   backs: 568 x 192, 8 columns by 2 rows, backs 53..68 row by row.
#pragma once

#include <cstdint>
#include <span>

namespace gridwell::deckpix {

std::span<const uint8_t> FacesBitmapFile();
std::span<const uint8_t> BacksBitmapFile();

}  // namespace gridwell::deckpix
