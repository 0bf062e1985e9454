// SPDX-License-Identifier: GPL-3.0-or-later
// Learns the fair player's line corrections from its own games and writes
// them as the table the engine is built with:
//   cmake --build build/bench --target gridwell_fairtrain
//   build/bench/tools/gridwell_fairtrain --rounds 10 >
//       engine/fair_line_corrections_learned.inc
// then rebuild. About ten seconds a round on two cores.
//
// Each round plays its games with the corrections the round before learned
// (none at first) and keeps, after every placement, the board's plain
// measure and its lines' states. The corrections are then fitted by
// temporal differences: each position's measure with corrections is moved
// towards the next position's, the last (one square open, nothing left to
// choose) being exact. A position's successor differs from it by one card,
// so this is far less noisy than fitting to the game's final total, whose
// noise the player would otherwise learn and then chase. Each line state's
// correction is a part of its own plus a part shared by every line with as
// many cards, suit state and open squares, so that a state seldom seen
// still gets what lines like it are worth.
//
// The deals are this tool's own shuffles (a splitmix64 stream of a fixed
// seed), never the game's numbered deals. A round's result does not depend
// on how many threads play it: games are kept in blocks, in block order.
//
// Options: --games N a round (200000), --rounds R (3), --seed S, --threads T.
// The mean total of each round's games is written to stderr and into the
// table's heading.
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/fair_line_corrections.h"
#include "engine/fair_player.h"
#include "game/deal.h"
#include "game/game_state.h"

