/*
 * Drives the display layer on a headless view. It covers start-up and its refusal at 8 bits, the
 * boxes shown when a start fails, the video-memory log, plain, stretched, keyed and rotated blits
 * clipped to the 400 x 300 field or to a smaller object, surface loss, pixel-format records and
 * the object table. DrawTest fills its source objects with Tag values, so any back-buffer pixel
 * names the source pixel it came from. ExpectCopy then checks the whole field against one expected
 * rectangle. Shared display globals are put back by DisplayFixture after each case.
 */
#include "runtime/display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/bitmap_loading.h"
#include "tests/runtime/bmp_builder.h"
#include "tests/runtime/display_fixture.h"

namespace {

using displaytest::DisplayFixture;
using displaytest::g_quits;
using platform::Rect;

// These match the 400 x 300 field that Start asks wzDrawInit for and the size of the fixture's
// view.
constexpr int W = 400;
constexpr int H = 300;

// Source pixel values that tell their coordinates: 1000 + x + 100 * y.
uint32_t Tag(int x, int y) { return 1000 + x + 100 * y; }

class DrawTest : public DisplayFixture {
protected:
    void SetUp() override { Start(32); }

    // A w x h object whose pixels carry their coordinates, keyed with a
    // value no pixel has.
    platform::Surface* Tagged(int index, int w, int h) {
        // Tag values start at 1000, so key 7 matches no pixel. Every pixel is drawn unless a test
        // writes 7 into the object itself.
        platform::Surface* s = MakeObject(index, w, h, 0, 7);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) Put(*s, x, y, Tag(x, y));
        }
        return s;
    }

    // The back buffer holds source pixel (sx0 + X - d.left, sy0 + Y - d.top)
    // inside d and 0 elsewhere.
    void ExpectCopy(const Rect& d, int sx0, int sy0) {
        // The whole field is scanned, so a stray pixel outside d fails as well. ASSERT stops at
        // the first mismatch instead of reporting up to 120000 of them.
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const bool in = x >= d.left && x < d.right && y >= d.top && y < d.bottom;
                // Example: d = {0, 5, 10, 15} with sx0 = 10 and sy0 = 0 expects Tag(10, 0) at
                // field pixel (0, 5).
                const uint32_t want = in ? Tag(sx0 + x - d.left, sy0 + y - d.top) : 0;
                ASSERT_EQ(wzBackSurface->PixelAt(x, y), want) << "at " << x << "," << y;
            }
        }
    }
};

// No fixture is used here. wzDrawInit fills wzSinTable even when it refuses an 8-bit view, which
// is why its result is ignored. sin 30° evaluates just under 0.5, so 360 times it truncates to
// 179.
TEST(SinTableTest, HoldsTruncatedSinesScaledBy360) {
    platform::HeadlessView view(4, 4, 8);
    wzSetViewTarget(&view);
    wzViewWindow = view.Handle();
    wzDrawInit(400, 300, 8);  // refused at 8 bits, but the table is built
    wzSetViewTarget(nullptr);
    wzViewWindow = nullptr;
    const std::pair<int, int> known[] = {{0, 0}, {30, 179}, {90, 360}, {180, 0}, {270, -360}};
    for (auto [i, v] : known) EXPECT_EQ(wzSinTable[i], v) << i;
    // Entry i + 90 holds the cosine of i, so the table reaches at least index 449. For example, i
    // = 0 reads entry 90, which is 360. The 1.01 tolerance allows for truncation.
    for (int i = 0; i < 360; ++i) {
        EXPECT_NEAR(wzSinTable[i + 90], std::cos(i * M_PI / 180) * 360, 1.01) << i;
    }
}

