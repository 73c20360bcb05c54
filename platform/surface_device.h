// The display object standing in for DirectDraw in windowed mode: it makes
// off-screen surfaces in the screen's format, a primary surface that shows
// what is blitted to it in the view, and the clipper binding the two.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/surface.h"
#include "platform/view_target.h"

namespace platform {

// Surface capability bits, with DirectDraw's values.
enum : uint32_t {
    DDSCAPS_OFFSCREENPLAIN = 0x00000040,
    DDSCAPS_PRIMARYSURFACE = 0x00000200,
    DDSCAPS_SYSTEMMEMORY = 0x00000800,
};

class Clipper {
public:
    // Binds the clipper to a view; null is refused.
    SurfaceResult SetView(ViewTarget* view);
    ViewTarget* View() const { return view_; }

private:
    ViewTarget* view_ = nullptr;
};

class PrimarySurface {
public:
    explicit PrimarySurface(uint32_t capabilities) : capabilities_(capabilities) {}
    uint32_t Capabilities() const { return capabilities_; }

    // The clipper must outlive its attachment.
    SurfaceResult SetClipper(Clipper* clipper);
    // Shows sourceRect of source at the screen rectangle dest (same size),
    // limited to the clipper's view.
    SurfaceResult Blt(const Rect& dest, const Surface& source, const Rect& sourceRect);

    void MarkLost() { lost_ = true; }
    bool IsLost() const { return lost_; }
    SurfaceResult Restore() { lost_ = false; return DD_OK; }

private:
    uint32_t capabilities_;
    Clipper* clipper_ = nullptr;
    bool lost_ = false;
};

// Steps of the display start that a test can make fail.
struct SurfaceDeviceFaults {
    bool createDevice = false;
    bool cooperativeLevel = false;
    bool primarySurface = false;
    bool createClipper = false;
    bool clipperView = false;
    bool attachClipper = false;
    // Off-screen creations that still succeed before every later one
    // fails; negative: none fails.
    int offscreenFailAfter = -1;
};
void SetSurfaceDeviceFaultsForTest(const SurfaceDeviceFaults& faults);

class SurfaceDevice {
public:
    // Null when the display cannot be used.
    static std::unique_ptr<SurfaceDevice> Create();

    // Windowed, normal cooperation with the view; the off-screen format is
    // the view's screen format from here on.
    SurfaceResult SetCooperativeLevel(ViewTarget* view);
    // Bytes of display memory free for surfaces: software surfaces have none
    // unless a test says otherwise.
    uint32_t FreeVideoMemory() const;
    // An off-screen plain surface in the screen's format; null when the
    // format is not offered, the size is refused or a test fault says so.
    std::unique_ptr<Surface> CreateOffscreenSurface(int32_t width, int32_t height);
    std::unique_ptr<PrimarySurface> CreatePrimarySurface(uint32_t capabilities);
    std::unique_ptr<Clipper> CreateClipper();
    // Hands the screen back to the window system (for message boxes).
    void FlipToGDISurface() { ++gdiFlips_; }
    int GdiFlips() const { return gdiFlips_; }

private:
    SurfaceDevice() = default;
    ViewTarget* view_ = nullptr;
    int gdiFlips_ = 0;
};

// Sets what FreeVideoMemory reports (tests).
void SetFreeVideoMemoryForTest(uint32_t bytes);

}  // namespace platform
