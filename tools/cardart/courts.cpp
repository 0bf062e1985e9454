#include "tools/cardart/courts.h"

#include <QPainter>

#include "tools/cardart/card.h"
#include "tools/cardart/palette.h"

namespace gridwell::cardart {

void DrawCourt(QImage& card, int rank, int suit) {
    (void)rank;
    (void)suit;
    QPainter painter(&card);
    painter.setPen(QColor(Face(kGold)));
    painter.drawRect(12, 7, 46, 81);
}

}  // namespace gridwell::cardart
