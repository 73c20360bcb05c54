/*
 * Loads pictures into platform surfaces along two paths. wzDrawBMPToDirectDrawSurface reads a pack
 * BMP of palette indices from a file and converts each index through a 256-entry table into the
 * format of a new surface on the global wzDirectDraw device. wzLoadBitmap looks for a named BITMAP
 * resource, falls back to a file, and can scale the result by nearest neighbour.
 * wzLoadBitmapSurface then copies that bitmap onto a new surface through wzCopyBitmap.
 * wzColorMatch finds the value a colour takes on a surface by writing it into the top-left pixel,
 * reading it back and restoring the old pixel, and wzSetColorKey uses that value as the key.
 */
#include "runtime/bitmap_loading.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/resources.h"
#include "runtime/debug_print.h"
#include "runtime/display.h"

namespace {

// Larger files cannot hold a picture the surfaces accept.
constexpr long kMaxPictureFile =
    static_cast<long>(kWzPackBmpPixelOffset) +
    static_cast<long>(platform::kMaxSurfaceSide) * platform::kMaxSurfaceSide * 4 + 4096;

// The whole file, or nullopt when it cannot be opened or read in full.
std::optional<std::vector<uint8_t>> ReadWholeFile(const char* path) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return std::nullopt;
    std::optional<std::vector<uint8_t>> out;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long size = std::ftell(f);
        // ftell returns -1 on failure, which fails the size test. The cap also stops a huge file
        // from being allocated before it is parsed.
        if (size >= 0 && size <= kMaxPictureFile && std::fseek(f, 0, SEEK_SET) == 0) {
            std::vector<uint8_t> bytes(static_cast<size_t>(size));
            // A short read leaves out empty, so the caller never sees a partial file.
            if (std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size()) out = std::move(bytes);
        }
    }
    std::fclose(f);
    return out;
}

// Gives 0 when there is no view target; the value only feeds the debug print.
int ScreenDepth() {
    platform::ViewTarget* view = wzGetViewTarget();
    return view ? view->ScreenDepth() : 0;
}

// Only bpp bytes are copied, so a read never runs past the pixel, and the rest of v stays zero.
uint32_t ReadPixel(const platform::LockedRect& lock, int bytesPerPixel) {
    uint32_t v = 0;
    std::memcpy(&v, lock.bits, bytesPerPixel);
    return v;
}

void WritePixel(const platform::LockedRect& lock, int bytesPerPixel, uint32_t value) {
    std::memcpy(lock.bits, &value, bytesPerPixel);
}

// The pack conversion of one colour-table entry; index 0 is handled apart.
uint32_t PackPixel(const uint8_t* entry, int bitsPerPixel, const WzPixelFormat& pf) {
    // Table entries are stored blue, green, red, as in a BMP colour table.
    const uint32_t b = entry[0], g = entry[1], r = entry[2];
    if (bitsPerPixel == 16) {
        // +8 rounds to the nearest step and lifts black off the key.
        auto channel = [](uint32_t c, uint8_t shift, uint8_t pos) {
            // With a shift of 3, c 100 gives 108 >> 3 = 13, and black gives 8 >> 3 = 1 rather than
            // 0. Values from 247 up skip the +8 so the sum never passes 255.
            return ((c < 247 ? c + 8 : c) >> shift) << pos;
        };
        return channel(b, pf.blueShift, pf.bluePos) | channel(g, pf.greenShift, pf.greenPos) |
               channel(r, pf.redShift, pf.redPos);
    }
    // Black is lifted to 1 in each channel so that it stays apart from lut[0] = 0. Every 32-bit
    // value carries 0x01 in its top byte.
    if (r == 0 && g == 0 && b == 0) return bitsPerPixel == 32 ? 0x01010101u : 0x010101u;
    const uint32_t rgb = b | (g << 8) | (r << 16);
    return bitsPerPixel == 32 ? rgb | 0x01000000u : rgb;
}

