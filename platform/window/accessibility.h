// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible roles and tables under the window layer's names, for the
// windows still built on the layer; they live in platform/accessibility.
#pragma once

#include "platform/accessibility/accessibility.h"

namespace gridwell::win {

using gridwell::SetAccessibleRole;
using gridwell::SetAccessibleTable;

}  // namespace gridwell::win
