// SPDX-License-Identifier: GPL-3.0-or-later
// Text split into the characters a player sees.
//
// What looks like one character may be several code points: a letter with
// its combining marks (e and U+0301 show as é), an emoji with a skin-tone
// modifier or a presentation selector, emoji joined by zero-width joiners
// into one picture, a flag made of two regional indicators, a Hangul
// syllable written as its jamo, CR LF. These follow the Unicode rules for
// extended grapheme clusters (version 14), simplified where names never go:
// pictographs are taken from the emoji blocks rather than from the emoji
// property list, a spacing mark between a pictograph and a joiner does not
// break the join, and there are no prepended marks. Consonants joined by a
// virama (a rule of later versions) count one each.
#pragma once

#include <string_view>
#include <vector>

namespace gridwell {

// The characters of `utf8` as the player sees them, in order; joined
// together they give `utf8` back. Each byte of malformed UTF-8 stands alone.
std::vector<std::string_view> PerceivedCharacters(std::string_view utf8);

}  // namespace gridwell