// This refusal shows its own box but leaves g_quits at 0, unlike the fatal start failures below.
TEST_F(DisplayFixture, EightBitScreenIsRefusedWithItsOwnBox) {
    view.SetDepth(8);
    EXPECT_EQ(wzDrawInit(400, 300, 8), 0);
    EXPECT_FALSE(wzDirectDraw);
    EXPECT_FALSE(wzBackSurface);
    ASSERT_EQ(view.MessageBoxes().size(), 1u);
    EXPECT_EQ(view.MessageBoxes()[0].text,
              "画面色数256色以下には対応しておりません。\nハイカラー以上に切り替えてお楽しみ下さい。");
    EXPECT_EQ(view.MessageBoxes()[0].caption, "エラー");
    EXPECT_EQ(view.MessageBoxes()[0].style, platform::MB_ICONERROR);
    EXPECT_EQ(g_quits, 0);
}

// At 16 bits the all-ones clear stores 0xFFFF, and the presented frame reads back as 0xFFFFFF.
// Moving the client origin to (30, 40) does not shift the frame, which is indexed from its own
// top-left.
TEST_F(DisplayFixture, StartClearsPresentsAndReleases) {
    Start(16);
    EXPECT_EQ(wzDisplayDepth, 16);
    EXPECT_EQ(wzDrawReady, 1);
    EXPECT_EQ(wzBackSurface->Format().bitsPerPixel, 16);
    wzDrawClear(0xFFFFFFFFu);
    EXPECT_EQ(wzBackSurface->PixelAt(399, 299), 0xFFFFu);
    view.SetClientOrigin({30, 40});
    EXPECT_EQ(wzDrawFlip(), 1);
    ASSERT_EQ(view.Frames().size(), 1u);
    EXPECT_EQ(view.Frames()[0].At(0, 0), 0xFFFFFFu);
    EXPECT_EQ(view.Frames()[0].At(399, 299), 0xFFFFFFu);
    EXPECT_EQ(wzDrawRelease(), 1);
    // A second release returns 0, and so does a flip after release.
    EXPECT_EQ(wzDrawRelease(), 0);
    EXPECT_EQ(wzDrawFlip(), 0);
    EXPECT_TRUE(view.MessageBoxes().empty());
}

// The logged requirement equals factor × bytes per pixel / 1024, truncated. 3040000 × 4 / 1024 =
// 11875 and 3040000 × 2 / 1024 = 5937.5, logged as 5937. With 0 KB free the log says system RAM;
// with 64 MB = 65536 KB it says video RAM.
TEST_F(DisplayFixture, LogsTheVideoMemoryEstimate) {
    MgGameDescriptor game = MgGame();
    game.videoMemoryFactor = 3040000;
    wzSetGame(&game);
    Start(32);
    EXPECT_NE(debug.Text().find("Vram FreeSize   : 0 Kbyte\nRequire(x32bit) : 11875 Kbyte\n"
                                "***** Use SystemRAM *****\n"),
              std::string::npos)
        << debug.Text();
    debug.Clear();
    platform::SetFreeVideoMemoryForTest(64u << 20);
    Start(16);
    EXPECT_NE(debug.Text().find("Vram FreeSize   : 65536 Kbyte\nRequire(x16bit) : 5937 Kbyte\n"
                                "***** Use VideoRAM *****\n"),
              std::string::npos)
        << debug.Text();
}

// Each fault makes wzDrawInit return 0, show an "Error" box starting with "wzDrawInit : ", post
// one close and call the quit hook once. Boxes and closes pile up in the view, so their counts
// grow by one per case. Setting offscreenFailAfter to 0 fails the first offscreen creation, which
// is the back buffer.
TEST_F(DisplayFixture, StartFailuresAreFatalWithTheirMessages) {
    struct Case {
        const char* message;
        platform::SurfaceDeviceFaults faults;
    };
    auto with = [](auto set) {
        platform::SurfaceDeviceFaults f;
        set(f);
        return f;
    };
    const Case cases[] = {
        {"can't use DirectDraw", with([](auto& f) { f.createDevice = true; })},
        {"can't set cooperative level", with([](auto& f) { f.cooperativeLevel = true; })},
        {"can't create front surface", with([](auto& f) { f.primarySurface = true; })},
        {"create clipping failed", with([](auto& f) { f.createClipper = true; })},
        {"get clip location failed", with([](auto& f) { f.clipperView = true; })},
        {"set clipping failed", with([](auto& f) { f.attachClipper = true; })},
        {"can't create back surface", with([](auto& f) { f.offscreenFailAfter = 0; })},
    };
    int boxes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        platform::SetSurfaceDeviceFaultsForTest(c.faults);
        g_quits = 0;
        EXPECT_EQ(wzDrawInit(400, 300, 8), 0);
        ASSERT_EQ(view.MessageBoxes().size(), static_cast<size_t>(++boxes));
        const platform::RecordedMessageBox& box = view.MessageBoxes().back();
        EXPECT_EQ(box.text, std::string("wzDrawInit : ") + c.message);
        EXPECT_EQ(box.caption, "Error");
        EXPECT_EQ(box.style, platform::MB_ICONEXCLAMATION | platform::MB_SYSTEMMODAL);
        EXPECT_EQ(view.ClosesPosted(), boxes);
        EXPECT_EQ(g_quits, 1);
        // The release lets the next case start from nothing.
        wzDrawRelease();
    }
}

