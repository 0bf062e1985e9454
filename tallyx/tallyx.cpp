#include "tallyx/tallyx.h"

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

}  // namespace

TALLYX_EXPORT void IncrementCount(char* tally, int16_t* value) {
    const int position = *value;
    if (position < 1 || position > kTallyLength || position == kUnusedPosition) {
        return;
    }
    char& digit = tally[position - 1];
    if (digit >= '0' && digit < '9') {
        ++digit;
    }
}

TALLYX_EXPORT int16_t GetPreNibsTotal(int16_t* ranks, char* tally, int16_t* starterSuit) {
    using namespace gridwell::tallyx;
    const auto suitIndex = static_cast<uint16_t>(*starterSuit - kFirstSuitPosition);
    bool valid = suitIndex < 4;
    for (int i = 0; i < 5; ++i) {
        valid &= static_cast<uint16_t>(ranks[i] - 1) < 13;
    }
    if (!valid) {
        return 0;
    }
    const uint32_t flushIndex =
        (uint32_t{suitIndex} << 12) | SuitKey(tally + kFirstSuitPosition - 1);
    return static_cast<int16_t>(kTables.rankPoints[RankKey(ranks)] +
                                kTables.flushPoints[flushIndex]);
}
