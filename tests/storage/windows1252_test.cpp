// SPDX-License-Identifier: GPL-3.0-or-later
// Names cross between the game's UTF-8 and the table's Windows-1252 bytes.
#include <gtest/gtest.h>

#include "storage/windows1252.h"

namespace gridwell {
namespace {

TEST(Windows1252, EncodesWhatItCanHoldAndQuestionMarksTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"Ann", "Ann"},
        {"Zo\u00eb", "Zo\xEB"},
        {"\u20ac \u0153 \u0178 \u2122", "\x80 \x9C \x9F \x99"},
        {"\u65e5\u672c", "??"},        // no room in the code page
        {"\U0001F600", "?"},           // one character, one byte
        {"\xC3", "?"},                 // cut short
        {"\xC0\xAF", "??"},            // overlong
        {"\xED\xA0\x80", "???"},       // a surrogate
        {"\xF4\x90\x80\x80", "????"},  // beyond Unicode
    };
    for (const auto& [utf8, bytes] : cases) {
        EXPECT_EQ(Windows1252FromUtf8(utf8), bytes) << utf8;
    }
}

TEST(Windows1252, EveryByteDecodesAndComesBack) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    EXPECT_EQ(Windows1252FromUtf8(Utf8FromWindows1252(all)), all);
    EXPECT_EQ(Utf8FromWindows1252("\x80\xE9"), "\u20ac\u00e9");
}

}  // namespace
}  // namespace gridwell