// With a display already running, a front-surface failure on the next wzDrawInit returns 0 with no
// box and no quit.
TEST_F(DisplayFixture, FrontSurfaceFailureAfterALossIsQuiet) {
    Start(32);
    platform::SurfaceDeviceFaults faults;
    faults.primarySurface = true;
    platform::SetSurfaceDeviceFaultsForTest(faults);
    EXPECT_EQ(wzDrawInit(400, 300, 8), 0);
    EXPECT_TRUE(view.MessageBoxes().empty());
    EXPECT_EQ(g_quits, 0);
}

// sx0 and sy0 name the source pixel that lands at dest's top-left. For "top edge", y = -4 cuts
// source rows 1 to 4, so row 5 is the first shown, and 18 columns from x = 2 fill field columns 5
// to 22. A source rectangle that runs past its 20-wide bitmap draws nothing rather than being
// clipped.
TEST_F(DrawTest, PlainBlitClipsToTheField) {
    struct Case {
        const char* what;
        int x, y;
        Rect src;
        Rect dest;  // expected; empty: nothing drawn
        int sx0, sy0;
    } cases[] = {
        {"inside", 10, 20, {0, 0, 20, 10}, {10, 20, 30, 30}, 0, 0},
        {"left edge", -10, 5, {0, 0, 20, 10}, {0, 5, 10, 15}, 10, 0},
        {"top edge", 5, -4, {2, 1, 20, 10}, {5, 0, 23, 5}, 2, 5},
        {"right edge exactly on the field's", 380, 0, {0, 0, 20, 10}, {380, 0, 400, 10}, 0, 0},
        {"cut at the right", 390, 0, {0, 0, 20, 10}, {390, 0, 400, 10}, 0, 0},
        {"cut at the bottom", 0, 295, {0, 0, 20, 10}, {0, 295, 20, 300}, 0, 0},
        {"starting at the right edge", 400, 0, {0, 0, 20, 10}, {}, 0, 0},
        {"beyond the right edge", 401, 0, {0, 0, 20, 10}, {}, 0, 0},
        {"above the field", 0, -10, {0, 0, 20, 10}, {}, 0, 0},
        {"source outside its bitmap", 0, 0, {10, 0, 30, 10}, {}, 0, 0},
    };
    Tagged(1, 20, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wzDrawClear(0);
        // Target entry 0 draws onto the back buffer, and object 1 is the source.
        wzDrawObject(0, c.x, c.y, 1, c.src.left, c.src.top, c.src.right, c.src.bottom);
        ExpectCopy(c.dest, c.sx0, c.sy0);
    }
    // Clipped or refused draws never count as a surface loss.
    EXPECT_EQ(wzSurfacesLost, 0);
}

