// SPDX-License-Identifier: GPL-3.0-or-later
// The suit signs of the Symbol font, the one place that knows their character
// codes. Plain constants, no Qt: the game model names its suit glyphs by them
// and the text layer draws them.
#pragma once

namespace gridwell::gdi {

// Club, diamond, heart and spade follow one another from here.
inline constexpr int kSymbolFirstSuit = 167;
inline constexpr int kSymbolSuitCount = 4;

constexpr bool IsSymbolSuitCharacter(int code) {
    return code >= kSymbolFirstSuit && code < kSymbolFirstSuit + kSymbolSuitCount;
}

}  // namespace gridwell::gdi
