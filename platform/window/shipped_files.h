// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped-file reader under the window layer's names, for the windows
// still built on the layer; it lives in platform/shipped.
#pragma once

#include "platform/shipped/shipped_files.h"

namespace gridwell::win {

using gridwell::lcShippedFiles;
using gridwell::ReadShippedFile;

}  // namespace gridwell::win
