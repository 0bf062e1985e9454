// SPDX-License-Identifier: GPL-3.0-or-later
// The game's three sound effects, synthesised. Each comes back already faded
// in and out and set to a comfortable level, ready to be written.
#pragma once

#include "tools/sounds/synth.h"

namespace gridwell {

inline constexpr int kEffectSampleRate = 44100;

// A card snapped down on a felt table: a short slide, then a crisp slap with a
// little wooden body under it. About 0.2 s.
Samples MakePutCard(int sampleRate);

// A card lifted back off the table: a soft swish that swells and stops, like
// a slide played backwards. About 0.35 s.
Samples MakeUndo(int sampleRate);

// A small bright fanfare, a rising arpeggio that lands on a major chord.
// About 1.4 s.
Samples MakeHiScore(int sampleRate);

}  // namespace gridwell