namespace {

using namespace gridwell;

constexpr int kGamesABlock = 500;
// The first epoch's step, and how much of it the shared part takes.
constexpr double kStep = 0.01;
constexpr double kSharedShare = 0.1;

uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

Deck Shuffled(uint64_t seed, int round, int64_t game) {
    uint64_t state = seed ^ (static_cast<uint64_t>(round) << 48) ^ static_cast<uint64_t>(game);
    SplitMix(state);
    Deck deck{};
    for (int i = 0; i < kCardsInDeck; ++i) {
        deck[i] = static_cast<CardCode>(i);
    }
    for (int i = kCardsInDeck - 1; i > 0; --i) {
        // The bias of a plain modulus over 64 bits is far below any noise here.
        const auto pick = static_cast<int>(SplitMix(state) % static_cast<uint64_t>(i + 1));
        std::swap(deck[i], deck[pick]);
    }
    return deck;
}

// One position after a placement: its lines' states, and the plain measure
// of the board (no corrections).
struct Position {
    std::array<int32_t, kBoardLines> keys;
    float plain;
};

struct Played {
    std::vector<Position> positions;
    double totals = 0.0;
};

void PlayGame(const Deck& deck, const LineCorrections& corrections, Played& played) {
    SeenBoard board;
    board.fill(kOpenSquare);
    for (int move = 0; move < kMoves; ++move) {
        const FairChoice choice = StaticFairChoice(board, deck[move], corrections);
        board[choice.Square] = deck[move];
        const int open = kMoves - 1 - move;
        if (open < 1) {
            continue;
        }
        const CardMask unseen = UnseenCards(board, kOpenSquare);
        Position position{};
        for (int line = 0; line < kBoardLines; ++line) {
            std::array<CardCode, 4> placed{};
            size_t count = 0;
            for (int square : kBoardLineSquares[line]) {
                if (board[square] != kOpenSquare) {
                    placed[count++] = board[square];
                }
            }
            position.keys[line] =
                LineCorrections::KeyOf(std::span<const CardCode>(placed.data(), count), open);
        }
        position.plain = static_cast<float>(ExpectedBoardTotal(board, unseen));
        played.positions.push_back(position);
    }
    played.totals += FinishedBoardTotal(board, deck[kMoves]);
}

Played PlayRound(int round, int64_t games, uint64_t seed, int threads,
                 const LineCorrections& corrections) {
    const int64_t blocks = (games + kGamesABlock - 1) / kGamesABlock;
    std::vector<Played> byBlock(static_cast<size_t>(blocks));
    std::atomic<int64_t> nextBlock{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (int64_t block = nextBlock++; block < blocks; block = nextBlock++) {
                Played& played = byBlock[static_cast<size_t>(block)];
                const int64_t end = std::min(games, (block + 1) * kGamesABlock);
                for (int64_t game = block * kGamesABlock; game < end; ++game) {
                    PlayGame(Shuffled(seed, round, game), corrections, played);
                }
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    Played all;
    for (Played& played : byBlock) {
        all.positions.insert(all.positions.end(), played.positions.begin(), played.positions.end());
        all.totals += played.totals;
    }
    return all;
}

// The shared part of a key: the line's card count and suit state with the
// open squares.
int CoarseOf(int key) {
    const int open = key % LineCorrections::kOpenCounts;
    const int flush = key / LineCorrections::kOpenCounts % LineCorrections::kFlushStates;
    const int rankSet = key / LineCorrections::kOpenCounts / LineCorrections::kFlushStates;
    const int cards = rankSet == 0 ? 0 : rankSet < 14 ? 1 : rankSet < 105 ? 2 : 3;
    return (cards * LineCorrections::kFlushStates + flush) * LineCorrections::kOpenCounts + open;
}
constexpr int kCoarseKeys = 4 * LineCorrections::kFlushStates * LineCorrections::kOpenCounts;

// Temporal differences over the round's games, `epochs` times, the step
// shrinking each time.
void Fit(const std::vector<Position>& positions, std::vector<double>& coarse,
         std::vector<double>& fine, int epochs) {
    constexpr size_t kPerGame = kMoves - 1;
    auto value = [&](const Position& position) {
        double v = position.plain;
        for (int32_t key : position.keys) {
            if (key >= 0) {
                v += coarse[CoarseOf(key)] + fine[key];
            }
        }
        return v;
    };
    for (int epoch = 0; epoch < epochs; ++epoch) {
        const double rate = kStep / (1.0 + epoch);
        double squares = 0.0;
        for (size_t game = 0; game + kPerGame <= positions.size(); game += kPerGame) {
            for (size_t t = game; t + 1 < game + kPerGame; ++t) {
                const double error = value(positions[t + 1]) - value(positions[t]);
                squares += error * error;
                for (int32_t key : positions[t].keys) {
                    if (key >= 0) {
                        coarse[CoarseOf(key)] += rate * kSharedShare * error;
                        fine[key] += rate * error;
                    }
                }
            }
        }
        std::fprintf(stderr, "  epoch %d: root mean square difference %.3f\n", epoch + 1,
                     std::sqrt(squares / static_cast<double>(positions.size())));
    }
}

int64_t Option(int argc, char** argv, const char* name, int64_t fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0) {
            return std::strtoll(argv[i + 1], nullptr, 0);
        }
    }
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const int64_t games = Option(argc, argv, "--games", 200000);
    const auto rounds = static_cast<int>(Option(argc, argv, "--rounds", 3));
    const auto seed = static_cast<uint64_t>(Option(argc, argv, "--seed", 0x6A1D0000));
    const auto threads = static_cast<int>(
        Option(argc, argv, "--threads", std::max(1U, std::thread::hardware_concurrency())));
    if (games <= 0 || rounds <= 0 || threads <= 0) {
        std::fprintf(stderr, "usage: %s [--games N] [--rounds R] [--seed S] [--threads T]\n",
                     argv[0]);
        return 2;
    }

    LineCorrections corrections;
    std::vector<double> coarse(kCoarseKeys);
    std::vector<double> fine(LineCorrections::kKeys);
    std::string means;
    for (int round = 0; round < rounds; ++round) {
        Played played = PlayRound(round, games, seed, threads, corrections);
        const double mean = played.totals / static_cast<double>(games);
        std::fprintf(stderr, "round %d: mean total %.3f\n", round + 1, mean);
        char text[32];
        std::snprintf(text, sizeof text, "%s%.2f", means.empty() ? "" : ", ", mean);
        means += text;
        Fit(played.positions, coarse, fine, 3);
        for (int key = 0; key < LineCorrections::kKeys; ++key) {
            corrections.Set(key, coarse[CoarseOf(key)] + fine[key]);
        }
    }

    std::printf("// SPDX-License-Identifier: GPL-3.0-or-later\n");
    std::printf(
        "// Written by tools/fairtrain (--games %lld --rounds %d --seed %#llx): the\n"
        "// line corrections in hundredths of a point, by key. The mean totals of\n"
        "// the rounds' games, the first with no corrections:\n// %s.\n",
        static_cast<long long>(games), rounds, static_cast<unsigned long long>(seed),
        means.c_str());
    for (int key = 0; key < LineCorrections::kKeys; ++key) {
        const double hundredths = corrections.At(key) * 100.0;
        std::printf("%d,%s", static_cast<int>(hundredths < 0 ? hundredths - 0.5 : hundredths + 0.5),
                    key % 16 == 15 ? "\n" : " ");
    }
    return 0;
}