TEST_F(DrawTest, StretchedBlitClipsWithTheScale) {
    Tagged(1, 10, 10);
    // Ten source columns to width 20 at x = -5: source column 2 and on into
    // field columns 0 to 14.
    wzDrawObjectStretch(0, -5, 0, 1, 0, 0, 10, 10, 20, 20);
    // Field column x shows source column (x + 5) / 2, truncated. Column 0 gives 2 and column 14
    // gives 9, and the drawn width stops at -5 + 20 = 15.
    EXPECT_EQ(wzBackSurface->PixelAt(0, 0), Tag(2, 0));
    EXPECT_EQ(wzBackSurface->PixelAt(14, 0), Tag(9, 0));
    EXPECT_EQ(wzBackSurface->PixelAt(15, 0), 0u);
    EXPECT_EQ(wzBackSurface->PixelAt(0, 19), Tag(2, 9));
    EXPECT_EQ(wzBackSurface->PixelAt(0, 20), 0u);

    // Ending exactly on the field's edge keeps the whole source.
    wzDrawClear(0);
    wzDrawObjectStretch(0, 380, 280, 1, 0, 0, 10, 10, 20, 20);
    EXPECT_EQ(wzBackSurface->PixelAt(380, 280), Tag(0, 0));
    EXPECT_EQ(wzBackSurface->PixelAt(399, 299), Tag(9, 9));

    // Past the right and bottom edges.
    wzDrawClear(0);
    // Only 10 of the 20 scaled columns and rows fit, which is source pixels 0 to 4 each way.
    wzDrawObjectStretch(0, 390, 290, 1, 0, 0, 10, 10, 20, 20);
    EXPECT_EQ(wzBackSurface->PixelAt(390, 290), Tag(0, 0));
    EXPECT_EQ(wzBackSurface->PixelAt(399, 299), Tag(4, 4));

    // Nothing for empty, inverted or zero-sized rectangles.
    wzDrawClear(0);
    wzDrawObjectStretch(0, 0, 0, 1, 5, 0, 5, 10, 20, 20);
    wzDrawObjectStretch(0, 0, 0, 1, 8, 0, 2, 10, 20, 20);
    wzDrawObjectStretch(0, 0, 0, 1, 0, 0, 10, 10, 0, 0);
    wzDrawObjectStretch(0, 400, 0, 1, 0, 0, 10, 10, 20, 20);
    // A destination at INT32_MIN draws nothing into the field.
    wzDrawObjectStretch(0, INT32_MIN, 0, 1, 0, 0, 10, 10, 1, 1);
    ExpectCopy(Rect{}, 0, 0);
    EXPECT_EQ(wzSurfacesLost, 0);
}

TEST_F(DrawTest, KeyPixelsAreNotDrawn) {
    // Pixel (1, 0) is set to the key 7, so it stays the background 5 in both draws. At scale 2 it
    // covers stretched columns 2 and 3, and column 4 shows source column 2.
    platform::Surface* s = Tagged(1, 4, 1);
    Put(*s, 1, 0, 7);
    wzDrawClear(5);
    wzDrawObject(0, 0, 0, 1, 0, 0, 4, 1);
    wzDrawObjectStretch(0, 0, 1, 1, 0, 0, 4, 1, 8, 1);
    EXPECT_EQ(wzBackSurface->PixelAt(1, 0), 5u);
    EXPECT_EQ(wzBackSurface->PixelAt(2, 1), 5u);
    EXPECT_EQ(wzBackSurface->PixelAt(3, 1), 5u);
    EXPECT_EQ(wzBackSurface->PixelAt(4, 1), Tag(2, 0));
}

// The parameter is the display depth, 16 or 32. The source values 100 to 177 are the same at
// either depth.
class RotateTest : public DisplayFixture, public ::testing::WithParamInterface<int> {
protected:
    static constexpr int kSide = 8;
    void SetUp() override {
        Start(GetParam());
        src = MakeObject(1, kSide, kSide, 0, 0);
        // The top-left value is the transparent one; give a second pixel it.
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) Put(*src, x, y, 100 + x + 10 * y);
        }
        // Pixel (5, 6) now also holds the transparent value 100.
        Put(*src, 5, 6, 100);
    }
    uint32_t Source(int x, int y) const {
        // Source gives the expected result. Positions outside the source, and pixels equal to the
        // top-left value 100, read as 0, the cleared background.
        if (x < 0 || y < 0 || x >= kSide || y >= kSide) return 0;
        const uint32_t v = src->PixelAt(x, y);
        return v == 100 ? 0 : v;
    }
    // Rotates into the box at (bx, by) of the source's own size.
    void Rotate(int angle, int bx = 50, int by = 60) {
        wzDrawClear(0);
        // The box has the source's own size, so only rotation changes where pixels land. The call
        // returns 1 when it completes.
        EXPECT_EQ(wzDrawObjectRotate(0, bx, by, bx + kSide, by + kSide, angle, 1, 0, 0, kSide, kSide), 1);
    }
    std::vector<uint32_t> Box(int bx = 50, int by = 60) const {
        std::vector<uint32_t> out;
        for (int r = 0; r < kSide; ++r) {
            for (int c = 0; c < kSide; ++c) out.push_back(wzBackSurface->PixelAt(bx + c, by + r));
        }
        return out;
    }
    platform::Surface* src = nullptr;
};

