/*
 * Backs each surface with one zero-filled pixel block whose rows are padded to four bytes, plus
 * the row loops chosen once for its depth. Every blit and fill first checks the lost and locked
 * flags. BltFast copies at the same size, Blt stretches through per-thread scratch and falls back
 * to BltFast when sizes match, and Fill writes one row then copies it down.
 */
#include "platform/surface.h"

#include <cstring>
#include <new>
#include <vector>

#include "platform/surface_blit.h"

namespace platform {
namespace {

// Scratch rows of the stretched blit, kept between calls so that a frame of
// many small blits allocates nothing.
struct StretchScratch {
    // Source column, relative to the source rectangle's left edge, for each destination column.
    std::vector<int32_t> columns;
    std::vector<uint8_t> row;
};

// thread_local keeps blits on different threads apart; resize keeps capacity, so the vectors only
// grow.
StretchScratch& Scratch() {
    thread_local StretchScratch scratch;
    return scratch;
}


}  // namespace

// For a 400x300 surface, {390,0,400,10} passes and {390,0,401,10} fails, since right and bottom
// are exclusive.
bool RectInside(const Rect& r, int32_t width, int32_t height) {
    return r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= width &&
           r.bottom <= height;
}

std::unique_ptr<Surface> Surface::Create(int32_t width, int32_t height, const PixelFormat& format) {
    if (width < 1 || height < 1 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) return nullptr;
    if (!BlitLoopsFor(format.BytesPerPixel())) return nullptr;
    // Rows start on 4-byte boundaries, as DirectDraw's do.
    const int32_t pitch = (width * format.BytesPerPixel() + 3) & ~3;
    // E.g. width 401 at 3 bytes needs 1203 bytes, rounded up to a pitch of 1204. The () zero-fills
    // the pixels and nothrow turns a failed allocation into null.
    std::unique_ptr<uint8_t[]> pixels(new (std::nothrow)
                                          uint8_t[static_cast<size_t>(pitch) * height]());
    if (!pixels) return nullptr;
    return std::unique_ptr<Surface>(new Surface(width, height, format, pitch, std::move(pixels)));
}

Surface::Surface(int32_t width, int32_t height, const PixelFormat& format, int32_t pitch,
                 std::unique_ptr<uint8_t[]> pixels)
    : width_(width),
      height_(height),
      format_(format),
      pitch_(pitch),
      pixels_(std::move(pixels)),
      loops_(BlitLoopsFor(format.BytesPerPixel())) {}

Surface::~Surface() = default;

// Checked in order, so a lost surface reports DDERR_SURFACELOST even while locked; a second Lock
// before Unlock is refused.
SurfaceResult Surface::Lock(LockedRect* out) {
    if (!out) return DDERR_INVALIDPARAMS;
    if (lost_) return DDERR_SURFACELOST;
    if (locked_) return DDERR_SURFACEBUSY;
    locked_ = true;
    out->bits = pixels_.get();
    out->pitch = pitch_;
    return DD_OK;
}

SurfaceResult Surface::Unlock() {
    if (!locked_) return DDERR_NOTLOCKED;
    locked_ = false;
    return DD_OK;
}

// Outside the surface reads as 0; otherwise the pixel's bytes are copied into the first bytes of
// v.
uint32_t Surface::PixelAt(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = pixels_.get() + static_cast<ptrdiff_t>(y) * pitch_ + x * format_.BytesPerPixel();
    uint32_t v = 0;
    std::memcpy(&v, p, format_.BytesPerPixel());
    return v;
}

// Order of checks: lost, then locked, then equal bit depth, then a key present when one is asked
// for.
SurfaceResult Surface::CheckBlit(const Surface& source, bool useSourceKey) const {
    if (lost_ || source.lost_) return DDERR_SURFACELOST;
    if (locked_ || source.locked_) return DDERR_SURFACEBUSY;
    if (source.format_.bitsPerPixel != format_.bitsPerPixel) return DDERR_UNSUPPORTED;
    if (useSourceKey && !source.hasColorKey_) return DDERR_INVALIDPARAMS;
    return DD_OK;
}

SurfaceResult Surface::BltFast(int32_t x, int32_t y, const Surface& source, const Rect& sourceRect,
                               bool useSourceKey) {
    if (SurfaceResult r = CheckBlit(source, useSourceKey); r != DD_OK) return r;
    if (!RectInside(sourceRect, source.width_, source.height_)) return DDERR_INVALIDRECT;
    // The destination is the source rectangle moved to (x, y); it is non-empty, so only its edges
    // need testing.
    const Rect dest{x, y, x + sourceRect.Width(), y + sourceRect.Height()};
    if (x < 0 || y < 0 || dest.right > width_ || dest.bottom > height_) return DDERR_INVALIDRECT;

    const int bpp = format_.BytesPerPixel();
    const uint8_t* src = source.pixels_.get() + static_cast<ptrdiff_t>(sourceRect.top) * source.pitch_ +
                         sourceRect.left * bpp;
    loops_->copyRect(RowAt(y) + x * bpp, pitch_, src, source.pitch_, sourceRect.Width(),
                     sourceRect.Height(), useSourceKey, source.colorKey_);
    return DD_OK;
}

SurfaceResult Surface::Blt(const Rect& dest, const Surface& source, const Rect& sourceRect,
                           bool useSourceKey) {
    if (SurfaceResult r = CheckBlit(source, useSourceKey); r != DD_OK) return r;
    if (!RectInside(sourceRect, source.width_, source.height_) || !RectInside(dest, width_, height_)) {
        return DDERR_INVALIDRECT;
    }
    const int32_t dw = dest.Width(), dh = dest.Height();
    const int32_t sw = sourceRect.Width(), sh = sourceRect.Height();
    // Equal sizes take the plain copy; its checks pass again since both rectangles are already
    // known to be inside.
    if (dw == sw && dh == sh) return BltFast(dest.left, dest.top, source, sourceRect, useSourceKey);

    const int bpp = format_.BytesPerPixel();
    StretchScratch& scratch = Scratch();
    scratch.columns.resize(dw);
    // E.g. sw 3 onto dw 6 gives columns 0,0,1,1,2,2.
    Stepper column(0, sw, dw);
    for (int32_t i = 0; i < dw; ++i, column.Next()) scratch.columns[i] = column.value;
    scratch.row.resize(static_cast<size_t>(dw) * bpp);
    const StretchJob job{RowAt(dest.top) + dest.left * bpp,
                         pitch_,
                         dw,
                         dh,
                         source.pixels_.get() + static_cast<ptrdiff_t>(sourceRect.top) * source.pitch_ +
                             sourceRect.left * bpp,
                         source.pitch_,
                         sh,
                         scratch.columns.data(),
                         scratch.row.data(),
                         useSourceKey,
                         source.colorKey_};
    loops_->stretchRect(job);
    return DD_OK;
}

SurfaceResult Surface::Fill(const Rect& dest, uint32_t value) {
    if (lost_) return DDERR_SURFACELOST;
    if (locked_) return DDERR_SURFACEBUSY;
    if (dest.left < 0 || dest.top < 0 || dest.right > width_ || dest.bottom > height_) {
        return DDERR_INVALIDRECT;
    }
    // Unlike the blits, an empty or inverted rectangle inside the edges succeeds and changes
    // nothing.
    if (dest.Width() <= 0 || dest.Height() <= 0) return DD_OK;
    const int bpp = format_.BytesPerPixel();
    value &= format_.ValueMask();
    uint8_t* first = RowAt(dest.top) + dest.left * bpp;
    // The top row is filled pixel by pixel once; each later row is a byte copy of it.
    loops_->fillRow(first, dest.Width(), value);
    for (int32_t y = dest.top + 1; y < dest.bottom; ++y) {
        std::memcpy(RowAt(y) + dest.left * bpp, first, static_cast<size_t>(dest.Width()) * bpp);
    }
    return DD_OK;
}

// Does nothing when rect is not inside; reads the pixels without checking the lock or lost state,
// and dst moves dstPitch pixels per row.
void ConvertToRgb32(const Surface& source, const Rect& rect, uint32_t* dst, ptrdiff_t dstPitch) {
    if (!RectInside(rect, source.Width(), source.Height())) return;
    const BlitLoops* loops = BlitLoopsFor(source.Format().BytesPerPixel());
    const int bpp = source.Format().BytesPerPixel();
    for (int32_t y = rect.top; y < rect.bottom; ++y) {
        loops->toRgb32Row(dst, source.Pixels() + static_cast<ptrdiff_t>(y) * source.Pitch() + rect.left * bpp,
                          rect.Width());
        dst += dstPitch;
    }
}

}  // namespace platform
