// SPDX-License-Identifier: GPL-3.0-or-later
// Units of the window designs: positions in twips, colours as 0x00BBGGRR.
//
// The game's windows are designed at 96 dots per inch, 15 twips to a pixel.
// Colours cross the drawing layer and the card library packed blue, green,
// red from the high byte down (the table colour red 0, green 128, blue 128 is
// 0x808000); inside Qt they become QColor.
#pragma once

#include <QColor>
#include <QRect>

#include <cstdint>

#include "platform/gdi/surface.h"

namespace gridwell::win {

inline constexpr int kTwipsPerPixel = 15;

// Whole pixels, rounded to the nearest (halves away from zero).
constexpr int TwipsToPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
constexpr int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// A rectangle given in twips (left, top, width, height), in pixels.
constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

constexpr uint32_t RgbColour(int red, int green, int blue) {
    return (static_cast<uint32_t>(blue & 0xFF) << 16) | (static_cast<uint32_t>(green & 0xFF) << 8) |
           static_cast<uint32_t>(red & 0xFF);
}

using gdi::ToQColor;

// The system colours the designs name, as the classic desktop shows them.
inline constexpr uint32_t kWindowTextColour = RgbColour(0, 0, 0);
inline constexpr uint32_t kWindowColour = RgbColour(255, 255, 255);
inline constexpr uint32_t kButtonFaceColour = RgbColour(192, 192, 192);
inline constexpr uint32_t kWhite = RgbColour(255, 255, 255);
inline constexpr uint32_t kBlack = RgbColour(0, 0, 0);

}  // namespace gridwell::win
