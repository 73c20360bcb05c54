/*
 * Runs the play field's display as shared global state. wzDrawInit builds the device, a primary
 * surface clipped to the registered view and an off-screen back buffer. Each draw goes into the
 * back buffer or an object's surface, clipped to the smaller of the field and the target, and
 * wzDrawFlip then copies the field to the view's client origin. Objects take slots 1 to 255 by
 * name through the first of three load routes that succeeds. A failed blit marks the surfaces
 * lost; names survive wzDrawRelease and later inits, so wzReloadObject can rebuild each surface.
 */
#include "runtime/display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string_view>
#include <system_error>

#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/program_path.h"
#include "runtime/bitmap_loading.h"
#include "runtime/debug_print.h"
#include "runtime/game_descriptor.h"
#include "runtime/game_interfaces.h"
#include "runtime/pack_reader.h"

std::unique_ptr<platform::SurfaceDevice> wzDirectDraw;
std::unique_ptr<platform::PrimarySurface> wzFrontSurface;
std::unique_ptr<platform::Clipper> wzClipper;
std::unique_ptr<platform::Surface> wzBackSurface;
// Set after the first complete wzDrawInit and not cleared here. It keeps later inits from wiping
// object names and makes a failed front-surface re-creation return quietly.
int32_t wzDrawReady = 0;
uint8_t wzDisplayDepth = 0;
// While set, wzDrawFlip and wzReloadObject do nothing but return 1.
int32_t wzSurfacesLost = 0;
uint32_t wzSurfaceLossTime = 0;
// Holds 360 x sin of each whole degree from 0 to 449, so index a + 90 gives the cosine for any a
// up to 359.
int32_t wzSinTable[kWzSinTableSize];
platform::WindowHandle wzViewWindow = nullptr;
WzObjectEntry wzObjectTable[kWzObjectCount];