TEST_P(RotateTest, MapsPixelsAsTheWorkedExamplesSay) {
    Rotate(0);
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) ASSERT_EQ(Box()[r * kSide + c], Source(c, r)) << c << "," << r;
    }
    const auto atZero = Box();
    Rotate(90);
    for (int r = 0; r < kSide; ++r) {
        for (int c = 0; c < kSide; ++c) {
            // At 90° box pixel (c, r) takes source (8 - r, c). For r = 0 that is column 8, outside
            // the source, so the box's top row stays 0.
            ASSERT_EQ(Box()[r * kSide + c], Source(kSide - r, c)) << c << "," << r;
        }
    }
    const auto at90 = Box();
    // Angles wrap modulo 360: 360 matches 0, 450 matches 90, and -90 matches 270.
    Rotate(360);
    EXPECT_EQ(Box(), atZero);
    Rotate(450);
    EXPECT_EQ(Box(), at90);
    Rotate(270);
    const auto at270 = Box();
    Rotate(-90);
    EXPECT_EQ(Box(), at270);
}

TEST_P(RotateTest, ClipsTheBoxToTheField) {
    Rotate(0, -3, 296);
    for (int r = 0; r < 4; ++r) {
        // With the box at (-3, 296), source columns 3 to 7 land in field columns 0 to 4, and
        // source rows 0 to 3 land in field rows 296 to 299.
        for (int c = 0; c < 5; ++c) EXPECT_EQ(wzBackSurface->PixelAt(c, 296 + r), Source(c + 3, r));
    }
    // Wholly outside, an empty source or a missing object: nothing.
    EXPECT_EQ(wzDrawObjectRotate(0, 400, 0, 408, 8, 10, 1, 0, 0, 8, 8), 1);
    EXPECT_EQ(wzDrawObjectRotate(0, 0, 0, 8, 8, 10, 1, 0, 0, 9, 8), 1);
    EXPECT_EQ(wzDrawObjectRotate(0, 0, 0, 8, 8, 10, 9, 0, 0, 8, 8), 1);
    EXPECT_EQ(wzBackSurface->PixelAt(0, 0), 0u);
    // Rotating an object onto itself cannot lock it twice.
    EXPECT_EQ(wzDrawObjectRotate(1, 0, 0, 8, 8, 10, 1, 0, 0, 8, 8), 0);
}

// Every RotateTest case runs once at 16 bits and once at 32.
INSTANTIATE_TEST_SUITE_P(Depths, RotateTest, ::testing::Values(16, 32));

TEST_F(DrawTest, DrawsIntoASmallObjectStayInsideIt) {
    Tagged(1, 20, 20);
    // Target 2 is a 10 x 6 object filled with 3, so all three draws are clipped to its bounds
    // rather than to the field.
    platform::Surface* small = MakeObject(2, 10, 6, 3, 0);
    wzDrawObject(2, 5, 2, 1, 0, 0, 20, 20);
    wzDrawObjectStretch(2, -4, 3, 1, 0, 0, 20, 20, 40, 40);
    wzDrawObjectRotate(2, 6, 4, 26, 24, 30, 1, 0, 0, 20, 20);
    EXPECT_EQ(small->PixelAt(5, 2), Tag(0, 0));
    // The stretch at x = -4 with scale 2 drops two source columns, so column 0 shows source column
    // 2.
    EXPECT_EQ(small->PixelAt(0, 3), Tag(2, 0));
    // None of the draws covers (4, 0): the plain draw starts at row 2, the stretch at row 3 and
    // the rotate box at (6, 4).
    EXPECT_EQ(small->PixelAt(4, 0), 3u);
    // A target entry without a surface draws nothing.
    wzDrawObject(9, 0, 0, 1, 0, 0, 20, 20);
    wzDrawObjectStretch(300, 0, 0, 1, 0, 0, 20, 20, 5, 5);
    ExpectCopy(Rect{}, 0, 0);
}

