// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/perceived_characters.h"

#include "storage/combining_marks.h"
#include "storage/windows1252.h"

namespace gridwell {

namespace {

enum class Kind {
    Other,
    Control,  // other control characters, and each byte of malformed UTF-8
    CarriageReturn,
    LineFeed,
    Extend,  // combining marks, modifiers and selectors that join the one before
    Joiner,  // U+200D ZERO WIDTH JOINER
    RegionalIndicator,
    Pictograph,
    HangulLeading,
    HangulVowel,
    HangulTrailing,
    HangulSyllableLV,
    HangulSyllableLVT,
};

bool Within(char32_t cp, char32_t first, char32_t last) {
    return cp >= first && cp <= last;
}

bool IsExtending(char32_t cp) {
    return IsCombiningMark(cp) || cp == 0x200C ||  // zero width non-joiner
           Within(cp, 0xFE00, 0xFE0F) ||           // variation selectors
           Within(cp, 0xE0100, 0xE01EF) ||         // variation selectors supplement
           Within(cp, 0x1F3FB, 0x1F3FF) ||         // skin-tone modifiers
           Within(cp, 0xE0020, 0xE007F) ||         // tags of subdivision flags
           Within(cp, 0xFF9E, 0xFF9F) ||           // halfwidth sound marks
           cp == 0x0E33 || cp == 0x0EB3;           // Thai and Lao vowel AM
}

bool IsPictograph(char32_t cp) {
    return cp == 0x00A9 || cp == 0x00AE || cp == 0x203C || cp == 0x2049 || cp == 0x2122 ||
           cp == 0x2139 || Within(cp, 0x2194, 0x21AA) || Within(cp, 0x231A, 0x23FF) ||
           cp == 0x24C2 || Within(cp, 0x25AA, 0x25FE) || Within(cp, 0x2600, 0x27BF) ||
           Within(cp, 0x2934, 0x2935) || Within(cp, 0x2B05, 0x2B55) || cp == 0x3030 ||
           cp == 0x303D || cp == 0x3297 || cp == 0x3299 || Within(cp, 0x1F000, 0x1FAFF);
}

Kind HangulKind(char32_t cp) {
    if (Within(cp, 0x1100, 0x115F) || Within(cp, 0xA960, 0xA97C)) {
        return Kind::HangulLeading;
    }
    if (Within(cp, 0x1160, 0x11A7) || Within(cp, 0xD7B0, 0xD7C6)) {
        return Kind::HangulVowel;
    }
    if (Within(cp, 0x11A8, 0x11FF) || Within(cp, 0xD7CB, 0xD7FB)) {
        return Kind::HangulTrailing;
    }
    if (Within(cp, 0xAC00, 0xD7A3)) {
        // Each leading consonant starts a run of 28: the syllable without a
        // trailing consonant, then the 27 with one.
        return (cp - 0xAC00) % 28 == 0 ? Kind::HangulSyllableLV : Kind::HangulSyllableLVT;
    }
    return Kind::Other;
}

Kind KindOf(char32_t cp) {
    if (cp == '\r') {
        return Kind::CarriageReturn;
    }
    if (cp == '\n') {
        return Kind::LineFeed;
    }
    if (cp < 0x20 || Within(cp, 0x7F, 0x9F) || cp == 0x2028 || cp == 0x2029) {
        return Kind::Control;
    }
    if (cp == 0x200D) {
        return Kind::Joiner;
    }
    if (Within(cp, 0x1F1E6, 0x1F1FF)) {
        return Kind::RegionalIndicator;
    }
    if (IsExtending(cp)) {
        return Kind::Extend;
    }
    if (IsPictograph(cp)) {
        return Kind::Pictograph;
    }
    return HangulKind(cp);
}

bool IsControlLike(Kind kind) {
    return kind == Kind::Control || kind == Kind::CarriageReturn || kind == Kind::LineFeed;
}

// What the character built so far tells about the next code point.
struct Cluster {
    Kind last = Kind::Control;
    bool pictographRun = false;  // ends in a pictograph and any Extend after it
    bool afterJoiner = false;    // ... followed by a joiner: the next pictograph joins
    int regionalIndicators = 0;
};

bool Joins(const Cluster& cluster, Kind next) {
    const Kind last = cluster.last;
    if (last == Kind::CarriageReturn && next == Kind::LineFeed) {
        return true;
    }
    if (IsControlLike(last) || IsControlLike(next)) {
        return false;
    }
    switch (last) {
        case Kind::HangulLeading:
            if (next == Kind::HangulLeading || next == Kind::HangulVowel ||
                next == Kind::HangulSyllableLV || next == Kind::HangulSyllableLVT) {
                return true;
            }
            break;
        case Kind::HangulVowel:
        case Kind::HangulSyllableLV:
            if (next == Kind::HangulVowel || next == Kind::HangulTrailing) {
                return true;
            }
            break;
        case Kind::HangulTrailing:
        case Kind::HangulSyllableLVT:
            if (next == Kind::HangulTrailing) {
                return true;
            }
            break;
        default:
            break;
    }
    if (next == Kind::Extend || next == Kind::Joiner) {
        return true;
    }
    if (next == Kind::Pictograph) {
        return cluster.afterJoiner;
    }
    // Flags pair their indicators off from the start of a run.
    return next == Kind::RegionalIndicator && last == Kind::RegionalIndicator &&
           cluster.regionalIndicators % 2 == 1;
}

void Add(Cluster& cluster, Kind kind, bool startsNew) {
    if (startsNew) {
        cluster = Cluster{};
    }
    const bool pictographRun = cluster.pictographRun;
    cluster.pictographRun = kind == Kind::Pictograph || (kind == Kind::Extend && pictographRun);
    cluster.afterJoiner = kind == Kind::Joiner && pictographRun;
    cluster.regionalIndicators += kind == Kind::RegionalIndicator ? 1 : 0;
    cluster.last = kind;
}

}  // namespace

std::vector<std::string_view> PerceivedCharacters(std::string_view utf8) {
    std::vector<std::string_view> characters;
    Cluster cluster;
    size_t start = 0;
    size_t at = 0;
    while (at < utf8.size()) {
        char32_t cp = 0;
        const size_t length = DecodeUtf8(utf8.substr(at), cp);
        const Kind kind = length == 0 ? Kind::Control : KindOf(cp);
        const bool startsNew = at == 0 || !Joins(cluster, kind);
        if (startsNew && at > start) {
            characters.push_back(utf8.substr(start, at - start));
            start = at;
        }
        Add(cluster, kind, startsNew);
        at += length == 0 ? 1 : length;
    }
    if (at > start) {
        characters.push_back(utf8.substr(start, at - start));
    }
    return characters;
}

}  // namespace gridwell
