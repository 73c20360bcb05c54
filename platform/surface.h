// Software surfaces standing in for DirectDraw's system-memory surfaces:
// lock with pitch, a source colour key, keyed plain and nearest-neighbour
// stretched blits, colour fill and a "lost" state. Blits finish before they
// return, as DirectDraw's do with the wait flag.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/pixel_format.h"

namespace platform {

// Left, top, right, bottom; right and bottom exclusive.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

// Results carry DirectDraw's HRESULT values as data.
using SurfaceResult = int32_t;
inline constexpr SurfaceResult DD_OK = 0;
inline constexpr SurfaceResult E_FAIL = static_cast<int32_t>(0x80004005u);
inline constexpr SurfaceResult DDERR_UNSUPPORTED = static_cast<int32_t>(0x80004001u);
inline constexpr SurfaceResult DDERR_INVALIDPARAMS = static_cast<int32_t>(0x80070057u);
inline constexpr SurfaceResult DDERR_INVALIDRECT = static_cast<int32_t>(0x88760096u);
inline constexpr SurfaceResult DDERR_NOCLIPLIST = static_cast<int32_t>(0x887600CDu);
inline constexpr SurfaceResult DDERR_SURFACEBUSY = static_cast<int32_t>(0x887601AEu);
inline constexpr SurfaceResult DDERR_SURFACELOST = static_cast<int32_t>(0x887601C2u);
inline constexpr SurfaceResult DDERR_WASSTILLDRAWING = static_cast<int32_t>(0x8876021Cu);
inline constexpr SurfaceResult DDERR_NOTLOCKED = static_cast<int32_t>(0x88760248u);

// Sides beyond this are refused, so a damaged picture header cannot ask for
// gigabytes.
inline constexpr int32_t kMaxSurfaceSide = 16384;

struct LockedRect {
    uint8_t* bits = nullptr;  // top-left pixel
    int32_t pitch = 0;        // bytes from one row to the next
};

struct BlitLoops;

class Surface {
public:
    // Null for a format the surfaces do not offer, a side outside 1 to
    // kMaxSurfaceSide, or when the memory cannot be had. Pixels start at 0.
    static std::unique_ptr<Surface> Create(int32_t width, int32_t height,
                                           const PixelFormat& format);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    const PixelFormat& Format() const { return format_; }
    Rect Bounds() const { return Rect{0, 0, width_, height_}; }

    // One lock at a time over the whole surface; blits to or from a locked
    // surface are refused with DDERR_SURFACEBUSY.
    SurfaceResult Lock(LockedRect* out);
    SurfaceResult Unlock();
    bool IsLocked() const { return locked_; }

    // The source colour key: pixels of exactly this value are not copied by
    // keyed blits.
    void SetColorKey(uint32_t key) { colorKey_ = key & format_.ValueMask(); hasColorKey_ = true; }
    bool HasColorKey() const { return hasColorKey_; }
    uint32_t ColorKey() const { return colorKey_; }

    // Copies sourceRect of source to (x, y) at its own size. Both rectangles
    // must lie inside their surfaces and be non-empty (else
    // DDERR_INVALIDRECT); nothing is clipped. useSourceKey needs a key on
    // the source.
    SurfaceResult BltFast(int32_t x, int32_t y, const Surface& source, const Rect& sourceRect,
                          bool useSourceKey);
    // Copies sourceRect of source scaled, nearest neighbour, into dest; the
    // same rules on the rectangles as BltFast.
    SurfaceResult Blt(const Rect& dest, const Surface& source, const Rect& sourceRect,
                      bool useSourceKey);
    // Sets every pixel of dest (inside the surface, may be empty) to value.
    SurfaceResult Fill(const Rect& dest, uint32_t value);

    // A lost surface refuses locks and blits until restored; its pixels stay.
    void MarkLost() { lost_ = true; }
    bool IsLost() const { return lost_; }
    SurfaceResult Restore() { lost_ = false; return DD_OK; }

    // Read access for converters that run while nothing draws.
    const uint8_t* Pixels() const { return pixels_.get(); }
    int32_t Pitch() const { return pitch_; }
    uint32_t PixelAt(int32_t x, int32_t y) const;

private:
    Surface(int32_t width, int32_t height, const PixelFormat& format, int32_t pitch,
            std::unique_ptr<uint8_t[]> pixels);
    SurfaceResult CheckBlit(const Surface& source, bool useSourceKey) const;
    uint8_t* RowAt(int32_t y) { return pixels_.get() + static_cast<ptrdiff_t>(y) * pitch_; }

    int32_t width_;
    int32_t height_;
    PixelFormat format_;
    int32_t pitch_;
    std::unique_ptr<uint8_t[]> pixels_;
    const BlitLoops* loops_;  // chosen once for the surface's depth
    uint32_t colorKey_ = 0;
    bool hasColorKey_ = false;
    bool locked_ = false;
    bool lost_ = false;
};

// True when r is non-empty and lies inside a surface of the given size.
bool RectInside(const Rect& r, int32_t width, int32_t height);

// Writes rect of source as 0x00RRGGBB pixels, row by row, dstPitch pixels
// apart; rect must lie inside the surface.
void ConvertToRgb32(const Surface& source, const Rect& rect, uint32_t* dst, ptrdiff_t dstPitch);

}  // namespace platform
