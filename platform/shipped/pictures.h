// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures and cursors loaded from files beside the program.
#pragma once

#include <QCursor>
#include <QImage>

#include <cstddef>
#include <string>

namespace gridwell {

// The largest picture file read: far above any picture the game ships, far
// below what would stall the window while it decodes.
inline constexpr size_t kMaxPictureBytes = 16 * 1024 * 1024;

// The picture in the file (PNG or BMP); a null image when it cannot be read:
// missing, not a regular file, larger than kMaxPictureBytes or not a
// picture. The reason goes to the "gridwell.files" log.
QImage LoadPicture(const std::string& path);

// A mouse cursor from a picture file. The hotspot comes from the picture's
// "HotspotX" and "HotspotY" texts (the top-left corner without them). The
// arrow when the file cannot be read.
QCursor LoadCursorPicture(const std::string& path);

}  // namespace gridwell
