// SPDX-License-Identifier: GPL-3.0-or-later
// The history's numbers as text, and the most-recent-first list.
#include <gtest/gtest.h>

#include <climits>

#include "storage/game_history.h"

namespace gridwell {
namespace {

// Checks how game numbers and the five-entry recent list turn into text and back, and how a new
// game joins the list. The first tests walk tables of input and expected result, printing the
// input or game with a failure so that the row can be found; the last checks captions directly. No
// state is shared, so the tests can run in any order.
TEST(GameHistory, NumbersRoundHalfToEvenAndZeroWhenTheyDoNotFit) {
    // A tie goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Reading stops at the first
    // character that cannot continue the number: "3.5.1" is 3.5, and "1e" is 1 because its
    // exponent has no digits. The range is checked after rounding, so 2147483647.5 becomes 0.
    const std::pair<const char*, int32_t> cases[] = {
        {"482", 482},
        {"1.5", 2},
        {"2.5", 2},
        {"-2.5", -2},
        {"0.51", 1},
        {"  42abc", 42},
        {"+7", 7},
        {"3.5.1", 4},
        {"1e3", 1000},
        {"1e", 1},
        {"2E-1", 0},
        {".5", 0},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {".", 0},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", 0},
        {"2147483647.5", 0},
        {"1e400", 0},
        {"123456789012345678901234567890", 0},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(HistoryNumberFromText(text), expected) << '"' << text << '"';
    }
}

TEST(GameHistory, FieldsOfTheStoredText) {
    // A sixth number is dropped and missing fields are filled with 0. A field without a number
    // becomes 0 and keeps its position, so the 9 in "a,b,9,," stays third.
    const std::pair<const char*, GameHistoryList> cases[] = {
        {"12,34,56,78,90,99", {12, 34, 56, 78, 90}},
        {"1.5,2.5,0,0,0", {2, 2, 0, 0, 0}},
        {"482,107,0,0,0", {482, 107, 0, 0, 0}},
        {" 1, 2 ,3,4,5", {1, 2, 3, 4, 5}},
        {"5,6", {5, 6, 0, 0, 0}},
        {"a,b,9,,", {0, 0, 9, 0, 0}},
        {"7", {0, 0, 0, 0, 0}},  // shorter than two characters: empty
        {"", {0, 0, 0, 0, 0}},
        {",,", {0, 0, 0, 0, 0}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(GameHistoryFromText(text), expected) << '"' << text << '"';
    }
    // Writing applies no range check: -3 goes out as it is, though the reader turns negative
    // fields into 0.
    EXPECT_EQ(GameHistoryText({482, -3, 0, 0, 500001}), "482,-3,0,0,500001");
}

// Only numbers the game itself deals come back from the file: a hand-edited
// -2147483648 once reached the deal and overflowed there.
TEST(GameHistory, FieldsOutsideTheDealtGamesReadAsEmpty) {
    // The highest number kept is 500001; 500002 already reads as 0. The test comes after number
    // parsing, so 1e6 is understood as a million and then refused.
    const std::pair<const char*, GameHistoryList> cases[] = {
        {"-2147483648,482,0,0,0", {0, 482, 0, 0, 0}},
        {"2147483647,-1,-482,500001,500002", {0, 0, 0, 500001, 0}},
        {"1,500000,0.4,-0.4,1e6", {1, 500000, 0, 0, 0}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(GameHistoryFromText(text), expected) << '"' << text << '"';
    }
}

TEST(GameHistory, GameGoesInFrontWithoutRepeats) {
    // A game already listed moves to the front and only the entries before its old position shift.
    // A new one pushes the last entry out: 6 in front of 1 to 5 drops the 5. Zeros shift like
    // other entries and are not squeezed out.
    const std::tuple<GameHistoryList, int32_t, GameHistoryList> cases[] = {
        {{0, 0, 0, 0, 0}, 7, {7, 0, 0, 0, 0}},
        {{7, 0, 0, 0, 0}, 8, {8, 7, 0, 0, 0}},
        {{8, 7, 0, 0, 0}, 7, {7, 8, 0, 0, 0}},
        {{1, 2, 3, 4, 5}, 6, {6, 1, 2, 3, 4}},
        {{6, 1, 2, 3, 4}, 3, {3, 6, 1, 2, 4}},
        {{1, 2, 3, 4, 5}, 1, {1, 2, 3, 4, 5}},
        {{5, 0, 7, 0, 0}, 9, {9, 5, 0, 7, 0}},
        // The last of two equal entries is the one removed.
        {{4, 1, 4, 2, 3}, 4, {4, 4, 1, 2, 3}},
    };
    for (const auto& [before, game, after] : cases) {
        EXPECT_EQ(WithGameInFront(before, game), after) << game;
    }
}

TEST(GameHistory, CaptionCarriesTheNumberBackToTheClickHandler) {
    EXPECT_EQ(GameHistoryCaption(1, 482), "&1 Game #482");
    EXPECT_EQ(GameHistoryCaption(5, 500001), "&5 Game #500001");
    EXPECT_EQ(GameNumberFromHistoryCaption(GameHistoryCaption(3, 500001)), 500001);
    // A caption with no number gives 0, the same value as an empty entry.
    EXPECT_EQ(GameNumberFromHistoryCaption("&2 Game"), 0);
}

}  // namespace
}  // namespace gridwell
