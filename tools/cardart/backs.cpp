// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cardart/backs.h"

#include <array>

#include "tools/cardart/back_patterns.h"
#include "tools/cardart/back_pictures.h"
#include "tools/cardart/card.h"
#include "tools/cardart/palette.h"

namespace gridwell::cardart {

// Starts from a blank white card and lets the design chosen by number paint its field. The number
// must be in 53..68, since it indexes the table directly.
QImage DrawBack(int back) {
    using Design = void (*)(QImage&);
    // The order is the numbering: 53 is Trellis, 68 Sailboat.
    static constexpr std::array<Design, kCardBackCount> kDesigns = {
        Trellis, Quilt,     Tartan, Scales, Waves,  NightSky,    Sunburst, Checkers,
        Argyle,  PolkaDots, Basket, Royal,  Frames, Herringbone, Pines,    Sailboat,
    };
    QImage card = BlankCard(Back(bWhite));
    kDesigns[static_cast<size_t>(back - kFirstCardBack)](card);
    return card;
}

}  // namespace gridwell::cardart
