// SPDX-License-Identifier: GPL-3.0-or-later
// The 16 card backs, numbers 53..68.
#pragma once

#include <QImage>

#include "deckpix/card_numbers.h"

namespace gridwell::cardart {

// A 71 x 96 back in the back palette's colours.
QImage DrawBack(int back);

}  // namespace gridwell::cardart
