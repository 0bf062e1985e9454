#include "tools/cardart/backs.h"

#include "tools/cardart/card.h"
#include "tools/cardart/palette.h"

namespace gridwell::cardart {

QImage DrawBack(int back) {
    QImage card = BlankCard(Back(bWhite));
    for (int y = 3; y < kCardHeight - 3; ++y) {
        for (int x = 3; x < kCardWidth - 3; ++x) {
            card.setPixel(x, y, ((x + y + back) / 4) % 2 ? Back(bBlue) : Back(bNavy));
        }
    }
    return card;
}

}  // namespace gridwell::cardart
