// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the scoring library, the real one, repeatable clocks, deals
// with known starters, and waiting for a worker thread.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/tallyx_library.h"
#include "game/deal.h"
#include "game/game_state.h"
#include "scoring/hand_scorer.h"
#include "tests/support/laid_out_total.h"

namespace gridwell::testing_support {

// Counts calls and scores hand 1 of trial t (from 0) by script[t % size];
// every other hand scores 0. One search at a time may use it.
struct FakeTallyx {
    static inline std::atomic<int64_t> incrementCalls{0};
    static inline std::atomic<int64_t> totalCalls{0};
    static inline std::vector<int16_t> script{0};
    // IncrementCount call number (from 0) that waits until released.
    static inline std::atomic<int64_t> blockAtCall{-1};
    static inline std::atomic<bool> blocked{false};
    static inline std::atomic<bool> released{false};

    static void Reset(std::vector<int16_t> points = {0}) {
        incrementCalls = 0;
        totalCalls = 0;
        script = std::move(points);
        blockAtCall = -1;
        blocked = false;
        released = false;
    }

    static void IncrementCount(char* tally, int16_t* value) {
        if (incrementCalls.fetch_add(1) == blockAtCall.load()) {
            blocked = true;
            while (!released.load()) {
                std::this_thread::yield();
            }
        }
        ++tally[*value - 1];
    }

    static int16_t GetPreNibsTotal(int16_t* /*ranks*/, char* /*tally*/, int16_t* /*suit*/) {
        const int64_t call = totalCalls.fetch_add(1);
        if (call % 8 != 0) {
            return 0;
        }
        return script[static_cast<size_t>(call / 8) % script.size()];
    }

    static TallyxFunctions Functions() { return {&IncrementCount, &GetPreNibsTotal}; }
};

// The built "Tallyx.dll", loaded once for the whole test program.
inline const TallyxFunctions& RealTallyx() {
    static const TallyxLoad load = LoadTallyx(GRIDWELL_TALLYX_FOLDER);
    EXPECT_TRUE(load.Ok()) << load.Detail;
    return load.Functions;
}

inline uint64_t FixedClock() {
    return 0x5EED;
}

inline Deck DeckOf(int32_t gameNumber) {
    Random random;
    return DeckFromGameNumber(gameNumber, random);
}

// A game whose starter is no jack and whose starter's jack is not among the
// sixteen placed cards: no trial can score nobs or heels.
inline int32_t GameWithoutJackPoints() {
    for (int32_t game = 1;; ++game) {
        const Deck deck = DeckOf(game);
        const CardCode jack = NobsJackOf(SuitCodeOf(deck[16]));
        if (RankOf(deck[16]) != kJack &&
            std::find(deck.begin(), deck.begin() + 16, jack) == deck.begin() + 16) {
            return game;
        }
    }
}

// A game whose starter is a jack.
inline int32_t GameWithJackStarter() {
    for (int32_t game = 1;; ++game) {
        if (RankOf(DeckOf(game)[16]) == kJack) {
            return game;
        }
    }
}

template <typename Condition>
bool WaitFor(Condition condition, std::chrono::seconds limit = std::chrono::seconds(120)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace gridwell::testing_support
