// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/deal.h"

#include <cmath>

namespace gridwell {

Deck DeckFromGameNumber(int32_t gameNumber, Random& random) {
    Deck deck{};
    std::array<bool, kCardsInDeck> dealt{};
    // Negated in 64 bits: -2147483648 has no 32-bit negation, and every other
    // number keeps the seed, and so the deal, it has always had.
    random.Reseed(-int64_t{gameNumber});  // the value this yields is not a card

    int index = 0;
    while (index < kCardsInDeck - 1) {
        // Single precision, as the deal has always been computed: changing
        // the arithmetic would change which card some draws give.
        const float scaled = random.Draw() * 52.0f;
        const float shifted = scaled + 1.0f;
        const auto candidate = static_cast<CardCode>(static_cast<int>(shifted) - 1);
        if (!dealt[candidate]) {
            dealt[candidate] = true;
            deck[index++] = candidate;
        }
    }
    for (CardCode c = 0; c < kCardsInDeck; ++c) {
        if (!dealt[c]) {
            deck[kCardsInDeck - 1] = c;
            break;
        }
    }
    return deck;
}

int32_t GameNumberFromDraw(float draw) {
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(draw) * kHighestGameNumber)) + 1;
}

void DealCards(DealState& deal, Random& random) {
    deal.DeckOrder.fill(0);
    deal.CardIndex = 0;
    if (!deal.GameNumberChosen) {
        random.ReseedFromClock();
        deal.GameNumber = GameNumberFromDraw(random.Draw());
        deal.ChosenGameNumber = deal.GameNumber;
    } else {
        deal.GameNumber = deal.ChosenGameNumber;
    }
    deal.DeckOrder = DeckFromGameNumber(deal.GameNumber, random);
    deal.CardIndex = 0;
}

}  // namespace gridwell
