// The play field's display: the display object, the primary surface bound
// to the view, the back buffer, the table of 256 bitmap objects, the blits
// (plain, stretched, rotated) with their clipping, present and clear, loss
// and recovery, and the runtime's fatal-error box.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/surface.h"
#include "platform/surface_device.h"
#include "platform/view_target.h"
#include "platform/window_message.h"

inline constexpr int kWzObjectCount = 256;
inline constexpr int kWzObjectNameSize = 260;
inline constexpr int kWzSinTableSize = 450;
inline constexpr int32_t kWzMagentaKey = 0xFF00FF;

struct WzObjectEntry {
    std::unique_ptr<platform::Surface> surface;
    char name[kWzObjectNameSize];  // empty: the entry is free
    int32_t colorKey;              // 0 for pack pictures, magenta for the others
};

// Channel layout of a surface, each group in the order blue, green, red.
struct WzPixelFormat {
    uint8_t blueMax, greenMax, redMax;        // mask shifted down to bit 0
    uint8_t blueShift, greenShift, redShift;  // brings an 8-bit value to the width
    uint8_t bluePos, greenPos, redPos;        // lowest bit of the mask
};

extern std::unique_ptr<platform::SurfaceDevice> wzDirectDraw;
extern std::unique_ptr<platform::PrimarySurface> wzFrontSurface;
extern std::unique_ptr<platform::Clipper> wzClipper;
extern std::unique_ptr<platform::Surface> wzBackSurface;
extern int32_t wzDrawReady;
extern uint8_t wzDisplayDepth;
extern int32_t wzSurfacesLost;
extern uint32_t wzSurfaceLossTime;
extern int32_t wzSinTable[kWzSinTableSize];
extern platform::WindowHandle wzViewWindow;
extern WzObjectEntry wzObjectTable[kWzObjectCount];

// The shell's view or the headless runner registers the view here; the
// host's GetViewWindow then hands out its Handle(). Null unregisters.
void wzSetViewTarget(platform::ViewTarget* view);
// The registered view (null when none).
platform::ViewTarget* wzGetViewTarget();
// The registered view when handle names it, else null.
platform::ViewTarget* wzViewTargetOf(platform::WindowHandle handle);

// Starts the display for a field of width x height; the depth argument has
// no effect (the screen's depth is used). 1 ready, 0 failed.
int wzDrawInit(int width, int height, int depth);
// 0 when there was no display, else 1; object names stay.
int wzDrawRelease();
// Presents the back buffer in the view.
int wzDrawFlip();
void wzDrawClear(uint32_t color);
void wzDrawFlipToGDI();

// target 0 is the back buffer, else an object.
void wzDrawObject(int target, int x, int y, int object, int srcLeft, int srcTop, int srcRight,
                  int srcBottom);
void wzDrawObjectStretch(int target, int x, int y, int object, int srcLeft, int srcTop,
                         int srcRight, int srcBottom, int width, int height);
int wzDrawObjectRotate(int target, int x, int y, int x2, int y2, int angle, int object, int srcLeft,
                       int srcTop, int srcRight, int srcBottom);

// The object index, 0 after a fatal error.
int wzLoadObject(const char* name);
int wzDrawSwapObject(const char* name, int index);
int wzReloadObject(int index);

int wzGetPixelFormat(const platform::Surface* surface, WzPixelFormat* format);
void wzMarkSurfacesLost();
// Shows "function : message" in a box, quits the program; returns 0.
int wzFatalError(const char* function, const char* message);
