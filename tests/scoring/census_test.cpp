// SPDX-License-Identifier: GPL-3.0-or-later
// Every hand that can be dealt, counted: the distribution of points is the
// one published for cribbage hands, so a rule that is wrong for any rare shape
// of hand shows up here.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "scoring/hand_count.h"

namespace gridwell {
namespace {

// Hands (four cards and a starter, right jack included) by points 0..29.
constexpr std::array<int64_t, 30> kPublishedDistribution = {
    1009008, 99792, 2813796, 505008, 2855676, 697508, 1800268, 751324, 1137236, 361224,
    388740,  51680, 317340,  19656,  90100,   9168,   58248,   11196,  2708,    0,
    8068,    2496,  444,     356,    3680,    0,      0,       0,      76,      4};

TEST(Census, AllHandsAndStartersGiveThePublishedDistribution) {
    std::array<int64_t, 30> byPoints{};
    int64_t totalPoints = 0;
    std::array<CardCode, 5> cards{};
    for (CardCode a = 0; a < kCardsInDeck; ++a) {
        for (CardCode b = a + 1; b < kCardsInDeck; ++b) {
            for (CardCode c = b + 1; c < kCardsInDeck; ++c) {
                for (CardCode d = c + 1; d < kCardsInDeck; ++d) {
                    cards = {a, b, c, d, 0};
                    for (CardCode starter = 0; starter < kCardsInDeck; ++starter) {
                        if (starter == a || starter == b || starter == c || starter == d) {
                            continue;
                        }
                        cards[4] = starter;
                        const int16_t points = CountHandPoints(cards);
                        ASSERT_GE(points, 0);
                        ASSERT_LE(points, 29);
                        ++byPoints[points];
                        totalPoints += points;
                    }
                }
            }
        }
    }
    EXPECT_EQ(byPoints, kPublishedDistribution);
    int64_t hands = 0;
    for (int64_t n : byPoints) {
        hands += n;
    }
    EXPECT_EQ(hands, 12994800);
    EXPECT_NEAR(static_cast<double>(totalPoints) / static_cast<double>(hands), 4.7692, 5e-5);
}

}  // namespace
}  // namespace gridwell
