// SPDX-License-Identifier: GPL-3.0-or-later
// The picture readers under the window layer's names, for the windows still
// built on the layer; they live in platform/shipped.
#pragma once

#include "platform/shipped/pictures.h"
#include "platform/window/shipped_files.h"

namespace gridwell::win {

using gridwell::kMaxPictureBytes;
using gridwell::LoadCursorPicture;
using gridwell::LoadPicture;

}  // namespace gridwell::win
