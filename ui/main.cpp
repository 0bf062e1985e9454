// Until the game window exists, the program shows what the model can do:
// it deals a game and lists the cards in dealing order.
#include <iostream>

#include "game/deal.h"

int main() {
    using namespace gridwell;
    DealState deal;
    Random random;
    DealCards(deal, random);
    std::cout << "Gridwell - [Game #" << deal.GameNumber << "]\n"
              << "The game window is not built yet. The deal, in order:\n";
    for (int i = 0; i <= 16; ++i) {
        const CardCode card = deal.DeckOrder[i];
        std::cout << (i == 16 ? "  starter " : " ") << RankLabel(RankOf(card))
                  << "CDHS"[SuitCodeOf(card) - kClubs];
    }
    std::cout << "\n";
    return 0;
}
