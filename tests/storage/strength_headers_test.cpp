// SPDX-License-Identifier: GPL-3.0-or-later
// Guards against kExpert being defined twice: the search's strength header and
// the preferences header must build together in one file. Nothing runs here.
#include "engine/strength.h"
#include "storage/preferences.h"

namespace gridwell {

static_assert(kExpert == 3 && kFair == 4 && kStrengthLevels == 5);

}  // namespace gridwell