TEST_F(DrawTest, LossIsRecordedOnceAndStopsPresentAndReload) {
    Tagged(1, 4, 4);
    wzFrontSurface->MarkLost();
    // Flip still returns 1 on a lost front surface, and it records the loss and the manual clock
    // time 1000.
    EXPECT_EQ(wzDrawFlip(), 1);
    EXPECT_EQ(wzSurfacesLost, 1);
    EXPECT_EQ(wzSurfaceLossTime, 1000u);
    clock.Advance(300);
    wzBackSurface->MarkLost();
    wzDrawObject(0, 0, 0, 1, 0, 0, 4, 4);
    wzMarkSurfacesLost();
    EXPECT_EQ(wzSurfaceLossTime, 1000u) << "a second loss does not move the time";
    wzFrontSurface->Restore();
    EXPECT_EQ(wzDrawFlip(), 1);
    // wzSurfacesLost stays set after the restore, so flip presents no frame.
    EXPECT_TRUE(view.Frames().empty());
    platform::Surface* before = wzObjectTable[1].surface.get();
    EXPECT_EQ(wzReloadObject(1), 1);
    // Reload returns 1 while a loss is pending but keeps the old surface.
    EXPECT_EQ(wzObjectTable[1].surface.get(), before);
}

TEST_F(DrawTest, BlitOntoALostBackBufferMarksTheLoss) {
    Tagged(1, 4, 4);
    wzBackSurface->MarkLost();
    // A loss found on the back buffer during a stretched blit sets the flag too.
    wzDrawObjectStretch(0, 0, 0, 1, 0, 0, 4, 4, 8, 8);
    EXPECT_EQ(wzSurfacesLost, 1);
}

TEST_F(DisplayFixture, PixelFormatRecordPerDepth) {
    Start(16);
    WzPixelFormat f{};
    ASSERT_EQ(wzGetPixelFormat(wzBackSurface.get(), &f), 1);
    // The 16-bit back buffer is 5-6-5: blue, green and red maxima 31, 63 and 31 at bit positions
    // 0, 5 and 11.
    EXPECT_EQ((std::array<int, 9>{f.blueMax, f.greenMax, f.redMax, f.blueShift, f.greenShift,
                                  f.redShift, f.bluePos, f.greenPos, f.redPos}),
              (std::array<int, 9>{31, 63, 31, 3, 2, 3, 0, 5, 11}));
    Start(32);
    ASSERT_EQ(wzGetPixelFormat(wzBackSurface.get(), &f), 1);
    EXPECT_EQ((std::array<int, 9>{f.blueMax, f.greenMax, f.redMax, f.blueShift, f.greenShift,
                                  f.redShift, f.bluePos, f.greenPos, f.redPos}),
              (std::array<int, 9>{255, 255, 255, 2, 2, 2, 0, 8, 16}));
    // A null surface gives 0.
    EXPECT_EQ(wzGetPixelFormat(nullptr, &f), 0);
}

// Loads through a bitmap resource named "pic" (4 x 2, 24 bits).
class ObjectTableTest : public DisplayFixture {
protected:
    void SetUp() override {
        Start(32);
        // The picture is stored in resource form with no file header, and its top-left pixel is
        // 0xFF00FF. Both names in the table point at the same bytes.
        bitmap = bmptest::StandardBmp(4, 2, 24, {0xFF00FF, 1, 2, 3, 4, 5, 6, 7}, {}, false, false);
        InstallTable({{"BITMAP", "pic", bitmap.data(), bitmap.size()},
                      {"BITMAP", long259.c_str(), bitmap.data(), bitmap.size()}});
    }
    std::vector<uint8_t> bitmap;
    std::string long259 = std::string(259, 'n');
};