// Nearest neighbour, with 64-bit products to avoid overflow. Going from 32 rows to 48, row 47
// takes source row 47 * 32 / 48 = 31.
WzBitmap Scaled(const WzBitmap& from, int32_t width, int32_t height) {
    WzBitmap out;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y) {
        const int32_t sy = static_cast<int32_t>(static_cast<int64_t>(y) * from.height / height);
        for (int32_t x = 0; x < width; ++x) {
            const int32_t sx = static_cast<int32_t>(static_cast<int64_t>(x) * from.width / width);
            out.pixels[static_cast<size_t>(y) * width + x] =
                from.pixels[static_cast<size_t>(sy) * from.width + sx];
        }
    }
    return out;
}

}  // namespace

std::unique_ptr<platform::Surface> wzDrawBMPToDirectDrawSurface(const char* path) {
    wzDebugPrint("wzDrawBMPToDirectDrawSurface start %dbpp %s\n", ScreenDepth(),
                 path ? path : "");
    // Needs the global device; without it nothing is read.
    if (!path || !wzDirectDraw) return nullptr;
    const auto file = ReadWholeFile(path);
    if (!file) return nullptr;
    const auto picture = wzParsePackBmp(*file);
    if (!picture) return nullptr;

    auto surface = wzDirectDraw->CreateOffscreenSurface(picture->width, picture->height);
    if (!surface) return nullptr;
    // The conversion follows the new surface's own format, so a screen that
    // changed depth under the load cannot make it write past a row.
    const int bits = surface->Format().bitsPerPixel;
    WzPixelFormat pf{};
    // Only 16-bit packing needs the channel shifts and positions. The other depths pack the bytes
    // directly.
    if (bits == 16 && !wzGetPixelFormat(surface.get(), &pf)) return nullptr;

    uint32_t lut[256];
    // Index 0 always becomes 0, the key value, whatever its table colour.
    lut[0] = 0;
    // Each table entry is 4 bytes wide.
    for (int i = 1; i < 256; ++i) lut[i] = PackPixel(picture->colorTable + 4 * i, bits, pf);

    platform::LockedRect lock;
    if (surface->Lock(&lock) != platform::DD_OK) return nullptr;
    const int bpp = bits / 8;
    for (int32_t y = 0; y < picture->height; ++y) {
        // The buffer holds the bottom row first.
        const uint8_t* src =
            picture->indices + static_cast<size_t>(picture->height - 1 - y) * picture->width;
        // The row start uses the lock's pitch, which may be wider than width * bpp.
        uint8_t* dst = lock.bits + static_cast<ptrdiff_t>(y) * lock.pitch;
        // Copies the first bpp bytes of the table value for each pixel.
        for (int32_t x = 0; x < picture->width; ++x) std::memcpy(dst + x * bpp, &lut[src[x]], bpp);
    }
    surface->Unlock();
    return surface;
}

std::optional<WzBitmap> wzLoadBitmapResource(const char* name) {
    if (!name) return std::nullopt;
    const auto data = platform::FindResource("BITMAP", name);
    if (!data) return std::nullopt;
    return wzDecodeBitmapResource(*data);
}

// Resource first, then the name as a file path. Scaling happens only when both sizes are positive
// and within the surface limit; otherwise the bitmap keeps its own size.
std::optional<WzBitmap> wzLoadBitmap(const char* name, int32_t width, int32_t height) {
    if (!name) return std::nullopt;
    auto bitmap = wzLoadBitmapResource(name);
    if (!bitmap) {
        if (const auto file = ReadWholeFile(name)) bitmap = wzDecodeBmpFile(*file);
    }
    if (bitmap && width > 0 && height > 0 && width <= platform::kMaxSurfaceSide &&
        height <= platform::kMaxSurfaceSide) {
        bitmap = Scaled(*bitmap, width, height);
    }
    return bitmap;
}

std::unique_ptr<platform::Surface> wzLoadBitmapSurface(platform::SurfaceDevice* device,
                                                       const char* name, int32_t width,
                                                       int32_t height) {
    if (!device) return nullptr;
    const auto bitmap = wzLoadBitmap(name, width, height);
    if (!bitmap) return nullptr;
    // The surface matches the already scaled bitmap, so the zero extents below copy it one to one.
    auto surface = device->CreateOffscreenSurface(bitmap->width, bitmap->height);
    if (!surface) return nullptr;
    wzCopyBitmap(surface.get(), &*bitmap, 0, 0, 0, 0);
    return surface;
}

