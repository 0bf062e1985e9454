// SPDX-License-Identifier: GPL-3.0-or-later
// A typed name on its way into the high-score table.
//
// A record holds a name as 20 single-byte Windows-1252 characters, and the
// 20 count characters as the player sees them (perceived_characters.h): a
// letter with its accent marks, an emoji, a flag each take one place and one
// byte, so a name that fits the name box is stored whole. The rules:
//  - A line break (CR, LF, CR LF, VT, FF, NEL, U+2028, U+2029) or a tab
//    becomes one blank, so a pasted "Ann<line break>Lee" keeps its words
//    apart; every other control character (U+0000..U+001F, U+007F..U+009F)
//    is dropped. None of them can be drawn in a row of the table.
//  - A character the code page holds is stored as its byte. So is a letter
//    written as a base letter and one accent mark that the code page holds
//    as one letter (e and U+0301 are stored as é); a presentation selector
//    (U+FE00..U+FE0F) after a character changes nothing.
//  - Any other character - a CJK ideograph, an emoji, a letter with marks the
//    code page has no letter for - is stored as one "?", the mark the table
//    has always used for what it cannot hold. Each byte of malformed UTF-8
//    is read as U+FFFD, which is such a character.
#pragma once

#include <string>
#include <string_view>

#include "storage/high_score_record.h"

namespace gridwell {

// `typed` (UTF-8) as the name box may hold it: line breaks and tabs made
// blanks, other control characters dropped, malformed bytes made U+FFFD,
// then cut to its first 20 characters as the player sees them. Fitting a
// fitted name changes nothing.
std::string FittedPlayerName(std::string_view typed);

// `typed` (UTF-8) as a record stores it: fitted as above after the blanks at
// both ends are removed, one byte per character, padded with blanks to 20.
PlayerNameBytes StoredPlayerName(std::string_view typed);

}  // namespace gridwell
