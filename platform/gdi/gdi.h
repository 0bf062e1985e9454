// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing layer's C interface: device contexts, bitmaps and the few
// raster operations the game and the card library need.
//
// Handles are non-zero 32-bit ids from one table shared by every module of the
// process (this layer is a shared library of its own for that reason). They
// are never addresses, and an id is not handed out again soon after it is
// released, so a stale handle is recognised: every call given a stale, unknown
// or wrong-kind handle returns 0 (0xFFFFFFFF for the two pixel calls) and
// changes nothing. Colours are 0x00BBGGRR; the top byte is ignored on input.
//
// A memory device context starts with a 1 x 1 black bitmap of its own
// selected, which gdiSelectObject hands back so that a caller can put it back
// before deleting its bitmaps; that bitmap dies with its device context. A
// bitmap can be selected into one device context at a time, and a selected
// bitmap cannot be deleted. The calls are safe from any thread.
#pragma once

#include <stdint.h>

#include "platform/gdi/export.h"

#ifdef __cplusplus
extern "C" {
#endif

// A memory device context. `dc` (the context it is to be compatible with) may
// be 0; otherwise it must be live.
GRIDWELL_GDI_API uint32_t gdiCreateCompatibleDC(uint32_t dc);

// A black bitmap of width x height pixels; 0 for a size below 1 or above
// 16384 on either side. `dc` may be 0.
GRIDWELL_GDI_API uint32_t gdiCreateCompatibleBitmap(uint32_t dc, int32_t width, int32_t height);

// Selects `bitmap` into the memory device context `dc` and returns the bitmap
// it replaces; 0 when either handle is not live, when `bitmap` is selected
// into another device context or belongs to one, or when `dc` is a window's.
GRIDWELL_GDI_API uint32_t gdiSelectObject(uint32_t dc, uint32_t bitmap);

// 1 when `dc` was live. Its selected bitmap stays alive and is deselected.
GRIDWELL_GDI_API int32_t gdiDeleteDC(uint32_t dc);

// 1 when `bitmap` was live and not selected into a device context.
GRIDWELL_GDI_API int32_t gdiDeleteObject(uint32_t bitmap);

// Copies the w x h rectangle at (sx, sy) of `src` to (x, y) of `dst`, clipped
// to both surfaces; `src` may be `dst`, also overlapping. 1 when both handles
// are live, whatever was clipped away.
GRIDWELL_GDI_API int32_t gdiBitBlt(uint32_t dst, int32_t x, int32_t y, int32_t w, int32_t h,
                                   uint32_t src, int32_t sx, int32_t sy);

// Copies the sw x sh rectangle at (sx, sy) of `src` onto the w x h rectangle
// at (x, y) of `dst`, each destination pixel taking the source pixel nearest
// to its centre (no smoothing). Destination pixels that fall outside `dst`,
// or whose source pixel falls outside `src`, are left alone. Sizes below 1
// draw nothing. 1 when both handles are live.
GRIDWELL_GDI_API int32_t gdiStretchBlt(uint32_t dst, int32_t x, int32_t y, int32_t w, int32_t h,
                                       uint32_t src, int32_t sx, int32_t sy, int32_t sw,
                                       int32_t sh);

// Inverts every colour channel of the pixels of the rectangle, clipped to the
// surface. 1 when `dc` is live.
GRIDWELL_GDI_API int32_t gdiInvertRect(uint32_t dc, int32_t x, int32_t y, int32_t w, int32_t h);

// Sets one pixel and returns the colour set (top byte cleared); 0xFFFFFFFF
// when the pixel lies outside the surface or `dc` is not live.
GRIDWELL_GDI_API uint32_t gdiSetPixel(uint32_t dc, int32_t x, int32_t y, uint32_t colour);

// The colour of one pixel; 0xFFFFFFFF outside the surface or when `dc` is not
// live.
GRIDWELL_GDI_API uint32_t gdiGetPixel(uint32_t dc, int32_t x, int32_t y);

#ifdef __cplusplus
}
#endif
