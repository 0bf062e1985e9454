// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/search_order_shuffle.h"

#include <cassert>
#include <cstdint>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define GRIDWELL_BYTE_SHUFFLE 1
#endif

namespace gridwell {
namespace {

void ShuffleInMemory(SearchOrderEntries& order, Random& random) {
    for (int pass = 0; pass < 2; ++pass) {
        for (int j = 0; j < kSquares; ++j) {
            const int r = random.DrawSquare();
            std::swap(order[j], order[r]);
        }
    }
}

#ifdef GRIDWELL_BYTE_SHUFFLE

// In memory, each exchange reads entries that an exchange just before may
// have written, and the processor often has to wait for the write or undo a
// read it made too early. Held as sixteen bytes of one vector register, an
// exchange is one byte shuffle with a mask from this table: entry [j][r]
// picks every byte from its own place except j and r, which trade.
struct alignas(16) ExchangeMask {
    std::array<uint8_t, kSquares> lanes;
};
using ExchangeMasks = std::array<std::array<ExchangeMask, kSquares>, kSquares>;

constexpr ExchangeMasks MakeExchangeMasks() {
    ExchangeMasks masks{};
    for (int j = 0; j < kSquares; ++j) {
        for (int r = 0; r < kSquares; ++r) {
            for (int i = 0; i < kSquares; ++i) {
                masks[j][r].lanes[i] = static_cast<uint8_t>(i);
            }
            masks[j][r].lanes[j] = static_cast<uint8_t>(r);
            masks[j][r].lanes[r] = static_cast<uint8_t>(j);
        }
    }
    return masks;
}
constexpr ExchangeMasks kExchangeMasks = MakeExchangeMasks();

constexpr int kDraws = 2 * kSquares;

// All the draws of one shuffle, as byte offsets of a mask within its row of
// kExchangeMasks. They depend only on the generator, never on the order, so
// they are all made before the first exchange; in a loop of their own the
// compiler can make several at once where the processor allows it.
[[gnu::always_inline]] inline void DrawMaskOffsets(Random& random,
                                                   std::array<uint32_t, kDraws>& offsets) {
    // A copy of the generator stays in registers; through the reference its
    // state would be written back after every draw.
    Random draws = random;
    for (uint32_t& offset : offsets) {
        offset = static_cast<uint32_t>(draws.DrawSquare()) * sizeof(ExchangeMask);
    }
    random = draws;
}

[[gnu::target("ssse3"), gnu::always_inline]] inline void ExchangeInRegister(
    SearchOrderEntries& order, const std::array<uint32_t, kDraws>& offsets) {
    static_assert(sizeof(SearchOrderEntries) == 2 * sizeof(__m128i));
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(order.data()));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(order.data() + 8));
    __m128i bytes = _mm_packus_epi16(low, high);
    const auto* masks = reinterpret_cast<const char*>(kExchangeMasks.data());
    // Unrolled, each row of masks is a fixed offset from the table.
#pragma GCC unroll 32
    for (int d = 0; d < kDraws; ++d) {
        const auto* row = masks + (d % kSquares) * sizeof(kExchangeMasks[0]);
        const __m128i mask = _mm_load_si128(reinterpret_cast<const __m128i*>(row + offsets[d]));
        bytes = _mm_shuffle_epi8(bytes, mask);
    }
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i*>(order.data()), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(order.data() + 8), _mm_unpackhi_epi8(bytes, zero));
}

[[gnu::target("ssse3")]] void ShuffleInRegister(SearchOrderEntries& order, Random& random) {
    std::array<uint32_t, kDraws> offsets;
    DrawMaskOffsets(random, offsets);
    ExchangeInRegister(order, offsets);
}

// The same with the draws made four at a time in wide registers.
[[gnu::target("avx2")]] void ShuffleInRegisterWideDraws(SearchOrderEntries& order, Random& random) {
    std::array<uint32_t, kDraws> offsets;
    DrawMaskOffsets(random, offsets);
    ExchangeInRegister(order, offsets);
}

// Every 64-bit x86 processor since about 2008 has the byte shuffle.
const bool kHasByteShuffle = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") != 0;
}();
const bool kHasWideDraws = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();

#endif

}  // namespace

void ShuffleSearchOrderTwice(SearchOrderEntries& order, Random& random) {
#ifdef GRIDWELL_BYTE_SHUFFLE
    if (kHasByteShuffle) {
        // Bytes hold the entries only while they are squares.
        for (GridPosition square : order) {
            assert(square >= 0 && square < kSquares);
            (void)square;
        }
        if (kHasWideDraws) {
            ShuffleInRegisterWideDraws(order, random);
        } else {
            ShuffleInRegister(order, random);
        }
        return;
    }
#endif
    ShuffleInMemory(order, random);
}

}  // namespace gridwell
