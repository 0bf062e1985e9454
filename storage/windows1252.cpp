// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/windows1252.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace gridwell {

namespace {

// Code points of the bytes 0x80..0x9F; 0xA0..0xFF are Latin-1 and map to
// themselves, as do 0x00..0x7F.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The letters the code page holds that are a base letter and one mark: for
// each mark, the bases it goes on and the bytes of the letters they make.
struct Composition {
    // The combining code point that `Windows1252ComposedByte` compares with its `mark` argument.
    char32_t Mark;
    // ASCII letters only. `Bases` and `Bytes` run in parallel: the letter at index i here composes
    // to the byte at index i there, so both must keep the same length and order.
    std::string_view Bases;
    std::string_view Bytes;
};

constexpr Composition kCompositions[] = {
    {0x0300, "AEIOUaeiou", "\xC0\xC8\xCC\xD2\xD9\xE0\xE8\xEC\xF2\xF9"},            // grave
    {0x0301, "AEIOUYaeiouy", "\xC1\xC9\xCD\xD3\xDA\xDD\xE1\xE9\xED\xF3\xFA\xFD"},  // acute
    {0x0302, "AEIOUaeiou", "\xC2\xCA\xCE\xD4\xDB\xE2\xEA\xEE\xF4\xFB"},            // circumflex
    {0x0303, "ANOano", "\xC3\xD1\xD5\xE3\xF1\xF5"},                                // tilde
    {0x0308, "AEIOUYaeiouy", "\xC4\xCB\xCF\xD6\xDC\x9F\xE4\xEB\xEF\xF6\xFC\xFF"},  // diaeresis
    {0x030A, "Aa", "\xC5\xE5"},                                                    // ring above
    {0x030C, "SZsz", "\x8A\x8E\x9A\x9E"},                                          // caron
    {0x0327, "Cc", "\xC7\xE7"},                                                    // cedilla
};

// The parameter is unsigned so that bytes from 0x80 up compare as large numbers. Byte 0x80 takes
// table entry 0 and gives U+20AC, while 0xE9 is outside the table's range and gives U+00E9.
char32_t CodePointOf(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t{byte};
}

// Three bytes are the longest form needed, because the largest value `CodePointOf` returns is
// U+2122. U+20AC becomes 0xE2 0x82 0xAC: the top four bits, then two groups of six.
void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

char Windows1252Byte(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<char>(codePoint);
    }
    // The index found is the byte's distance from 0x80: U+0152 is entry 12 and gives 0x8C. U+0080
    // is not in the table, so it ends as "?", while U+0081 finds itself.
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

char Windows1252ComposedByte(char32_t base, char32_t mark) {
    // The search below narrows `base` to a char, so a larger value would lose its high bits:
    // U+0141 would be taken for "A" (0x41).
    if (base >= 0x80) {
        return '?';
    }
    // The two tone marks are the grave and acute accents under other numbers.
    if (mark == 0x0340 || mark == 0x0341) {
        mark -= 0x40;
    }
    for (const Composition& composition : kCompositions) {
        // The position counts only in the row whose mark matches. For e and U+0301 it is 7 in the
        // acute row, and `Bytes[7]` is 0xE9.
        const size_t at = composition.Bases.find(static_cast<char>(base));
        if (composition.Mark == mark && at != std::string_view::npos) {
            return composition.Bytes[at];
        }
    }
    return '?';
}

size_t DecodeUtf8(std::string_view text, char32_t& codePoint) {
    // Reads the first byte without a size check, hence the rule that `text` is not empty.
    // Unsigned, so that 0xE9 does not compare as a negative number below 0x80.
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t length = 0;
    // The smallest code point that needs this many bytes. 0xC0 0x80 decodes to 0, which is below
    // 0x80, and is refused as overlong.
    char32_t lowest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, lowest = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, lowest = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, lowest = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, which reads `length` bytes without looking at the size again.
    if (text.size() < length) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // The lead test lets 0xF5 to 0xF7 through, so values beyond U+10FFFF are caught only here.
    if (codePoint < lowest || codePoint > 0x10FFFF || surrogate) {
        return 0;
    }
    return length;
}

std::string Windows1252FromUtf8(std::string_view utf8) {
    std::string bytes;
    while (!utf8.empty()) {
        char32_t codePoint = 0;
        const size_t length = DecodeUtf8(utf8, codePoint);
        bytes += length == 0 ? '?' : Windows1252Byte(codePoint);
        utf8.remove_prefix(length == 0 ? 1 : length);
    }
    return bytes;
}

std::string Utf8FromWindows1252(std::string_view bytes) {
    std::string utf8;
    for (const char byte : bytes) {
        AppendUtf8(utf8, CodePointOf(static_cast<unsigned char>(byte)));
    }
    return utf8;
}

}  // namespace gridwell