// x, y and dx, dy pick the source rectangle; 0 extents mean the whole bitmap. The rectangle is
// stretched over the whole surface.
int32_t wzCopyBitmap(platform::Surface* surface, const WzBitmap* bitmap, int32_t x, int32_t y,
                     int32_t dx, int32_t dy) {
    if (!bitmap || !surface) return platform::E_FAIL;
    surface->Restore();
    if (dx == 0) dx = bitmap->width;
    if (dy == 0) dy = bitmap->height;
    platform::LockedRect lock;
    const int32_t result = surface->Lock(&lock);
    // A failed lock's code is passed back unchanged.
    if (result != platform::DD_OK) return result;

    // A source rectangle reaching outside the bitmap copies nothing.
    const bool inside = x >= 0 && y >= 0 && dx > 0 && dy > 0 && x <= bitmap->width - dx &&
                        y <= bitmap->height - dy;
    if (inside) {
        const platform::PixelFormat& format = surface->Format();
        const int bpp = format.BytesPerPixel();
        const int32_t w = surface->Width(), h = surface->Height();
        for (int32_t row = 0; row < h; ++row) {
            // For example, with h 64 and dy 32, row 63 reads source row y + 31.
            const int32_t sy = y + static_cast<int32_t>(static_cast<int64_t>(row) * dy / h);
            uint8_t* dst = lock.bits + static_cast<ptrdiff_t>(row) * lock.pitch;
            for (int32_t col = 0; col < w; ++col) {
                const int32_t sx = x + static_cast<int32_t>(static_cast<int64_t>(col) * dx / w);
                // Bitmap pixels are 0xRRGGBB.
                const uint32_t rgb = bitmap->pixels[static_cast<size_t>(sy) * bitmap->width + sx];
                const uint32_t value = platform::PixelFromColorRef(
                    format, platform::MakeColorRef(static_cast<uint8_t>(rgb >> 16),
                                                   static_cast<uint8_t>(rgb >> 8),
                                                   static_cast<uint8_t>(rgb)));
                std::memcpy(dst + col * bpp, &value, bpp);
            }
        }
    }
    surface->Unlock();
    return platform::DD_OK;
}

int32_t wzSetColorKey(platform::Surface* surface, platform::ColorRef color) {
    if (!surface) return platform::DDERR_INVALIDPARAMS;
    // On a 32-bit display the key is always 0xFF00FF, whatever colour is passed in.
    const uint32_t key = wzDisplayDepth == 32 ? 0xFF00FFu : wzColorMatch(surface, color);
    surface->SetColorKey(key);
    return platform::DD_OK;
}

uint32_t wzColorMatch(platform::Surface* surface, platform::ColorRef color) {
    // 0xFFFFFFFF also comes back when the lock below fails.
    if (!surface) return 0xFFFFFFFFu;
    const platform::PixelFormat& format = surface->Format();
    const int bpp = format.BytesPerPixel();
    platform::LockedRect lock;

    // The probe: let the window system write the colour at the top-left,
    // read what it became, then put the old colour back.
    bool probed = false;
    platform::ColorRef saved = 0;
    // CLR_INVALID skips the write, so the read that follows returns the pixel as it already is.
    if (color != platform::CLR_INVALID && surface->Lock(&lock) == platform::DD_OK) {
        saved = platform::ColorRefFromPixel(format, ReadPixel(lock, bpp));
        WritePixel(lock, bpp, platform::PixelFromColorRef(format, color));
        surface->Unlock();
        probed = true;
    }

    int32_t locked;
    // Retries only while the surface is still drawing; any other failure ends the loop.
    do {
        locked = surface->Lock(&lock);
    } while (locked == platform::DDERR_WASSTILLDRAWING);
    uint32_t value = 0xFFFFFFFFu;
    if (locked == platform::DD_OK) {
        // Only the top-left pixel's own bytes: a 16-bit surface one pixel
        // wide has no second pixel to read.
        value = ReadPixel(lock, bpp) & format.ValueMask();
        surface->Unlock();
    }

    // Puts back the colour read before the probe, converted through the same format.
    if (probed && surface->Lock(&lock) == platform::DD_OK) {
        WritePixel(lock, bpp, platform::PixelFromColorRef(format, saved));
        surface->Unlock();
    }
    return value;
}
