/*
 * Tests the software surface layer: depth-dependent pixel formats and colour conversion, surface
 * limits and locking, colour-keyed plain and stretched blits, fills, rectangle checks, lost and
 * restored surfaces, a clipped primary surface presenting to a HeadlessView, and SurfaceDevice
 * creation with injected faults. Pattern gives every pixel a distinct nonzero value, so the blit
 * tests can tell each copied source pixel apart from the untouched destination.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/headless_view.h"
#include "platform/pixel_format.h"
#include "platform/surface_device.h"

namespace {

using platform::Rect;
using platform::Surface;

// Dereferences the optional format, so callers pass only 16, 24 or 32.
std::unique_ptr<Surface> Make(int depth, int w, int h) {
    return Surface::Create(w, h, *platform::PixelFormatForDepth(depth));
}

// Fills the surface with distinct values x + 16 * y + 1.
void Pattern(Surface& s) {
    // Writes through a lock using its pitch rather than width times bytes per pixel, since rows
    // can be padded, as the 24-bit lock test shows.
    platform::LockedRect lock;
    ASSERT_EQ(s.Lock(&lock), platform::DD_OK);
    const int bpp = s.Format().BytesPerPixel();
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            // The +1 keeps every value nonzero, so no pattern pixel equals a blank destination
            // pixel of 0.
            const uint32_t v = static_cast<uint32_t>(x + 16 * y + 1);
            std::memcpy(lock.bits + y * lock.pitch + x * bpp, &v, bpp);
        }
    }
    s.Unlock();
}

TEST(PixelFormatTest, OffersSixteenTwentyFourAndThirtyTwoBitsOnly) {
    EXPECT_FALSE(platform::PixelFormatForDepth(8));
    EXPECT_FALSE(platform::PixelFormatForDepth(15));
    const auto f16 = platform::PixelFormatForDepth(16);
    ASSERT_TRUE(f16);
    // 16 bits is 5-6-5: red in the top five bits, green in the middle six, blue in the low five.
    EXPECT_EQ(f16->redMask, 0xF800u);
    EXPECT_EQ(f16->greenMask, 0x07E0u);
    EXPECT_EQ(f16->blueMask, 0x001Fu);
    EXPECT_EQ(platform::PixelFormatForDepth(24)->BytesPerPixel(), 3);
    EXPECT_EQ(platform::PixelFormatForDepth(32)->redMask, 0xFF0000u);
}

TEST(PixelFormatTest, ColourConversionsCutAndWidenChannels) {
    const auto f16 = *platform::PixelFormatForDepth(16);
    const auto f32 = *platform::PixelFormatForDepth(32);
    const platform::ColorRef magenta = platform::MakeColorRef(255, 0, 255);
    // Magenta at 16 bits is full red 0xF800 plus full blue 0x001F.
    EXPECT_EQ(platform::PixelFromColorRef(f16, magenta), 0xF81Fu);
    EXPECT_EQ(platform::PixelFromColorRef(f32, magenta), 0xFF00FFu);
    EXPECT_EQ(platform::PixelFromColorRef(f32, platform::MakeColorRef(1, 2, 3)), 0x010203u);
    // Full-scale 5- and 6-bit channels widen to 255 each, not to 248 or 252.
    EXPECT_EQ(platform::Rgb32FromPixel(f16, 0xFFFF), 0xFFFFFFu);
    // What GDI reads back writes the same pixel again.
    for (uint32_t p : {0x0000u, 0xF81Fu, 0x1234u, 0xFFFFu}) {
        EXPECT_EQ(platform::PixelFromColorRef(f16, platform::ColorRefFromPixel(f16, p)), p) << p;
    }
}

TEST(PixelFormatTest, RowConversionToRgbMatchesThePixelRule) {
    // 19 pixels: the eight-at-a-time part and the tail.
    for (int depth : {16, 24, 32}) {
        auto s = Surface::Create(19, 1, *platform::PixelFormatForDepth(depth));
        // Several values are wider than 16 or 24 bits, so conversion is checked on whatever Fill
        // stores at each depth.
        const uint32_t values[] = {0x0000, 0xFFFF, 0xF800, 0x07E0, 0x001F, 0x8410, 0x1234, 0xABCD,
                                   0x0821, 0xFFFFFF, 0x123456, 0x01ABCDEF};
        for (int x = 0; x < 19; ++x) {
            s->Fill(Rect{x, 0, x + 1, 1}, values[x % 12]);
        }
        std::vector<uint32_t> rgb(19);
        platform::ConvertToRgb32(*s, s->Bounds(), rgb.data(), 19);
        for (int x = 0; x < 19; ++x) {
            EXPECT_EQ(rgb[x], platform::Rgb32FromPixel(s->Format(), s->PixelAt(x, 0))) << depth << " " << x;
        }
    }
}

TEST(SurfaceTest, RefusesSizesOutsideTheLimit) {
    const auto f = *platform::PixelFormatForDepth(32);
    EXPECT_FALSE(Surface::Create(0, 10, f));
    EXPECT_FALSE(Surface::Create(10, -1, f));
    // kMaxSurfaceSide itself is allowed; one more is refused.
    EXPECT_FALSE(Surface::Create(platform::kMaxSurfaceSide + 1, 1, f));
    EXPECT_TRUE(Surface::Create(platform::kMaxSurfaceSide, 1, f));
    platform::PixelFormat eight{8, 0, 0, 0};
    // An 8-bit format is refused, matching PixelFormatForDepth offering none.
    EXPECT_FALSE(Surface::Create(4, 4, eight));
}

TEST(SurfaceTest, LockGivesRowsOnFourByteBoundariesOneLockAtATime) {
    auto s = Make(24, 5, 3);
    platform::LockedRect lock;
    ASSERT_EQ(s->Lock(&lock), platform::DD_OK);
    // Five pixels at 3 bytes are 15 bytes, rounded up to 16.
    EXPECT_EQ(lock.pitch, 16);
    platform::LockedRect again;
    EXPECT_EQ(s->Lock(&again), platform::DDERR_SURFACEBUSY);
    auto other = Make(24, 5, 3);
    other->SetColorKey(0);
    // A locked surface also refuses to be blitted into, not just relocked.
    EXPECT_EQ(s->BltFast(0, 0, *other, Rect{0, 0, 1, 1}, true), platform::DDERR_SURFACEBUSY);
    EXPECT_EQ(s->Unlock(), platform::DD_OK);
    // A second Unlock reports that nothing is locked.
    EXPECT_EQ(s->Unlock(), platform::DDERR_NOTLOCKED);
}

class KeyedBlitTest : public ::testing::TestWithParam<int> {};

TEST_P(KeyedBlitTest, PlainBlitSkipsKeyPixelsAndKeepsTheRest) {
    const int depth = GetParam();
    // Width 37 runs the vector part and the tail of the row loops.
    auto src = Make(depth, 37, 4);
    auto dst = Make(depth, 40, 6);
    Pattern(*src);
    dst->Fill(dst->Bounds(), 0x0707);
    // Pattern gives (3,1) the value 3 + 16 + 1 = 20, so exactly one source pixel matches the key.
    const uint32_t key = src->PixelAt(3, 1);
    src->SetColorKey(key);
    ASSERT_EQ(dst->BltFast(2, 1, *src, Rect{0, 0, 37, 4}, true), platform::DD_OK);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 40; ++x) {
            // The 37x4 source lands at (2,1), covering x 2..38 and y 1..4; everything else keeps
            // the fill.
            const bool inside = x >= 2 && x < 39 && y >= 1 && y < 5;
            uint32_t want = 0x0707;
            if (inside && src->PixelAt(x - 2, y - 1) != key) want = src->PixelAt(x - 2, y - 1);
            ASSERT_EQ(dst->PixelAt(x, y), want) << depth << " at " << x << "," << y;
        }
    }
}

TEST_P(KeyedBlitTest, StretchedBlitPicksNearestSourcePixels) {
    const int depth = GetParam();
    auto src = Make(depth, 4, 2);
    auto dst = Make(depth, 10, 10);
    Pattern(*src);
    src->SetColorKey(src->PixelAt(1, 0));
    // A 4x2 source onto an 8x4 target doubles each pixel both ways; keyed pixels leave the zeroed
    // target as it was.
    ASSERT_EQ(dst->Blt(Rect{1, 1, 9, 5}, *src, Rect{0, 0, 4, 2}, true), platform::DD_OK);
    for (int y = 1; y < 5; ++y) {
        for (int x = 1; x < 9; ++x) {
            // For example, target (4,3) takes source ((4-1)/2, (3-1)/2) = (1,1).
            const uint32_t s = src->PixelAt((x - 1) / 2, (y - 1) / 2);
            EXPECT_EQ(dst->PixelAt(x, y), s == src->ColorKey() ? 0u : s) << x << "," << y;
        }
    }
    // Shrinking takes every second pixel.
    auto wide = Make(depth, 8, 1);
    Pattern(*wide);
    ASSERT_EQ(dst->Blt(Rect{0, 9, 4, 10}, *wide, Rect{0, 0, 8, 1}, false), platform::DD_OK);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dst->PixelAt(x, 9), wide->PixelAt(2 * x, 0));
}

TEST_P(KeyedBlitTest, FillSetsTheRectangleOnly) {
    auto s = Make(GetParam(), 6, 4);
    // An all-ones value is cut to the format's ValueMask, which is what the check below expects
    // inside the rectangle.
    ASSERT_EQ(s->Fill(Rect{1, 1, 5, 3}, 0xFFFFFFFFu), platform::DD_OK);
    const uint32_t all = s->Format().ValueMask();
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(s->PixelAt(x, y), (x >= 1 && x < 5 && y >= 1 && y < 3) ? all : 0u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, KeyedBlitTest, ::testing::Values(16, 24, 32));

TEST(SurfaceTest, BlitsRefuseRectanglesOutsideOrEmpty) {
    auto src = Make(32, 8, 8);
    auto dst = Make(32, 8, 8);
    src->SetColorKey(0);
    struct Case {
        Rect dest;
        Rect source;
    } cases[] = {
        {{6, 0, 10, 4}, {0, 0, 4, 4}},   // past the target's right edge
        {{-1, 0, 3, 4}, {0, 0, 4, 4}},   // left of the target
        {{0, 0, 4, 4}, {5, 0, 9, 4}},    // past the source's edge
        {{0, 0, 4, 4}, {2, 0, 2, 4}},    // empty source
        {{0, 0, 4, 4}, {3, 0, 1, 4}},    // inverted source
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dst->Blt(c.dest, *src, c.source, true), platform::DDERR_INVALIDRECT);
        EXPECT_EQ(dst->BltFast(c.dest.left, c.dest.top, *src, c.source, true),
                  platform::DDERR_INVALIDRECT);
    }
    auto noKey = Make(32, 8, 8);
    // Asking for a keyed blit from a surface that never had a key set fails.
    EXPECT_NE(dst->BltFast(0, 0, *noKey, Rect{0, 0, 1, 1}, true), platform::DD_OK);
    auto otherDepth = Make(16, 8, 8);
    otherDepth->SetColorKey(0);
    // Source and target depths must match.
    EXPECT_NE(dst->BltFast(0, 0, *otherDepth, Rect{0, 0, 1, 1}, true), platform::DD_OK);
}

TEST(SurfaceTest, LostSurfaceRefusesEverythingUntilRestored) {
    auto src = Make(16, 4, 4);
    auto dst = Make(16, 4, 4);
    src->SetColorKey(0);
    dst->MarkLost();
    platform::LockedRect lock;
    EXPECT_EQ(dst->Lock(&lock), platform::DDERR_SURFACELOST);
    EXPECT_EQ(dst->BltFast(0, 0, *src, Rect{0, 0, 4, 4}, true), platform::DDERR_SURFACELOST);
    EXPECT_EQ(dst->Fill(dst->Bounds(), 1), platform::DDERR_SURFACELOST);
    // A lost surface fails as a source as well as a target.
    EXPECT_EQ(src->BltFast(0, 0, *dst, Rect{0, 0, 4, 4}, false), platform::DDERR_SURFACELOST);
    dst->Restore();
    EXPECT_EQ(dst->Fill(dst->Bounds(), 1), platform::DD_OK);
}

TEST(PrimarySurfaceTest, ShowsOnlyThePartOverTheView) {
    platform::HeadlessView view(6, 4);
    view.SetClientOrigin({100, 50});
    platform::Clipper clipper;
    ASSERT_EQ(clipper.SetView(&view), platform::DD_OK);
    platform::PrimarySurface primary(platform::DDSCAPS_PRIMARYSURFACE);
    ASSERT_EQ(primary.SetClipper(&clipper), platform::DD_OK);
    auto src = Make(32, 4, 4);
    src->Fill(src->Bounds(), 0x123456);
    // Screen (104, 49): two columns and three rows fall on the view.
    ASSERT_EQ(primary.Blt(Rect{104, 49, 108, 53}, *src, src->Bounds()), platform::DD_OK);
    // Each successful primary Blt presents exactly one frame to the view.
    ASSERT_EQ(view.Frames().size(), 1u);
    const platform::RgbImage& f = view.Frames()[0];
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(f.At(x, y), (x >= 4 && y <= 2) ? 0x123456u : 0u) << x << "," << y;
        }
    }
    primary.MarkLost();
    EXPECT_EQ(primary.Blt(Rect{100, 50, 104, 54}, *src, src->Bounds()), platform::DDERR_SURFACELOST);
    primary.Restore();
    // The next present fails, and the Blt must pass that failure on.
    view.FailPresents(1);
    EXPECT_NE(primary.Blt(Rect{100, 50, 104, 54}, *src, src->Bounds()), platform::DD_OK);
}

TEST(SurfaceDeviceTest, OffscreenSurfacesTakeTheScreenFormatAndFaultsFail) {
    platform::HeadlessView view(10, 10, 16);
    auto device = platform::SurfaceDevice::Create();
    ASSERT_TRUE(device);
    EXPECT_FALSE(device->CreateOffscreenSurface(4, 4)) << "no screen before the cooperative level";
    ASSERT_EQ(device->SetCooperativeLevel(&view), platform::DD_OK);
    // Offscreen surfaces take the view's depth at creation time, here 16.
    EXPECT_EQ(device->CreateOffscreenSurface(4, 4)->Format().bitsPerPixel, 16);
    view.SetDepth(8);
    // The view's depth changed to 8, which has no pixel format, so creation fails.
    EXPECT_FALSE(device->CreateOffscreenSurface(4, 4));
    view.SetDepth(32);

    platform::SurfaceDeviceFaults faults;
    // One offscreen creation succeeds, then the next fails.
    faults.offscreenFailAfter = 1;
    platform::SetSurfaceDeviceFaultsForTest(faults);
    EXPECT_TRUE(device->CreateOffscreenSurface(4, 4));
    EXPECT_FALSE(device->CreateOffscreenSurface(4, 4));
    faults = {};
    faults.createDevice = true;
    platform::SetSurfaceDeviceFaultsForTest(faults);
    EXPECT_FALSE(platform::SurfaceDevice::Create());
    // Clearing the faults keeps them out of later tests in the process.
    platform::SetSurfaceDeviceFaultsForTest({});
}

}  // namespace
