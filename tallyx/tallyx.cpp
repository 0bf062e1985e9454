#include "tallyx/tallyx.h"

#include <array>
#include <bit>
#include <cstring>

#include "tallyx/tally_tables.h"

namespace {

// Filled when the library is loaded; only read afterwards, from any thread.
struct LoadedTables : gridwell::tallyx::TallyTables {
    LoadedTables() { gridwell::tallyx::FillTallyTables(*this); }
};
const LoadedTables kTables;

constexpr int kTallyLength = 18;
constexpr int kUnusedPosition = 14;
constexpr int kFirstSuitPosition = 15;

// The tally is read and written back as three fixed pieces (characters 1-8,
// 9-16, 17-18) with a one-character step added to the piece that holds the
// count, so where the library writes never depends on *value. A one-character
// write at an address computed from a value just read makes every later read
// of the tallies wait until that address is known; the search calls this
// eighty times a trial on the same eight tallies, and that wait was most of
// its time.
struct CountStep {
    uint64_t low = 0;     // added to characters 1-8
    uint64_t middle = 0;  // 9-16
    uint16_t high = 0;    // 17-18
    uint16_t offset = 0;  // the counted character, read to see that it is 0-8
};

constexpr std::array<CountStep, kTallyLength + 1> MakeCountSteps() {
    std::array<CountStep, kTallyLength + 1> steps{};  // entry 0 and 14: no step
    for (int position = 1; position <= kTallyLength; ++position) {
        if (position == kUnusedPosition) {
            continue;
        }
        const int i = position - 1;
        CountStep& step = steps[position];
        step.offset = static_cast<uint16_t>(i);
        if (i < 8) {
            step.low = uint64_t{1} << (8 * i);
        } else if (i < 16) {
            step.middle = uint64_t{1} << (8 * (i - 8));
        } else {
            step.high = static_cast<uint16_t>(1u << (8 * (i - 16)));
        }
    }
    return steps;
}
// Characters are bytes of the piece in memory order.
static_assert(std::endian::native == std::endian::little);
constexpr std::array<CountStep, kTallyLength + 1> kCountSteps = MakeCountSteps();

}  // namespace

TALLYX_EXPORT void IncrementCount(char* tally, int16_t* value) {
    const auto position = static_cast<uint16_t>(*value);
    const CountStep& step = kCountSteps[position <= kTallyLength ? position : 0];
    // A branch, not a mask: it is always predicted, so the next count of this
    // tally need not wait for this check.
    if (static_cast<unsigned char>(tally[step.offset]) - unsigned{'0'} >= 9) {
        return;
    }
    uint64_t low;
    uint64_t middle;
    uint16_t high;
    std::memcpy(&low, tally, sizeof low);
    std::memcpy(&middle, tally + 8, sizeof middle);
    std::memcpy(&high, tally + 16, sizeof high);
    low += step.low;
    middle += step.middle;
    high = static_cast<uint16_t>(high + step.high);
    std::memcpy(tally, &low, sizeof low);
    std::memcpy(tally + 8, &middle, sizeof middle);
    std::memcpy(tally + 16, &high, sizeof high);
}

TALLYX_EXPORT int16_t GetPreNibsTotal(int16_t* ranks, char* tally, int16_t* starterSuit) {
    using namespace gridwell::tallyx;
    const auto suitIndex = static_cast<uint16_t>(*starterSuit - kFirstSuitPosition);
    // Bits above the low four: a negative rank or one above 15. RankKey sees
    // only the low four bits, and gives kRankKeyCount or more for 0, 14, 15.
    const auto highBits =
        static_cast<uint16_t>((ranks[0] | ranks[1] | ranks[2] | ranks[3] | ranks[4]) & ~15);
    const uint32_t rankKey = RankKey(ranks);
    if (highBits != 0 || rankKey >= kRankKeyCount || suitIndex >= 4) {
        return 0;
    }
    const uint32_t flushIndex =
        (uint32_t{suitIndex} << 12) | SuitKey(tally + kFirstSuitPosition - 1);
    return static_cast<int16_t>(kTables.rankPoints[rankKey] + kTables.flushPoints[flushIndex]);
}
