#include "platform/surface_device.h"

#include <algorithm>

namespace platform {
namespace {

// Shared by every device, clipper and surface in the process; the defaults make no step fail.
SurfaceDeviceFaults g_faults;
int g_offscreenCreated = 0;
uint32_t g_freeVideoMemory = 0;

}  // namespace

void SetSurfaceDeviceFaultsForTest(const SurfaceDeviceFaults& faults) {
    g_faults = faults;
    // Counting restarts here, so with offscreenFailAfter 2 the next two creations succeed and the
    // third fails.
    g_offscreenCreated = 0;
}

void SetFreeVideoMemoryForTest(uint32_t bytes) { g_freeVideoMemory = bytes; }

SurfaceResult Clipper::SetView(ViewTarget* view) {
    if (!view || g_faults.clipperView) return DDERR_INVALIDPARAMS;
    view_ = view;
    return DD_OK;
}

SurfaceResult PrimarySurface::SetClipper(Clipper* clipper) {
    if (!clipper || g_faults.attachClipper) return DDERR_INVALIDPARAMS;
    clipper_ = clipper;
    return DD_OK;
}

SurfaceResult PrimarySurface::Blt(const Rect& dest, const Surface& source, const Rect& sourceRect) {
    if (lost_ || source.IsLost()) return DDERR_SURFACELOST;
    if (source.IsLocked()) return DDERR_SURFACEBUSY;
    if (!RectInside(sourceRect, source.Width(), source.Height())) return DDERR_INVALIDRECT;
    if (dest.Width() != sourceRect.Width() || dest.Height() != sourceRect.Height()) {
        return DDERR_UNSUPPORTED;
    }
    ViewTarget* view = clipper_ ? clipper_->View() : nullptr;
    if (!view) return DDERR_NOCLIPLIST;

    // Only the part over the view's client area is shown.
    const Point origin = view->ClientOrigin();
    const Size client = view->ClientSize();
    // Destination relative to the client area, in 64 bits so adding the width cannot overflow.
    // Example: origin (100,50), client 640x480, dest (90,60)-(190,160) gives left -10 and top 10,
    // visible 0..90 by 10..110, source offsets 10..100 by 0..100, placed at (0,10).
    const int64_t left = static_cast<int64_t>(dest.left) - origin.x;
    const int64_t top = static_cast<int64_t>(dest.top) - origin.y;
    const int64_t visLeft = std::max<int64_t>(left, 0);
    const int64_t visTop = std::max<int64_t>(top, 0);
    const int64_t visRight = std::min<int64_t>(left + dest.Width(), client.width);
    const int64_t visBottom = std::min<int64_t>(top + dest.Height(), client.height);
    // Entirely outside the client area: nothing is shown, and that counts as success.
    if (visRight <= visLeft || visBottom <= visTop) return DD_OK;
    const Rect shown{static_cast<int32_t>(sourceRect.left + (visLeft - left)),
                     static_cast<int32_t>(sourceRect.top + (visTop - top)),
                     static_cast<int32_t>(sourceRect.left + (visRight - left)),
                     static_cast<int32_t>(sourceRect.top + (visBottom - top))};
    const Point at{static_cast<int32_t>(visLeft), static_cast<int32_t>(visTop)};
    return view->Present(source, shown, at) ? DD_OK : DDERR_SURFACELOST;
}

std::unique_ptr<SurfaceDevice> SurfaceDevice::Create() {
    if (g_faults.createDevice) return nullptr;
    return std::unique_ptr<SurfaceDevice>(new SurfaceDevice());
}

SurfaceResult SurfaceDevice::SetCooperativeLevel(ViewTarget* view) {
    if (!view || g_faults.cooperativeLevel) return DDERR_INVALIDPARAMS;
    view_ = view;
    return DD_OK;
}

uint32_t SurfaceDevice::FreeVideoMemory() const { return g_freeVideoMemory; }

std::unique_ptr<Surface> SurfaceDevice::CreateOffscreenSurface(int32_t width, int32_t height) {
    if (!view_) return nullptr;
    if (g_faults.offscreenFailAfter >= 0 && g_offscreenCreated >= g_faults.offscreenFailAfter) {
        return nullptr;
    }
    const auto format = PixelFormatForDepth(view_->ScreenDepth());
    if (!format) return nullptr;
    auto surface = Surface::Create(width, height, *format);
    // Only surfaces actually made are counted, so a refused size or format does not use up an
    // allowed creation.
    if (surface) ++g_offscreenCreated;
    return surface;
}

std::unique_ptr<PrimarySurface> SurfaceDevice::CreatePrimarySurface(uint32_t capabilities) {
    if (!view_ || g_faults.primarySurface) return nullptr;
    return std::make_unique<PrimarySurface>(capabilities);
}

std::unique_ptr<Clipper> SurfaceDevice::CreateClipper() {
    if (g_faults.createClipper) return nullptr;
    return std::make_unique<Clipper>();
}

}  // namespace platform
