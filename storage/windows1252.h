// SPDX-License-Identifier: GPL-3.0-or-later
// Names in the high-score file are single bytes in Windows-1252, the code page
// the table has always been written in; the game works in UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gridwell {

// One byte per character of `utf8`. A character Windows-1252 cannot hold, and
// each byte of malformed UTF-8, becomes "?".
std::string Windows1252FromUtf8(std::string_view utf8);

// The byte that holds `codePoint`, or "?" when the code page has none.
char Windows1252Byte(char32_t codePoint);

// The byte of the letter written as `base` followed by the combining `mark`
// (e and U+0301 make é), or "?" when the code page has no such letter.
char Windows1252ComposedByte(char32_t base, char32_t mark);

// The length of the UTF-8 sequence at the start of `text` (not empty), with
// its code point in `codePoint`; 0 when it is malformed (overlong, a
// surrogate, beyond U+10FFFF, cut short).
size_t DecodeUtf8(std::string_view text, char32_t& codePoint);

// Every byte decoded as Windows-1252. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the control characters
// of the same number, so that any byte string comes back unchanged through
// Windows1252FromUtf8.
std::string Utf8FromWindows1252(std::string_view bytes);

}  // namespace gridwell
