// SPDX-License-Identifier: GPL-3.0-or-later
// Which code points are combining marks: characters that draw onto the one
// before them (an accent, a vowel sign) instead of standing on their own.
#pragma once

namespace gridwell {

// True for a nonspacing, enclosing or spacing combining mark (general
// category Mn, Me or Mc).
bool IsCombiningMark(char32_t codePoint);

}  // namespace gridwell
