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

[[gnu::target("ssse3")]] void ShuffleInRegister(SearchOrderEntries& order, Random& random) {
    static_assert(sizeof(SearchOrderEntries) == 2 * sizeof(__m128i));
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(order.data()));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(order.data() + 8));
    __m128i bytes = _mm_packus_epi16(low, high);
    for (int pass = 0; pass < 2; ++pass) {
        for (int j = 0; j < kSquares; ++j) {
            const int r = random.DrawSquare();
            const __m128i mask =
                _mm_load_si128(reinterpret_cast<const __m128i*>(kExchangeMasks[j][r].lanes.data()));
            bytes = _mm_shuffle_epi8(bytes, mask);
        }
    }
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i*>(order.data()), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(order.data() + 8), _mm_unpackhi_epi8(bytes, zero));
}

// Every 64-bit x86 processor since about 2008 has the byte shuffle.
const bool kHasByteShuffle = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") != 0;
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
        ShuffleInRegister(order, random);
        return;
    }
#endif
    ShuffleInMemory(order, random);
}

}  // namespace gridwell