namespace {

// The single registered view; View() returns it only while wzViewWindow is its handle.
platform::ViewTarget* g_view = nullptr;

uint32_t PrimaryCaps() {
    return wzGame().primaryInSystemMemory
               ? platform::DDSCAPS_PRIMARYSURFACE | platform::DDSCAPS_SYSTEMMEMORY
               : platform::DDSCAPS_PRIMARYSURFACE;
}

int FieldWidth() { return wzGame().info.width; }
int FieldHeight() { return wzGame().info.height; }

platform::ViewTarget* View() { return wzViewTargetOf(wzViewWindow); }

// The surface a draw goes to: 0 is the back buffer.
platform::Surface* TargetSurface(int target) {
    if (target == 0) return wzBackSurface.get();
    // A slot with no loaded surface gives null, and the draw is dropped.
    if (target < 0 || target >= kWzObjectCount) return nullptr;
    return wzObjectTable[target].surface.get();
}

// Slot 0 is never a source: index 0 means the back buffer, and wzLoadObject starts at 1.
platform::Surface* SourceSurface(int object) {
    if (object < 1 || object >= kWzObjectCount) return nullptr;
    return wzObjectTable[object].surface.get();
}

// The clip bounds of a draw: the field, and never more than the target, so
// that a draw into a small object stays inside it.
int64_t BoundWidth(const platform::Surface& target) {
    return std::min<int64_t>(FieldWidth(), target.Width());
}
int64_t BoundHeight(const platform::Surface& target) {
    return std::min<int64_t>(FieldHeight(), target.Height());
}

bool FitsInt32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// Truncation toward zero; false when the value has no int32 form.
bool Trunc(double v, int64_t* out) {
    // The open bounds admit every value whose truncation fits int32; e.g. -2147483648.9 gives
    // -2147483648. NaN fails both comparisons.
    if (!(v > -2147483649.0 && v < 2147483648.0)) return false;
    *out = static_cast<int64_t>(v);
    return true;
}

bool ToRect(int64_t l, int64_t t, int64_t r, int64_t b, platform::Rect* out) {
    if (!FitsInt32(l) || !FitsInt32(t) || !FitsInt32(r) || !FitsInt32(b)) return false;
    *out = platform::Rect{static_cast<int32_t>(l), static_cast<int32_t>(t), static_cast<int32_t>(r),
                          static_cast<int32_t>(b)};
    return true;
}

void BuildSinTable() {
    for (int i = 0; i < kWzSinTableSize; ++i) {
        // Scaled by 360 so the rotation loop can divide by 360 in integers; e.g. 90 degrees gives
        // 360 and 270 degrees gives -360.
        wzSinTable[i] = static_cast<int32_t>(std::sin(i * std::numbers::pi / 180.0) * 360.0);
    }
}

void ClearObjectTable() {
    for (WzObjectEntry& e : wzObjectTable) {
        e.surface.reset();
        // An empty name marks the slot free for wzLoadObject.
        e.name[0] = '\0';
        e.colorKey = 0;
    }
}

bool VramPatchPresent() {
    const std::string dir = platform::ProgramDirectory();
    if (dir.empty()) return false;
    std::FILE* f = std::fopen((dir + "/vrampatch.dat").c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

void LogVideoMemory() {
    const int32_t freeKb = static_cast<int32_t>(wzDirectDraw->FreeVideoMemory() >> 10);
    // E.g. a 16-bit display needs 2 x videoMemoryFactor / 1024 kilobytes. The result is only
    // printed; nothing here chooses the memory.
    const int32_t required = (wzDisplayDepth / 8) * wzGame().videoMemoryFactor / 1024;
    wzDebugPrint("Vram FreeSize   : %d Kbyte\n", freeKb);
    wzDebugPrint("Require(x%dbit) : %d Kbyte\n", wzDisplayDepth, required);
    if (freeKb < required) {
        wzDebugPrint("***** Use SystemRAM *****\n");
        return;
    }
    wzDebugPrint("***** Use VideoRAM *****\n");
    if (VramPatchPresent()) wzDebugPrint("***** (Patch detected) *****\n");
}

// A pack picture into a new surface with the pixel-value-0 key; the
// temporary file goes whatever the outcome.
std::unique_ptr<platform::Surface> LoadFromPack(const char* name) {
    char lowered[kWzObjectNameSize];
    // The copy is cut at the object-name buffer, so names of 260 or more characters lose their
    // tail.
    std::snprintf(lowered, sizeof lowered, "%s", name);
    auto surface = wzDrawBMPToDirectDrawSurface(wzExtractPackFile(lowered));
    wzDeletePackFile();
    if (surface) surface->SetColorKey(0);
    return surface;
}

// The last road: the bitmap resource copied into a surface keyed first.
std::unique_ptr<platform::Surface> LoadResourceCopy(const char* name, int32_t key) {
    const auto bitmap = wzLoadBitmapResource(name);
    if (!bitmap) return nullptr;
    // The surface takes the bitmap's own size, so the copy below maps pixels one to one.
    auto surface = wzDirectDraw->CreateOffscreenSurface(bitmap->width, bitmap->height);
    if (!surface) return nullptr;
    wzSetColorKey(surface.get(), static_cast<platform::ColorRef>(key));
    wzCopyBitmap(surface.get(), &*bitmap, 0, 0, 0, 0);
    return surface;
}

template <typename T>
T LoadPixel(const uint8_t* p, int bytes) {
    // Bytes past the pixel size stay zero, so a 3-byte pixel compares as a 24-bit value.
    T v = 0;
    std::memcpy(&v, p, bytes);
    return v;
}

}  // namespace

void wzSetViewTarget(platform::ViewTarget* view) { g_view = view; }

platform::ViewTarget* wzGetViewTarget() { return g_view; }

platform::ViewTarget* wzViewTargetOf(platform::WindowHandle handle) {
    // Both must be non-null and the handles equal; a stale handle yields null.
    return g_view && handle && g_view->Handle() == handle ? g_view : nullptr;
}

int wzDrawInit(int width, int height, int /*depth*/) {
    // A second init first tears down the old display; object names stay so the objects can be
    // reloaded.
    if (wzDirectDraw) wzDrawRelease();
    if (!wzDrawReady) ClearObjectTable();
    BuildSinTable();

    platform::ViewTarget* view = View();
    // Without a view the depth reads 0, and init fails below with no box.
    const int depth = view ? view->ScreenDepth() : 0;
    wzDisplayDepth = static_cast<uint8_t>(std::clamp(depth, 0, 255));
    // Depths under 15 bits are refused with a message box; the depth argument plays no part.
    if (depth < 15) {
        if (view) {
            view->MessageBox(
                "画面色数256色以下には対応しておりません。\nハイカラー以上に切り替えてお楽しみ下さい。",
                "エラー", platform::MB_ICONERROR);
        }
        return 0;
    }

    wzDirectDraw = platform::SurfaceDevice::Create();
    if (!wzDirectDraw) return wzFatalError("wzDrawInit", "can't use DirectDraw");
    if (wzDirectDraw->SetCooperativeLevel(view) != platform::DD_OK) {
        return wzFatalError("wzDrawInit", "can't set cooperative level");
    }
    LogVideoMemory();

    wzFrontSurface = wzDirectDraw->CreatePrimarySurface(PrimaryCaps());
    if (!wzFrontSurface) {
        // A re-creation after a loss fails quietly; the game module retries.
        if (wzDrawReady) return 0;
        return wzFatalError("wzDrawInit", "can't create front surface");
    }
    wzClipper = wzDirectDraw->CreateClipper();
    if (!wzClipper) return wzFatalError("wzDrawInit", "create clipping failed");
    if (wzClipper->SetView(view) != platform::DD_OK) {
        return wzFatalError("wzDrawInit", "get clip location failed");
    }
    if (wzFrontSurface->SetClipper(wzClipper.get()) != platform::DD_OK) {
        return wzFatalError("wzDrawInit", "set clipping failed");
    }
    // The back buffer has the requested size, which may differ from the field; draws and presents
    // use the smaller of the two.
    wzBackSurface = wzDirectDraw->CreateOffscreenSurface(width, height);
    if (!wzBackSurface) return wzFatalError("wzDrawInit", "can't create back surface");

    wzDrawClear(0);
    wzDrawReady = 1;
    return 1;
}

int wzDrawRelease() {
    if (!wzDirectDraw) return 0;
    // Surfaces go before the clipper and device; names and keys are kept for wzReloadObject after
    // the next init.
    for (WzObjectEntry& e : wzObjectTable) e.surface.reset();
    wzBackSurface.reset();
    wzFrontSurface.reset();
    wzClipper.reset();
    wzDirectDraw.reset();
    return 1;
}

int wzDrawFlip() {
    // While surfaces are lost, nothing is presented but the call still reports success.
    if (wzSurfacesLost) return 1;
    if (!wzBackSurface || !wzFrontSurface) return 0;
    platform::ViewTarget* view = View();
    const platform::Point origin = view ? view->ClientOrigin() : platform::Point{};
    const int32_t w = static_cast<int32_t>(BoundWidth(*wzBackSurface));
    const int32_t h = static_cast<int32_t>(BoundHeight(*wzBackSurface));
    const platform::Rect source{0, 0, w, h};
    // The field lands at the client origin; e.g. a 640x480 field at origin (100,50) fills
    // (100,50)-(740,530).
    const platform::Rect dest{origin.x, origin.y, origin.x + w, origin.y + h};
    // Any failed present counts as a loss.
    if (wzFrontSurface->Blt(dest, *wzBackSurface, source) != platform::DD_OK) wzMarkSurfacesLost();
    return 1;
}

void wzDrawClear(uint32_t color) {
    if (!wzBackSurface) return;
    const platform::Rect field{0, 0, static_cast<int32_t>(BoundWidth(*wzBackSurface)),
                               static_cast<int32_t>(BoundHeight(*wzBackSurface))};
    wzBackSurface->Fill(field, color);
}

void wzDrawFlipToGDI() {
    // Clears and presents twice, leaving the view black, before the display is handed to the
    // window system. With no back or front surface, only the hand-over happens.
    wzDrawClear(0);
    wzDrawFlip();
    wzDrawClear(0);
    wzDrawFlip();
    if (wzDirectDraw) wzDirectDraw->FlipToGDISurface();
}

void wzDrawObject(int target, int x, int y, int object, int srcLeft, int srcTop, int srcRight,
                  int srcBottom) {
    platform::Surface* src = SourceSurface(object);
    platform::Surface* dst = TargetSurface(target);
    if (!src || !dst) return;
    const int64_t W = BoundWidth(*dst), H = BoundHeight(*dst);
    // Working in 64 bits keeps x plus the width from overflowing; the rectangle must still fit
    // int32 before the blit.
    int64_t l = srcLeft, t = srcTop, r = srcRight, b = srcBottom, dx = x, dy = y;
    // Right and bottom first, from the unclipped position.
    if (dx + (r - l) > W) r = l + W - dx;
    if (dy + (b - t) > H) b = t + H - dy;
    // A negative x skips as many source columns; e.g. x -30 with source 0-100 draws columns 30-100
    // at column 0.
    if (dx < 0) {
        l -= dx;
        dx = 0;
    }
    if (dy < 0) {
        t -= dy;
        dy = 0;
    }
    // An empty rectangle passes; only an inverted one is dropped.
    if (r < l || b < t) return;
    platform::Rect rect;
    if (!ToRect(l, t, r, b, &rect)) return;
    const int32_t result =
        dst->BltFast(static_cast<int32_t>(dx), static_cast<int32_t>(dy), *src, rect, true);
    // Only a lost surface is acted on; other blit results are not checked.
    if (result == platform::DDERR_SURFACELOST) wzMarkSurfacesLost();
}

void wzDrawObjectStretch(int target, int x, int y, int object, int srcLeft, int srcTop,
                         int srcRight, int srcBottom, int width, int height) {
    platform::Surface* src = SourceSurface(object);
    platform::Surface* dst = TargetSurface(target);
    if (!src || !dst) return;
    // An empty source has no scale; the blit would refuse it anyway.
    if (srcRight == srcLeft || srcBottom == srcTop) return;
    const int64_t W = BoundWidth(*dst), H = BoundHeight(*dst);
    // The scale is destination pixels per source pixel. The vertical scale is rounded through
    // float, so it can differ slightly from the horizontal one.
    const double sx = static_cast<double>(width) / (static_cast<int64_t>(srcRight) - srcLeft);
    const double sy = static_cast<float>(static_cast<double>(height) /
                                         (static_cast<int64_t>(srcBottom) - srcTop));
    int64_t l = srcLeft, t = srcTop, r = srcRight, b = srcBottom;
    int64_t dl = x, dt = y, dr = static_cast<int64_t>(x) + width, db = static_cast<int64_t>(y) + height;
    if (x < 0) {
        // Skipping -x destination pixels skips -x / sx source pixels; e.g. x -20, width 200 and
        // source 0-100 give sx 2 and l 10. A source edge with no int32 form drops the draw.
        if (!Trunc(srcLeft - x / sx, &l)) return;
        dl = 0;
    }
    // An exact fit also enters here and leaves r unchanged. E.g. x 500, width 200 and W 640 trim
    // 60 pixels: r = 100 - 30 = 70 and dr = 640.
    if (static_cast<int64_t>(x) + width >= W) {
        if (!Trunc(srcRight - (static_cast<int64_t>(x) + width - W) / sx, &r)) return;
        dr = W;
    }
    if (y < 0) {
        if (!Trunc(srcTop - y / sy, &t)) return;
        dt = 0;
    }
    if (static_cast<int64_t>(y) + height >= H) {
        if (!Trunc(srcBottom - (static_cast<int64_t>(y) + height - H) / sy, &b)) return;
        db = H;
    }
    platform::Rect destRect, srcRect;
    if (!ToRect(dl, dt, dr, db, &destRect) || !ToRect(l, t, r, b, &srcRect)) return;
    const int32_t result = dst->Blt(destRect, *src, srcRect, true);
    if (result == platform::DDERR_SURFACELOST) wzMarkSurfacesLost();
}

int wzDrawObjectRotate(int target, int x, int y, int x2, int y2, int angle, int object, int srcLeft,
                       int srcTop, int srcRight, int srcBottom) {
    platform::Surface* src = SourceSurface(object);
    // Returns 1 when there is nothing to draw or the request is rejected; returns 0 only for a
    // missing target or a failed lock.
    if (!src) return 1;
    int64_t a = angle;
    // Brings the angle into 0-359: positive angles by remainder, negative ones by the smallest
    // multiple of 360 that lifts them. E.g. -1 gives 359, -360 gives 0 and -361 gives 359.
    if (a >= 360) {
        a %= 360;
    } else if (a < 0) {
        a += 360 * ((359 - a) / 360);
    }
    platform::Surface* dst = TargetSurface(target);
    if (!dst) return 0;

    const int64_t W = BoundWidth(*dst), H = BoundHeight(*dst);
    // The destination box spans x..x2 by y..y2. left..right and top..bottom are the part of the
    // box inside the clip bounds, in box coordinates.
    const int64_t bw = static_cast<int64_t>(x2) - x, bh = static_cast<int64_t>(y2) - y;
    const int64_t left = std::max<int64_t>(0, -static_cast<int64_t>(x));
    const int64_t top = std::max<int64_t>(0, -static_cast<int64_t>(y));
    const int64_t right = std::min<int64_t>(bw, W - x);
    const int64_t bottom = std::min<int64_t>(bh, H - y);
    if (right < left || bottom < top) return 1;
    // Every source pixel the loop may read must exist.
    const platform::Rect srcRect{srcLeft, srcTop, srcRight, srcBottom};
    if (!platform::RectInside(srcRect, src->Width(), src->Height())) return 1;
    // Pixels are copied as raw bytes, so both surfaces must have the same bit depth.
    if (src->Format().bitsPerPixel != dst->Format().bitsPerPixel) return 1;

    platform::LockedRect s, d;
    if (src->Lock(&s) != platform::DD_OK) return 0;
    if (dst->Lock(&d) != platform::DD_OK) {
        // The source lock is released when the target cannot be locked.
        src->Unlock();
        return 0;
    }
    // Pixels are taken at the surfaces' own size.
    const int bpp = src->Format().BytesPerPixel();
    const uint8_t* srcOrigin = s.bits + static_cast<ptrdiff_t>(srcTop) * s.pitch + srcLeft * bpp;
    const int64_t sw = srcRight - srcLeft, sh = srcBottom - srcTop;
    // S and C are 360 sin a and 360 cos a.
    const int64_t S = wzSinTable[a], C = wzSinTable[a + 90];
    const int64_t hw = bw / 2, hh = bh / 2;
    // ox and oy centre the source rectangle in the box.
    const int64_t ox = (bw - sw) / 2, oy = (bh - sh) / 2;
    // The top-left pixel of the source rectangle is the transparent value, whatever key the object
    // entry holds.
    const uint32_t transparent = LoadPixel<uint32_t>(srcOrigin, bpp);

    // Only rows and columns inside the clip window can be written, so the
    // running sums start there.
    int64_t rowU = S * hh + (360 - C) * hw + C * left - S * top;
    int64_t rowV = (360 - C) * hh - S * hw + S * left + C * top;
    // Moving down a row subtracts S from u and adds C to v; moving right a column adds C to u and
    // S to v.
    for (int64_t r = top; r < bottom; ++r, rowU -= S, rowV += C) {
        uint8_t* out = d.bits + static_cast<ptrdiff_t>(y + r) * d.pitch;
        int64_t u = rowU, v = rowV;
        for (int64_t c = left; c < right; ++c, u += C, v += S) {
            const int64_t px = u / 360 - ox, py = v / 360 - oy;
            // Box pixels that map outside the source rectangle are left untouched.
            if (px < 0 || px >= sw || py < 0 || py >= sh) continue;
            const uint8_t* p = srcOrigin + py * s.pitch + px * bpp;
            if (LoadPixel<uint32_t>(p, bpp) == transparent) continue;
            std::memcpy(out + (x + c) * bpp, p, bpp);
        }
    }
    dst->Unlock();
    src->Unlock();
    return 1;
}

int wzLoadObject(const char* name) {
    if (!wzDirectDraw || !name) return 0;
    if (std::strlen(name) >= kWzObjectNameSize) return wzFatalError("wzLoadObject", "too long object name");
    // Slot 0 is never handed out, since index 0 means the back buffer in draws.
    int index = 1;
    while (index < kWzObjectCount && wzObjectTable[index].name[0] != '\0') ++index;
    if (index == kWzObjectCount) return wzFatalError("wzLoadObject", "object table over flow");
    WzObjectEntry& entry = wzObjectTable[index];
    // The name is recorded before loading, so the slot counts as taken from here on.
    std::snprintf(entry.name, sizeof entry.name, "%s", name);

    // The routes run in order: a pack picture keyed on pixel value 0, then a resource or loose
    // bitmap, then the resource copied into a surface. The last two are keyed on magenta.
    if (auto surface = LoadFromPack(name)) {
        entry.surface = std::move(surface);
        entry.colorKey = 0;
        return index;
    }
    if (auto surface = wzLoadBitmapSurface(wzDirectDraw.get(), name, 0, 0)) {
        wzSetColorKey(surface.get(), kWzMagentaKey);
        entry.surface = std::move(surface);
        entry.colorKey = kWzMagentaKey;
        return index;
    }
    if (auto surface = LoadResourceCopy(name, kWzMagentaKey)) {
        entry.surface = std::move(surface);
        entry.colorKey = kWzMagentaKey;
        return index;
    }
    return wzFatalError("wzLoadObject", "can't read bitmap file");
}

int wzDrawSwapObject(const char* name, int index) {
    if (!wzDirectDraw || !name || index < 1 || index >= kWzObjectCount) return 0;
    if (std::strlen(name) >= kWzObjectNameSize) {
        return wzFatalError("wzDrawSwapObject", "too long object name");
    }
    WzObjectEntry& entry = wzObjectTable[index];
    wzDebugPrint("release\n");
    entry.surface.reset();
    wzDebugPrint("make filename\n");
    // wzReloadObject passes entry.name itself, and formatting that string onto itself would
    // overlap.
    char own[kWzObjectNameSize];
    std::snprintf(own, sizeof own, "%s", name);  // name may be the entry's own
    std::snprintf(entry.name, sizeof entry.name, "%s", own);
    // The entry's current key is reused for the bitmap routes; only the pack route resets it to 0.
    const int32_t key = entry.colorKey;
    wzDebugPrint("load %s\n", own);

    if (auto surface = LoadFromPack(own)) {
        entry.surface = std::move(surface);
        entry.colorKey = 0;
    } else {
        auto loaded = wzLoadBitmapSurface(wzDirectDraw.get(), own, 0, 0);
        wzDebugPrint("reading %s %dbit\n", own, wzDisplayDepth);
        if (loaded) {
            wzSetColorKey(loaded.get(), static_cast<platform::ColorRef>(key));
            entry.surface = std::move(loaded);
        } else {
            wzDebugPrint("ddloadbitmap failed\n");
            entry.surface = LoadResourceCopy(own, key);
            // When every route fails, the entry keeps its name but has no surface.
            if (!entry.surface) return wzFatalError("wzDrawSwapObject", "can't read bitmap file");
        }
    }
    wzDebugPrint("ddswap complete %s\n", entry.name);
    return 1;
}

int wzReloadObject(int index) {
    if (!wzDirectDraw || index < 0 || index >= kWzObjectCount) return 0;
    WzObjectEntry& entry = wzObjectTable[index];
    // Slot 0, free slots and the lost state return 1 without loading.
    if (wzSurfacesLost || entry.name[0] == '\0') return 1;
    wzDebugPrint("read %d:%s\n", index, entry.name);
    return wzDrawSwapObject(entry.name, index);
}

int wzGetPixelFormat(const platform::Surface* surface, WzPixelFormat* format) {
    if (!surface || !format) return 0;
    // For each mask, pos counts the trailing zero bits and max is the mask shifted down; shift is
    // 3 for max 31 and 2 otherwise. E.g. a 565 layout gives red pos 11, max 31, shift 3; green pos
    // 5, max 63, shift 2; blue pos 0, max 31, shift 3.
    auto channel = [](uint32_t mask, uint8_t* max, uint8_t* shift, uint8_t* pos) {
        uint8_t count = 0;
        // An empty mask would never reach bit 0.
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++count;
        }
        *pos = count;
        *max = static_cast<uint8_t>(mask);
        *shift = *max == 31 ? 3 : 2;
    };
    const platform::PixelFormat& pf = surface->Format();
    channel(pf.blueMask, &format->blueMax, &format->blueShift, &format->bluePos);
    channel(pf.greenMask, &format->greenMax, &format->greenShift, &format->greenPos);
    channel(pf.redMask, &format->redMax, &format->redShift, &format->redPos);
    return 1;
}

void wzMarkSurfacesLost() {
    // Only the first failure records the time; later failures leave it unchanged.
    if (wzSurfacesLost) return;
    wzSurfacesLost = 1;
    wzSurfaceLossTime = platform::TimeGetTime();
}

int wzFatalError(const char* function, const char* message) {
    char text[256];
    // Null parts print as empty, and text longer than the buffer is cut.
    std::snprintf(text, sizeof text, "%s : %s", function ? function : "", message ? message : "");
    // Blanks the field and hands the display to the window system before the box, even when no
    // surfaces exist yet.
    wzDrawFlipToGDI();
    if (platform::ViewTarget* view = View()) {
        view->MessageBox(text, "Error", platform::MB_ICONEXCLAMATION | platform::MB_SYSTEMMODAL);
        view->PostClose();
    } else {
        // Without a view there is nowhere to show the box.
        platform::DebugOutput(std::string(text) + "\n");
    }
    // The host, when present, is also asked to quit. Returning 0 lets callers return this call
    // directly.
    if (IMgHost* host = wzGetHost()) host->ForceQuit();
    return 0;
}
