// Pictures and cursors loaded from files beside the program.
#pragma once

#include <QCursor>
#include <QImage>

#include <string>

namespace gridwell::win {

// The picture in the file (PNG or BMP); a null image when it cannot be read.
QImage LoadPicture(const std::string& path);

// A mouse cursor from a picture file. The hotspot comes from the picture's
// "HotspotX" and "HotspotY" texts (the top-left corner without them). The
// arrow when the file cannot be read.
QCursor LoadCursorPicture(const std::string& path);

}  // namespace gridwell::win
