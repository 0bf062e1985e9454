// SPDX-License-Identifier: GPL-3.0-or-later
// The search order must move exactly as the plain exchanges of entries
// would move it, however the exchanges are carried out.
#include "engine/search_order_shuffle.h"

#include <gtest/gtest.h>

#include <numeric>
#include <utility>

namespace gridwell {
namespace {

class SearchOrderShuffle : public ::testing::TestWithParam<int64_t> {};

TEST_P(SearchOrderShuffle, ExchangesTheEntriesThePlainWayDoes) {
    Random shuffled;
    Random plain;
    shuffled.Reseed(GetParam());
    plain.Reseed(GetParam());
    SearchOrderEntries order{};
    std::iota(order.begin(), order.end(), GridPosition{0});
    SearchOrderEntries expected = order;
    for (int round = 0; round < 500; ++round) {
        ShuffleSearchOrderTwice(order, shuffled);
        for (int pass = 0; pass < 2; ++pass) {
            for (int j = 0; j < kSquares; ++j) {
                std::swap(expected[j], expected[plain.DrawSquare()]);
            }
        }
        ASSERT_EQ(order, expected) << "round " << round;
    }
    EXPECT_EQ(shuffled.Draw(), plain.Draw()) << "the same number of draws";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SearchOrderShuffle, ::testing::Values(1, -482, 0x5EED, 271828));

}  // namespace
}  // namespace gridwell
