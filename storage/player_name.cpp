// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/player_name.h"

#include <vector>

#include "storage/perceived_characters.h"
#include "storage/windows1252.h"

namespace gridwell {

namespace {

bool IsLineBreakOrTab(char32_t cp) {
    return (cp >= '\t' && cp <= '\r') || cp == 0x85 || cp == 0x2028 || cp == 0x2029;
}

bool IsControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

// Line breaks and tabs as blanks (CR LF as one), other controls dropped, and
// each malformed byte as U+FFFD: left in, bytes on either side of a dropped
// control could join into a character that was never typed.
std::string WithoutControls(std::string_view utf8) {
    std::string text;
    size_t at = 0;
    while (at < utf8.size()) {
        char32_t cp = 0;
        const size_t length = DecodeUtf8(utf8.substr(at), cp);
        if (length == 0) {
            text += "\uFFFD";
            ++at;
            continue;
        }
        if (cp == '\r' && utf8.substr(at + 1, 1) == "\n") {
            // The LF that follows makes the one blank.
        } else if (IsLineBreakOrTab(cp)) {
            text += ' ';
        } else if (!IsControl(cp)) {
            text += utf8.substr(at, length);
        }
        at += length;
    }
    return text;
}

std::string FirstCharacters(std::string_view utf8, size_t count) {
    const std::vector<std::string_view> characters = PerceivedCharacters(utf8);
    std::string kept;
    for (size_t i = 0; i < characters.size() && i < count; ++i) {
        kept += characters[i];
    }
    return kept;
}

bool IsPresentationSelector(char32_t cp) {
    return cp >= 0xFE00 && cp <= 0xFE0F;
}

// One perceived character as one byte.
char ByteOf(std::string_view character) {
    std::vector<char32_t> codePoints;
    while (!character.empty()) {
        char32_t cp = 0;
        const size_t length = DecodeUtf8(character, cp);
        if (length == 0) {
            return '?';
        }
        if (!IsPresentationSelector(cp) || codePoints.empty()) {
            codePoints.push_back(cp);
        }
        character.remove_prefix(length);
    }
    if (codePoints.size() == 1) {
        return Windows1252Byte(codePoints[0]);
    }
    if (codePoints.size() == 2) {
        return Windows1252ComposedByte(codePoints[0], codePoints[1]);
    }
    return '?';
}

}  // namespace

std::string FittedPlayerName(std::string_view typed) {
    return FirstCharacters(WithoutControls(typed), kPlayerNameLength);
}

PlayerNameBytes StoredPlayerName(std::string_view typed) {
    const std::string text = WithoutControls(typed);
    const std::string fitted = FirstCharacters(TrimBlanks(text), kPlayerNameLength);
    std::string bytes;
    for (const std::string_view character : PerceivedCharacters(fitted)) {
        bytes += ByteOf(character);
    }
    return PaddedPlayerName(bytes);
}

}  // namespace gridwell