TEST_F(ObjectTableTest, LoadsTakeFreeEntriesUpToTheLast) {
    // Entries are handed out from 1, and the same name may fill several entries.
    EXPECT_EQ(wzLoadObject("pic"), 1);
    EXPECT_EQ(wzLoadObject("pic"), 2) << "the same name twice gives two entries";
    for (int i = 3; i <= 255; ++i) ASSERT_EQ(wzLoadObject("pic"), i);
    EXPECT_TRUE(view.MessageBoxes().empty());
    // After entry 255 the next load fails with the overflow box and calls the quit hook once.
    EXPECT_EQ(wzLoadObject("pic"), 0);
    ASSERT_EQ(view.MessageBoxes().size(), 1u);
    EXPECT_EQ(view.MessageBoxes()[0].text, "wzLoadObject : object table over flow");
    EXPECT_EQ(g_quits, 1);
}

TEST_F(ObjectTableTest, NameLengthAndMissingPictures) {
    const int index = wzLoadObject(long259.c_str());
    // A 259-character name fits, while 260 characters are refused with a box for each function.
    EXPECT_EQ(index, 1);
    // The loaded entry records kWzMagentaKey, and its surface is keyed with 0xFF00FF.
    EXPECT_EQ(wzObjectTable[1].colorKey, kWzMagentaKey);
    EXPECT_EQ(wzObjectTable[1].surface->ColorKey(), 0xFF00FFu);
    EXPECT_EQ(wzLoadObject(std::string(260, 'n').c_str()), 0);
    EXPECT_EQ(wzDrawSwapObject(std::string(260, 'n').c_str(), 1), 0);
    EXPECT_EQ(wzLoadObject("missing"), 0);
    ASSERT_EQ(view.MessageBoxes().size(), 3u);
    EXPECT_EQ(view.MessageBoxes()[0].text, "wzLoadObject : too long object name");
    EXPECT_EQ(view.MessageBoxes()[1].text, "wzDrawSwapObject : too long object name");
    EXPECT_EQ(view.MessageBoxes()[2].text, "wzLoadObject : can't read bitmap file");
    // A failed load still takes the entry and keeps its name, but leaves it without a surface.
    EXPECT_STREQ(wzObjectTable[2].name, "missing") << "the name stays in the entry";
    EXPECT_FALSE(wzObjectTable[2].surface);
}

TEST_F(ObjectTableTest, RecoveryKeepsNamesAndReloadsEveryEntry) {
    ASSERT_EQ(wzLoadObject("pic"), 1);
    wzMarkSurfacesLost();
    // Release drops the surfaces but keeps the names, so a later start can reload them by name.
    wzDrawRelease();
    EXPECT_FALSE(wzObjectTable[1].surface);
    // With no display started, a load returns 0 and shows no box.
    EXPECT_EQ(wzLoadObject("pic"), 0) << "no display: nothing, no box";
    EXPECT_TRUE(view.MessageBoxes().empty());
    ASSERT_EQ(wzDrawInit(400, 300, 8), 1);
    EXPECT_STREQ(wzObjectTable[1].name, "pic");
    wzSurfacesLost = 0;
    debug.Clear();
    // Reload returns 1 for every entry, empty ones included. Entry 1 comes back with its pixel (1,
    // 0) equal to 1.
    for (int i = 0; i < kWzObjectCount; ++i) EXPECT_EQ(wzReloadObject(i), 1);
    ASSERT_TRUE(wzObjectTable[1].surface);
    EXPECT_EQ(wzObjectTable[1].surface->PixelAt(1, 0), 1u);
    EXPECT_NE(debug.Text().find("read 1:pic\nrelease\nmake filename\nload pic\n"), std::string::npos)
        << debug.Text();
    EXPECT_NE(debug.Text().find("reading pic 32bit\nddswap complete pic\n"), std::string::npos);
}

}  // namespace
