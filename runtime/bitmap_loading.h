// The two roads from a picture to a surface: pack pictures converted pixel
// by pixel to the screen's depth with index 0 transparent, and bitmaps of
// the program's resources or loose files copied in with magenta as the
// transparent colour.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/pixel_format.h"
#include "platform/surface.h"
#include "platform/surface_device.h"
#include "runtime/bmp_reader.h"

// Reads an 8-bit pack picture file into a new surface; null on any failure
// (a null path included).
std::unique_ptr<platform::Surface> wzDrawBMPToDirectDrawSurface(const char* path);

// The bitmap resource of that name, else the bitmap file of that name;
// nullopt when neither decodes. A nonzero size scales the picture to it.
std::optional<WzBitmap> wzLoadBitmap(const char* name, int32_t width, int32_t height);
// The bitmap resource of that name alone.
std::optional<WzBitmap> wzLoadBitmapResource(const char* name);

// Loads a bitmap by wzLoadBitmap into a new surface of its size.
std::unique_ptr<platform::Surface> wzLoadBitmapSurface(platform::SurfaceDevice* device,
                                                       const char* name, int32_t width,
                                                       int32_t height);
// Stretches the bitmap's rectangle (0 sizes: the whole bitmap) onto the
// whole surface. DD_OK, E_FAIL without bitmap or surface, else the failure
// of reaching the surface's pixels.
int32_t wzCopyBitmap(platform::Surface* surface, const WzBitmap* bitmap, int32_t x, int32_t y,
                     int32_t dx, int32_t dy);
// Sets the surface's source key to the pixel value of color.
int32_t wzSetColorKey(platform::Surface* surface, platform::ColorRef color);
// The pixel value color has on the surface (CLR_INVALID: the value already
// at the top-left), or 0xFFFFFFFF when the surface cannot be locked.
uint32_t wzColorMatch(platform::Surface* surface, platform::ColorRef color);
